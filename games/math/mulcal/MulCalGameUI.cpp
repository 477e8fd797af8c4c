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
    const int row = static_cast<int>(hardType);
    AskTime = row >= 0 && row < 4 ? MulCalGameQuesionMgr::askTimes[static_cast<std::size_t>(row)] : -1.0f;
}

void MulCalGameUI::_setQuesion(const CalGameDataPtr& data) {
    Window::SetText(quesion.Get(), data ? data->askTitle : std::string());
}
