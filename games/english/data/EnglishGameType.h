#pragma once
// The English games' numbers as plain ints, the form the star keys and OnStarChange carry; each is the hub's
// OtherGameType of that game.

#include "hub/catalogue/OtherGameGroupType.h"
#include "hub/catalogue/OtherGameType.h"

struct EnglishGameType {
    static constexpr int NONE = static_cast<int>(OtherGameType::NONE);
    static constexpr int LearnUnit = static_cast<int>(OtherGameType::LearnUnit);
    static constexpr int ListenUnit = static_cast<int>(OtherGameType::ListenUnit);
    static constexpr int WriteUnit = static_cast<int>(OtherGameType::WriteUnit);
    static constexpr int FindUnit = static_cast<int>(OtherGameType::FindUnit);
    static constexpr int LearnWord = static_cast<int>(OtherGameType::LearnWord);
    static constexpr int ListenWord = static_cast<int>(OtherGameType::ListenWord);
    static constexpr int WordGame = static_cast<int>(OtherGameType::WordGame);
    static constexpr int PicWordGame = static_cast<int>(OtherGameType::PicWordGame);
    static constexpr int GuestWord = static_cast<int>(OtherGameType::GuestWord);
    static constexpr int WriteNumber = static_cast<int>(OtherGameType::WriteNumber);

    // Stars per letter (by letter id, or by listen group for 19).
    static constexpr bool IsLetterGame(int game) { return game == ListenUnit || game == WriteUnit || game == FindUnit; }
    // Stars per word group (by type and small_type).
    static constexpr bool IsWordGroupGame(int game) {
        return game == ListenWord || game == PicWordGame || game == GuestWord;
    }
};
