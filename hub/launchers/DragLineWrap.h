#pragma once
// Drag-line matching, always from level 1.

class DragLineWrap {
public:
    static void Jump(int lvl);
};
