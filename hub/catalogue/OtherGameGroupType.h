#pragma once
// The hub's game groups; a row's `group` and a group row's `id`.

enum class OtherGameGroupType : int {
    NONE = 0,
    MathGameGroup = 1,
    ChessGameGroup = 2,
    EnglishGameGroup = 3,
    CasualGameGroup = 4,
    PartGameGroup = 5,
};
