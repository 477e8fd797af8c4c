#pragma once
// A picture card of the memory and find-the-pairs games (older list family). It shows its PicData face
// down; SetBeSelecte opens or closes it, by its layout's mode: Tween flips it (the scale to 0 wide in 0.2 s,
// its face switched, then back in 0.2 s after 0.02 s), ShowLight lights a highlight. A wrong card shakes and
// closes itself when the shake ends.
//
// SetBeSelecte is the games' own call; the list's selection hook SetBeSelected keeps its base behaviour.

#include <any>
#include <memory>

#include "engine/scene/Ref.h"
#include "hub/cards/PicData.h"
#include "ui/lists/ListItem.h"

class AutoIconSizeComponentOG;
class ListItemErrorAni;
class SpriteGroupMgr;
class ZinTweenScale;

class PicListItem : public ListItem {
    ENGINE_COMPONENT(PicListItem)

public:
    enum class SelectType : int { Tween = 0, ShowLight = 1 };
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr float kFlipPause = 0.02f;

    // The picture substitution of the game; none shows the picture named by the data.
    std::shared_ptr<SpriteGroupMgr> spGroupMgr;
    SelectType selectType = SelectType::Tween;
    engine::Ref<ZinTweenScale> tw;
    // The card's pop tween (the memory game's reveal).
    engine::Ref<ZinTweenScale> tw2;
    std::shared_ptr<PicData> pd;
    engine::Ref<AutoIconSizeComponentOG> BeselectedTexture;
    // The card's face object.
    engine::Ref<engine::GameObject> forward;
    bool isOpen = false;
    engine::Ref<engine::GameObject> highLight;
    engine::Ref<ListItemErrorAni> eAni;

    // The flip tween (tw).
    ZinTweenScale* cps();

    void OnDisplay(const std::any& datum) override;
    // Opens (flag) or closes the card; a param whose text is "-1" hides the face at once instead of flipping.
    void SetBeSelecte(bool flag, const std::any& param);
    void ShowAniError();
    void showLight(bool flag);
    void showSelf();
    void hideSelf();
    // Copies target's sprite into image when both are there.
    static void SetSpSame(engine::Image* image, const engine::Image* target);
    void showDefaut() {}

private:
    void FlipSecondHalf();

    engine::Ref<ZinTweenScale> _cps;
    engine::RoutineHandle pendingFlip_;
};
