#pragma once
// Which dinosaur the collection shows: the position wraps at both ends (left of the first is the last), a
// dinosaur is locked while the English star total is below its `unlock`, and an empty table shows nothing.

class DinosaurCarousel {
public:
    int curIdx = 0;

    // curIdx moves by step (-1 or +1); -1 becomes the last of count.
    void Step(int step, int count);
    // The row position shown for count rows; -1 for none.
    int Shown(int count) const;
    static bool IsLocked(int stars, int unlock) { return stars < unlock; }
};
