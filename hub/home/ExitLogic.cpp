/*
 * Picks the quit sentence from a table indexed by the LanguageType value and shows it in a message
 * box whose confirm callback quits the application.
 */
#include "hub/home/ExitLogic.h"

#include <string>

#include "core/language/LanguageManager.h"
#include "engine/platform/Application.h"
#include "ui/message/MessageBoxManager.h"

namespace {

// One language's two sentences. The views point at string literals, so they stay valid for the
// whole run.
struct Wording {
    std::string_view game;
    std::string_view app;
};

// In LanguageType order.
constexpr Wording kWordings[] = {
    {"是否要退出游戏?", "是否要退出应用程序?"},
    {"Do you want to quit the game?", "Do you want to exit the application?"},
    {"ゲームを終了しますか？", "アプリケーションを終了しますか？"},
    {"게임을 종료하시겠습니까?", "애플리케이션을 종료하시겠습니까?"},
    {"Wil je stoppen met het spel?", "Wilt u de applicatie afsluiten?"},
    {"是否要退出遊戲?", "是否要退出應用程序？"},
    {"Вы хотите выйти из игры?", "Вы хотите выйти из приложения?"},
    {"هل تريد إنهاء اللعبة؟", "هل تريد الخروج من التطبيق؟"},
    {"Nais mo bang umalis sa laro?", "Nais mo bang lumabas sa application?"},
    {"Bạn có muốn thoát khỏi trò chơi?", "Bạn có muốn thoát ứng dụng không?"},
    {"Você quer sair do jogo?", "Você quer sair do aplicativo?"},
    {"क्या आप खेल छोड़ना चाहते हैं?", "क्या आप एप्लिकेशन से बाहर निकलना चाहते हैं?"},
};
// A language added without a row stops the build here. Only the count is checked; the order of the
// rows has to be kept in step by hand.
static_assert(std::size(kWordings) == kLanguageTypeCount);

}  // namespace

std::string_view ExitLogic::Question(LanguageType language, bool game) {
    const int i = static_cast<int>(language);
    // Both ends are tested because a cast enum can hold a value outside the table: with 12 rows,
    // -1 and 12 both read the English one.
    const Wording& w = i >= 0 && i < kLanguageTypeCount ? kWordings[i] : kWordings[static_cast<int>(LanguageType::EN)];
    return game ? w.game : w.app;
}

void ExitLogic::Exit() {
    const std::string question(Question(LanguageManager::inst().languageType(), isGame));
    MessageBoxManager::inst().ShowMessageBox(question, std::nullopt, [] { engine::Application::Quit(); });
}
