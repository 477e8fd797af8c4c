/*
 * Moves the collection's position and folds it into a valid row index when read.
 */
#include "games/english/collection/DinosaurCarousel.h"

void DinosaurCarousel::Step(int step, int count) {
    curIdx += step;
    if (curIdx < 0) curIdx = count > 0 ? count - 1 : 0;
}

int DinosaurCarousel::Shown(int count) const {
    if (count <= 0) return -1;
    return ((curIdx % count) + count) % count;
}
