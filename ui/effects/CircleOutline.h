#pragma once
// An outline drawn around a picture: copies of its mesh in the effect colour, offset all around a circle
// (an ellipse when the two distances differ) and drawn under it. Pictures set the same distance on both
// axes. The copies keep the texture, so the outline follows the picture's own shape (not its rectangle) and
// shows the picture times the colour: a light picture takes the colour fully.

#include "engine/gui/Shadow.h"

class CircleOutline : public engine::Shadow {
    ENGINE_COMPONENT(CircleOutline)

public:
    // Copies around the circle for a distance: 8 up to 8 units, one per unit beyond, at most 32, so wide
    // outlines stay round without notches between the copies.
    static int SampleCount(engine::Vector2 distance);

    void ModifyMesh(engine::VertexHelper& vh) override;
};
