#pragma once
// The per-game constants of the math games: difficulty titles, the result panel's best-score keys and the
// game layouts.

#include <string>
#include <string_view>

#include "games/math/common/CalGameTypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CalGameExt {
public:
    // The localisation key of a difficulty's title by value: 0 "Easy", 1 "Normal", 2 and 3 "Hard" (the hub's
    // rows Easy, Normal and Hard pass 0 to 2); empty for Master and values outside the enumeration.
    static std::string_view HardTitleKey(CalGameHardType hard);
    // The localised title of the difficulty.
    static std::string GetHardTitle(CalGameHardType hard);
    // Writes the localised difficulty title into text (logged and skipped when text is null).
    static void SetHardTitle(CalGameHardType hard, engine::Text* text);
    // The game title stays empty in every mode; titleHard gets the difficulty.
    static void SetModeTitle(OperationGameType game, CalGameModeType mode, CalGameHardType hard, engine::Text* title,
                             engine::Text* titleHard);

    // "Cal_OG_{game}_{mode}_{hard}": the result panel's best score, apart from the live best of a run.
    static std::string getBestKey(OperationGameType game, CalGameModeType mode, CalGameHardType hard);
    // Stores score when it is above the stored best (0 when none).
    static void SetBestScore(OperationGameType game, CalGameModeType mode, CalGameHardType hard, int score);
    static int GetBestScore(OperationGameType game, CalGameModeType mode, CalGameHardType hard);

    // The layout of a game: its two-player form in Double; empty for a value that is not a game.
    static std::string GameSrcName(OperationGameType game, CalGameModeType mode);
    // The packaged layout itself (not a copy); null for no game or a missing layout.
    static engine::GameObject* GetGameSrc(OperationGameType game, CalGameModeType mode);
};
