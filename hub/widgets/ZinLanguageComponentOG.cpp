/*
 * Looks up the text for key, turns its written-out line breaks into real ones when changeGGN is
 * set, and hands it to the Text on the same object.
 */
#include "hub/widgets/ZinLanguageComponentOG.h"

#include "core/language/LanguageManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/UtilsOrielUI.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinLanguageComponentOG, ZinLanguageComponent>(
    [](engine::TypeBuilder<ZinLanguageComponentOG>& type) {
        type.Field("changeGGN", &ZinLanguageComponentOG::changeGGN);
    });
}  // namespace

void ZinLanguageComponentOG::Agree() {
    if (!txt) txt = GetComponent<engine::Text>();
    std::string text = LanguageManager::inst().GetTxt(key);
    if (changeGGN) {
        // Two characters shrink to one, so the search goes on just after the inserted break.
        for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
    }
    UtilsOrielUI::SetText(txt.Get(), text);
}
