/*
 * Holds lookups for the math games: difficulty to title text, game and mode to layout, and all
 * three to a stored best score. For titles and layouts a naming step comes first and a second step
 * uses the name; an empty name means there is no entry, and the second step logs it. Best scores
 * live in the preferences, one key for each combination.
 */
#include "games/math/common/CalGameExt.h"

#include "core/assets/AssetsManager.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/storage/Prefs.h"

// The keys do not follow the enum's names: VeryEasy reads "Easy" and Easy reads "Normal", while
// Normal and Hard share "Hard". Master yields an empty key.
std::string_view CalGameExt::HardTitleKey(CalGameHardType hard) {
    switch (hard) {
        case CalGameHardType::VeryEasy:
            return "Easy";
        case CalGameHardType::Easy:
            return "Normal";
        case CalGameHardType::Normal:
        case CalGameHardType::Hard:
            return "Hard";
        case CalGameHardType::Master:
            break;
    }
    return {};
}

std::string CalGameExt::GetHardTitle(CalGameHardType hard) {
    const std::string_view key = HardTitleKey(hard);
    if (key.empty()) {
        engine::LogError(engine::Concat("CalGameExt: difficulty ", static_cast<int>(hard), " has no title"));
        return {};
    }
    return LanguageManager::inst().GetTxt(key);
}

void CalGameExt::SetHardTitle(CalGameHardType hard, engine::Text* text) {
    if (!text) {
        engine::LogError("CalGameExt: no text for the difficulty title");
        return;
    }
    text->SetText(GetHardTitle(hard));
}

// The game and mode have no effect here; the mode title is blanked so that no earlier text remains
// in it.
void CalGameExt::SetModeTitle(OperationGameType /*game*/, CalGameModeType /*mode*/, CalGameHardType hard,
                              engine::Text* title, engine::Text* titleHard) {
    if (title) title->SetText("");
    SetHardTitle(hard, titleHard);
}

std::string CalGameExt::getBestKey(OperationGameType game, CalGameModeType mode, CalGameHardType hard) {
    // The enum numbers are part of the saved key, as in "Cal_OG_2_1_0", so renumbering an enum
    // would detach scores already stored.
    return engine::Concat("Cal_OG_", static_cast<int>(game), "_", static_cast<int>(mode), "_", static_cast<int>(hard));
}

void CalGameExt::SetBestScore(OperationGameType game, CalGameModeType mode, CalGameHardType hard, int score) {
    const std::string key = getBestKey(game, mode, hard);
    // A missing score counts as 0, so a first score is written only if positive, and an equal
    // score writes nothing.
    if (score > engine::Prefs::GetInt(key, 0)) engine::Prefs::SetInt(key, score);
}

int CalGameExt::GetBestScore(OperationGameType game, CalGameModeType mode, CalGameHardType hard) {
    return engine::Prefs::GetInt(getBestKey(game, mode, hard), 0);
}

std::string CalGameExt::GameSrcName(OperationGameType game, CalGameModeType mode) {
    std::string_view name;
    switch (game) {
        case OperationGameType::Weigth:
            name = "gameWeight";
            break;
        case OperationGameType::Sort:
            name = "gameSort";
            break;
        case OperationGameType::CalCube:
            name = "gameCube";
            break;
        case OperationGameType::MulCal:
            name = "gameMulNums";
            break;
        case OperationGameType::Find:
            name = "gameFind";
            break;
    }
    // Tested before the suffix is added, or an unknown game in Double mode would come out as "2"
    // and pass for a layout name.
    if (name.empty()) return {};
    return std::string(name) + (mode == CalGameModeType::Double ? "2" : "");
}

engine::GameObject* CalGameExt::GetGameSrc(OperationGameType game, CalGameModeType mode) {
    const std::string name = GameSrcName(game, mode);
    if (name.empty()) {
        engine::LogError(engine::Concat("CalGameExt: game ", static_cast<int>(game), " has no layout"));
        return nullptr;
    }
    return AssetsManager::inst().Load<engine::GameObject>(name);
}
