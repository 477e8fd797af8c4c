#pragma once
// A hub button for one game: its icon from the "icons" sheet, its title in the current language (retitled on
// a language change), its badge, and a click that launches the game at level 0 without an unlock test, so
// layouts place it only for free games. The button shows only while the game's row is listed (available);
// a type without a row leaves the layout as it is and does nothing on click.

#include <memory>
#include <vector>

#include "core/table/OtherGame.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hub/catalogue/OtherGameType.h"

namespace engine {
class Text;
}
class AutoIconSizeComponentOG;
class ZinClickComponentOG;
class ZinRedPointComponent;

class OtherGameBtn : public engine::Component {
    ENGINE_COMPONENT(OtherGameBtn)

public:
    // Binds gameType when created.
    bool autoSet = true;
    OtherGameType gameType = OtherGameType::NONE;
    engine::Ref<ZinClickComponentOG> btn;
    engine::Ref<ZinRedPointComponent> redPoint;
    engine::Ref<AutoIconSizeComponentOG> icon;
    std::shared_ptr<OtherGame> game;
    engine::Ref<engine::Text> txtTitle;
    std::vector<engine::Ref<engine::Text>> txtTitles;
    bool isAddEve = false;

    void ResetType(OtherGameType _gameType);
    void refreshTitle();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const std::any&);
};
