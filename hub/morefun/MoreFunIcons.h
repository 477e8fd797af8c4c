#pragma once
// A rotating hub icon of random unlocked games: the listed catalogue games that pass its three filters, in
// a shuffled order. Every changeTime seconds (monotonic clock) its tween plays and, at the tween's end, the
// next unlocked game's icon and badge show. Locked games are skipped; when every game of the list is locked
// the icon keeps what it showed. A click launches the shown game, or opens jumpGroup when one is set.

#include <cstdint>
#include <memory>

#include "core/table/OtherGame.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hub/catalogue/OtherGameGroupType.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/morefun/IconStepTimer.h"
#include "hub/widgets/SheetSprites.h"

class AutoIconSizeComponentOG;
class ZinClickComponentOG;
class ZinRedPointComponent;
class ZinTweenScale;

class MoreFunIcons : public engine::Component {
    ENGINE_COMPONENT(MoreFunIcons)

public:
    // Seconds between steps.
    int changeTime = 5;
    engine::Ref<AutoIconSizeComponentOG> icon;
    // The click (the first one below it when unset).
    engine::Ref<ZinClickComponentOG> btn;
    OtherGameMgr::GameList games;
    SheetSprites::Map sps;
    // The badge view (the first one below it when unset).
    engine::Ref<ZinRedPointComponent> redPoint;
    std::string path = "icons";
    int curIdx = 0;
    // The game shown; null when none is.
    std::shared_ptr<OtherGame> game;
    engine::Ref<ZinTweenScale> tw;
    // Only games of this display group (or of display 0); 0 takes any.
    int displayGroup = 0;
    // Leaves out this group's games.
    OtherGameGroupType filterGroup = OtherGameGroupType::NONE;
    // Keeps only this group's games.
    OtherGameGroupType onlyShowGroup = OtherGameGroupType::NONE;
    // A click opens this group instead of the shown game.
    OtherGameGroupType jumpGroup = OtherGameGroupType::NONE;
    // Whole monotonic seconds of the last step.
    std::int64_t curSec = 0;

    // Whether the filters keep a row.
    bool Keeps(const OtherGame& row) const;
    // Shows the next unlocked game from curIdx.
    void ShowIcon();

    void Awake() override;
    void Update() override;

private:
    void OnClick();
    void HideBadge();

    IconStepTimer timer_;
};
