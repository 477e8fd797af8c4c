#pragma once
// The quit question of the home screen: a box asking, in the current language, whether to leave; yes quits
// the app, no only closes the box. The sentences are fixed here, not looked up in the texts table.

#include <string_view>

#include "core/language/LanguageType.h"

class ExitLogic {
public:
    // The game's wording instead of the application's; nothing sets it.
    static inline bool isGame = false;

    static void Exit();
    // The question for a language (any value outside the table reads as English).
    static std::string_view Question(LanguageType language, bool game);
};
