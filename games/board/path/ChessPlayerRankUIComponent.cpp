#include "games/board/path/ChessPlayerRankUIComponent.h"

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessPlayerRankUIComponent>(
    [](engine::TypeBuilder<ChessPlayerRankUIComponent>& type) {
        type.Field("rankTitle", &ChessPlayerRankUIComponent::rankTitle);
        type.Field("txt", &ChessPlayerRankUIComponent::txt);
    });
}  // namespace

void ChessPlayerRankUIComponent::Awake() {
    if (!txt) txt = gameObject()->GetComponent<engine::Text>();
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this,
                                  &ChessPlayerRankUIComponent::OnLanguageChange);
}

void ChessPlayerRankUIComponent::OnDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                     &ChessPlayerRankUIComponent::OnLanguageChange);
}

void ChessPlayerRankUIComponent::ShowRank(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= rankTitle.size()) {
        Hide();
        return;
    }
    rank = i;
    gameObject()->SetActive(true);
    Write();
}

void ChessPlayerRankUIComponent::Hide() {
    gameObject()->SetActive(false);
    rank = -1;
}

void ChessPlayerRankUIComponent::Write() {
    Window::SetText(txt.Get(), LanguageManager::inst().GetTxt(rankTitle[static_cast<std::size_t>(rank)]));
}

void ChessPlayerRankUIComponent::OnLanguageChange(const std::any&) {
    if (rank >= 0 && static_cast<std::size_t>(rank) < rankTitle.size()) Write();
}
