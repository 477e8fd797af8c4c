/*
 * Connects the chain questions to the shared game view: it creates their manager, sets the
 * countdown times after the base setup, and shows each chain as text.
 */
#include "games/math/mulcal/MulCalGameUI.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/math/mulcal/MulCalGameQuesionMgr.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MulCalGameUI, BaseGameUI>(
    [](engine::TypeBuilder<MulCalGameUI>& type) { type.Field("quesion", &MulCalGameUI::quesion); });
}  // namespace

void MulCalGameUI::DoAwake() {
    questionMgr = std::make_unique<MulCalGameQuesionMgr>();
}

void MulCalGameUI::doSetData() {
    BaseGameUI::doSetData();
    SetAskTime(MulCalGameQuesionMgr::askTimes);
}

void MulCalGameUI::_setQuesion(const CalGameDataPtr& data) {
    // Null data empties the text, so no old chain stays visible.
    Window::SetText(quesion.Get(), data ? data->askTitle : std::string());
}
