#pragma once
// A draggable picture card of the matching game. Item i sits at GetPos(i), which the game sets before it
// fills its lists (shared with the drop slots); even indices show their picture on the left side, odd ones
// on the right, and a card drops only on a slot of its parity. A drag that ends without a fill raises
// OnFillFail, then the card glides back and raises OnFillFailEnd.

#include <functional>
#include <memory>

#include "engine/base/Vector3.h"
#include "hub/cards/PicData.h"
#include "ui/lists/ZinListItem.h"

class AutoIconSizeComponentOG;
class SpriteGroupMgr;
class ZinDragComponent;
class ZinTweenBase;
class ZinTweenPos;

class MatchListItem : public ZinListItem {
    ENGINE_COMPONENT(MatchListItem)

public:
    // Local position of item i of either list; unset, items are not placed (logged).
    static inline std::function<engine::Vector3(int)> GetPos;

    std::function<void(ZinTweenBase*)> OnFillFail;
    std::function<void(ZinTweenBase*)> OnFillFailEnd;
    std::shared_ptr<SpriteGroupMgr> spGroupMgr;
    engine::Ref<ZinDragComponent> dragger;
    engine::Ref<AutoIconSizeComponentOG> BeselectedTextureL;
    engine::Ref<AutoIconSizeComponentOG> BeselectedTextureR;
    std::shared_ptr<PicData> pd;
    engine::Ref<ZinTweenPos> tw;
    engine::Ref<engine::GameObject> leftGo;
    engine::Ref<engine::GameObject> rightGo;

    void SetData(const std::any& datum) override;
    // Glides from where it is to GetPos(index), then onEnd.
    void TweenToTargetPos(std::function<void(ZinTweenBase*)> onEnd);
    // GetPos(index), or false when GetPos is unset (logged).
    static bool PosOf(int index, engine::Vector3& out, std::string_view who);
};
