#include "games/english/data/AlphabetTool.h"

std::string AlphabetTool::GetWord(const EnglishAlphabet* row) {
    if (!row || row->use_word.size() <= 1) return {};
    // The leading letter is ASCII; the rest is kept as written.
    return row->use_word.substr(1);
}
