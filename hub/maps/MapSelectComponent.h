#pragma once
// The map carousel of a board game's map window: one map at a time with its lock mark and price badge,
// stepped with the arrows or a swipe and chosen with the confirm button. A step slides the picture out
// 500 units to one side while it shrinks, draws the next map, and slides it in from the other side while it
// grows (the two tweens of the layout give the durations); steps are ignored while a slide runs. The index
// only wraps downwards (-1 becomes the last); drawing and choosing read it modulo the number of maps.
// Without maps it draws nothing and ignores steps and choose.
//
// Choose on an unlocked map calls OnSetMap(index) and draws it again; on a locked one OnNeedUnlockMap(row)
// (the unlock dialog), after which the host window redraws through FreshMap.

#include <functional>
#include <memory>
#include <vector>

#include "core/table/OtherGameMaps.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}
class AutoBgSizeComponentOG;
class DragCheckerOG;
class ZinClickComponentOG;
class ZinTweenPos;
class ZinTweenScale;

class MapSelectComponent : public engine::Component {
    ENGINE_COMPONENT(MapSelectComponent)

public:
    // How far a step slides the picture.
    static constexpr float kSlide = 500.0f;

    std::vector<std::shared_ptr<OtherGameMaps>> maps;
    int curIdx = 0;
    std::function<void(int)> OnSetMap;
    // The hub's unlock dialog for a locked map; set at the hub's start-up.
    static inline std::function<void(const std::shared_ptr<OtherGameMaps>&)> OnNeedUnlockMap;
    bool isPlaying = false;
    bool isInit = false;

    // Set in the layout.
    engine::Ref<ZinClickComponentOG> btn_left;
    engine::Ref<ZinClickComponentOG> btn_right;
    engine::Ref<ZinClickComponentOG> btnConfirm;
    engine::Ref<DragCheckerOG> dragChecker;
    engine::Ref<engine::Transform> mapTf;
    engine::Ref<AutoBgSizeComponentOG> bgIcon;
    engine::Ref<ZinTweenPos> twPos;
    engine::Ref<ZinTweenScale> twScale;
    engine::Ref<engine::GameObject> unlock;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::GameObject> iconAd;
    engine::Ref<engine::GameObject> itemGo;
    engine::Ref<engine::Text> itemTxt;

    // Stores the index, the rows and the callback; draws nothing.
    void SetData(int index, std::vector<std::shared_ptr<OtherGameMaps>> rows, std::function<void(int)> onSetMap);
    // Stops any slide, puts the picture box back at (0, 0, 0) and scale 1, and draws the current map.
    void Show();
    // Draws the current map again.
    void FreshMap();
    // A step of +1 or -1, as the arrows and swipes do.
    void Step(int d);
    void Choose();
    // The row drawn for the current index; null without maps.
    std::shared_ptr<OtherGameMaps> CurrentMap() const;

    void Awake() override;

private:
    void Init();
    void ShowMap(int index);
    void SlideIn(int d);
};
