#pragma once
// The letters and words a child has seen, in the order first seen; they feed the daily review. Saved as
// integer lists under "EnglishLearn_Alphabet" and "EnglishLearn_Word".

#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"

class EnglishLearnStateMgr : public SingerObject<EnglishLearnStateMgr> {
public:
    static constexpr std::string_view kAlphabetKey = "EnglishLearn_Alphabet";
    static constexpr std::string_view kWordKey = "EnglishLearn_Word";
    // Cards of a daily review, and the least number of learned items before one is offered.
    static constexpr int ReviveCountMin = 9;

    std::vector<int> alphabets;
    std::vector<int> words;

    void Init();
    // Appends the id unless it is already there; saves the list when asked (also after an earlier unsaved one).
    void LearnAlphabet(int id, bool save);
    void LearnWord(int id, bool save);
    int GetLearnedCount() const { return static_cast<int>(alphabets.size() + words.size()); }
    void Save();
    void CleanState();
};
