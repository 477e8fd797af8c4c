#pragma once
// The example word of a letter: its use_word ("Aapple") without the leading letter.

#include <string>

#include "core/table/EnglishAlphabet.h"

class AlphabetTool {
public:
    // Empty for no row and for a use_word of one character or none.
    static std::string GetWord(const EnglishAlphabet* row);
};
