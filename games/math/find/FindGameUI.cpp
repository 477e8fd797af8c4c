/*
 * Shows each question's title as text, with the questions and the per-answer times coming from
 * FindQuesionMgr and the rest of the setup left to the base view.
 */
#include "games/math/find/FindGameUI.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/math/find/FindQuesionMgr.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FindGameUI, BaseGameUI>(
    [](engine::TypeBuilder<FindGameUI>& type) { type.Field("quesion", &FindGameUI::quesion); });
}  // namespace

void FindGameUI::DoAwake() {
    questionMgr = std::make_unique<FindQuesionMgr>();
}

void FindGameUI::doSetData() {
    BaseGameUI::doSetData();
    SetAskTime(FindQuesionMgr::askTimes);
}

void FindGameUI::_setQuesion(const CalGameDataPtr& data) {
    // Without data an empty text is passed, in place of the last question.
    Window::SetText(quesion.Get(), data ? data->askTitle : std::string());
}
