#pragma once
// Word listening: the word-group picker, then the listening quiz on the picked group.

class ListenWordWrap {
public:
    static void Jump(int lvl);
};
