#pragma once
// Picture word guess: the word-group picker, then the picture quiz on the picked group.

class PicWordGameWrap {
public:
    static void Jump(int lvl);
};
