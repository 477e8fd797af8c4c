#pragma once
// A hub button for one game group: the group's title and badge, a click that opens the group, and an icon
// that steps through the icons of the group's listed games, one step every changeTime seconds on the
// monotonic clock (a device clock set back cannot stop it). A game whose icon the sheet lacks hides the
// icon and is tried again at the next step.

#include <cstdint>
#include <memory>

#include "core/table/OtherGameGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hub/catalogue/OtherGameGroupType.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/morefun/IconStepTimer.h"
#include "hub/widgets/SheetSprites.h"

namespace engine {
class Text;
}
class AutoIconSizeComponentOG;
class ZinClickComponentOG;
class ZinRedPointComponent;

class OtherGameGroupBtn : public engine::Component {
    ENGINE_COMPONENT(OtherGameGroupBtn)

public:
    OtherGameGroupType groupType = OtherGameGroupType::NONE;
    engine::Ref<ZinClickComponentOG> btn;
    engine::Ref<ZinRedPointComponent> redPoint;
    std::shared_ptr<OtherGameGroup> group;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<AutoIconSizeComponentOG> icon;
    // Seconds between icon steps.
    int changeTime = 5;
    std::string path = "icons";
    // Whole monotonic seconds of the last step.
    std::int64_t curSec = 0;
    int curIdx = 0;
    // The group's listed games, and whether the catalogue has a list for the group.
    OtherGameMgr::GameList games;
    bool hasGames = false;
    SheetSprites::Map sps;

    // Shows the game at curIdx and steps on after a shown icon.
    void ShowIcon();
    void refreshTitle();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const std::any&);
    bool isAddEve_ = false;
    IconStepTimer timer_;
};
