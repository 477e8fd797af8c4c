#pragma once
// The skin carousel of the skin windows: one skin group at a time, each seat's piece in its slot, with the
// group's lock mark and price. The arrows and swipes step through the groups (from the first, a step back
// shows the last; the index is read modulo the number of groups); a step slides the strip out 500 units to
// one side while it shrinks, draws the next group and slides it in from the other side while it grows.
// Confirm hands an unlocked group's index to OnSetSkin and a locked one's row to OnNeedUnlockSkin, the hub's
// unlock dialog; the window redraws through FreshSkin once the hub reports the unlock. Without groups it
// draws nothing and ignores steps and confirm.

#include <functional>
#include <memory>
#include <vector>

#include "core/table/OtherGameSkins.h"
#include "engine/scene/Component.h"
#include "games/board/skins/ChessSkinGroupData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CircleOutline;
class DragCheckerOG;
class ZinClickComponentOG;
class ZinTweenPos;
class ZinTweenScale;

class ChessSkinSelectComponent : public engine::Component {
    ENGINE_COMPONENT(ChessSkinSelectComponent)

public:
    static constexpr float kSlide = 500.0f;

    std::vector<ChessSkinGroupData> skinGD;
    int curIdx = 0;
    std::function<void(int)> OnSetSkin;
    // The hub's unlock dialog for a locked group's row; set at the hub's start-up.
    static inline std::function<void(const std::shared_ptr<OtherGameSkins>&)> OnNeedUnlockSkin;
    bool isPlaying = false;
    bool isInit = false;

    // Set in the layout.
    engine::Ref<ZinClickComponentOG> btn_left;
    engine::Ref<ZinClickComponentOG> btn_right;
    engine::Ref<ZinClickComponentOG> btnConfirm;
    engine::Ref<DragCheckerOG> dragChecker;
    engine::Ref<engine::Transform> skinsTf;
    // One picture per seat slot, each with an Image and a CircleOutline.
    std::vector<engine::Ref<engine::GameObject>> skins;
    // Optional: where each slot stands.
    std::vector<engine::Ref<engine::Transform>> poses;
    engine::Ref<ZinTweenPos> twPos;
    engine::Ref<ZinTweenScale> twScale;
    engine::Ref<engine::GameObject> unlock;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::GameObject> iconAd;
    engine::Ref<engine::GameObject> itemGo;
    engine::Ref<engine::Text> itemTxt;

    // Once: buttons, swipes, the slots' pictures and outlines.
    void Init();
    // Stores the index, the groups and the callback; draws nothing.
    void SetData(int idx, std::vector<ChessSkinGroupData> _skins, std::function<void(int)> onSetSkin);
    // Stops any slide, puts the strip back at its place and size, places the slots, draws the current group.
    void Show();
    void FreshSkin();
    void Step(int p);
    void Confirm();
    // The group drawn for the current index; null without groups.
    const ChessSkinGroupData* CurrentGroup() const;

    void Awake() override;

private:
    void ShowGroup(int g);
    void SlideIn(int p);

    std::vector<engine::Ref<engine::Image>> images_;
    std::vector<engine::Ref<CircleOutline>> outlines_;
};
