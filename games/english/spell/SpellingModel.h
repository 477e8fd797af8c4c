#pragma once
// Word building without the screen: one slot per character of the word (upper case; a space is a gap that
// takes no letter) and what has been typed, aligned with the slots (entry k belongs to slot k, a passed gap
// holds " "). Letters go to the next free slot, jumping a gap; taking one back closes the row up to the
// left, each gap keeping its place.

#include <string>
#include <string_view>
#include <vector>

class SpellingModel {
public:
    static constexpr std::string_view kEmpty = " ";
    static constexpr int kStartScaleCount = 15;
    static constexpr float kOneSmallScale = 0.05f;

    std::vector<std::string> slots;
    std::vector<std::string> inputs;

    // The slot texts of the word.
    void SetWord(std::string_view word);
    int slotCount() const { return static_cast<int>(slots.size()); }
    bool IsGap(int slot) const;
    bool IsFull() const { return inputs.size() >= slots.size(); }

    enum class Added { Ignored, Placed, GapAtEnd };
    // Places the letter in the next free slot; a slot that is a gap is passed with " ".
    Added AddLetter(std::string_view letter);
    // Takes back entry i (or the last one when i is beyond the last letter); false when i is not typed.
    bool Remove(int i);
    // What slot k shows: its typed letter, "" when empty or a gap.
    std::string Shown(int slot) const;
    // Per slot: right (a gap always is).
    std::vector<bool> Check() const;
    bool AllRight() const;

    // The slot row's scale for n slots: 1 up to 15, 0.05 less for each further slot.
    static float RowScale(int slotCount);
};
