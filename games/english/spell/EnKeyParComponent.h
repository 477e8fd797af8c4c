#pragma once
// Sets up the word-building keyboard on the keys' parent: child i becomes the key of letter i of the
// alphabet, in upper case. The running game does not call it; the keys' letters come with the layout.

#include <string>

#include "engine/scene/Component.h"

class EnKeyParComponent : public engine::Component {
    ENGINE_COMPONENT(EnKeyParComponent)

public:
    std::string alphabet = "abcdefghijklmnopqrstuvwxyz";

    void SetChildren();
};
