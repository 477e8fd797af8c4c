#pragma once
// A plain x, y, z triple kept among a list item's named elements (a tile's laid-out position).

struct VectorClass {
    float x = 0;
    float y = 0;
    float z = 0;
};
