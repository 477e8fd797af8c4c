#pragma once
// The numbers of the English games, as the hub's catalogue spells them (OtherGameType 18 to 27). The
// English side keeps them as plain ints so that it reads the core's rows without the hub.

struct EnglishGameType {
    static constexpr int NONE = 0;
    static constexpr int LearnUnit = 18;
    static constexpr int ListenUnit = 19;
    static constexpr int WriteUnit = 20;
    static constexpr int FindUnit = 21;
    static constexpr int LearnWord = 22;
    static constexpr int ListenWord = 23;
    static constexpr int WordGame = 24;
    static constexpr int PicWordGame = 25;
    static constexpr int GuestWord = 26;
    static constexpr int WriteNumber = 27;

    // The catalogue group of the English games (OtherGameGroupType::EnglishGameGroup).
    static constexpr int kEnglishGameGroup = 3;

    // Stars per letter (by letter id, or by listen group for 19).
    static constexpr bool IsLetterGame(int game) {
        return game == ListenUnit || game == WriteUnit || game == FindUnit;
    }
    // Stars per word group (by type and small_type).
    static constexpr bool IsWordGroupGame(int game) {
        return game == ListenWord || game == PicWordGame || game == GuestWord;
    }
};
