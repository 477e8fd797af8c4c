#pragma once
// The twelve languages, each naming the Language table column it reads. The codes are the table's own and
// some mislead: ALB is Arabic, HL Dutch, FLB Filipino, YN Vietnamese, PTY Portuguese, YD Hindi.

enum class LanguageType {
    CN = 0,    // Simplified Chinese, column "cn"
    EN = 1,    // English, "en"; any value outside 0..11 reads this column too
    JPN = 2,   // Japanese
    KOR = 3,   // Korean
    HL = 4,    // Dutch
    HANT = 5,  // Traditional Chinese
    RUS = 6,   // Russian
    ALB = 7,   // Arabic
    FLB = 8,   // Filipino
    YN = 9,    // Vietnamese
    PTY = 10,  // Portuguese
    YD = 11,   // Hindi
};

inline constexpr int kLanguageTypeCount = 12;
