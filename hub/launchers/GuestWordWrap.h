#pragma once
// Word guess: the word-group picker, then the word quiz on the picked group, one star a word.

class GuestWordWrap {
public:
    static void Jump(int lvl);
};
