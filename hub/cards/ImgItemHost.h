#pragma once
// What a drag-line picture (ImgItem) reads of its game: the game's placeholders. The drag-line game's
// component derives from it and fills the two lists; GetDropPos may be overridden.

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

class ImgItemHost : public engine::Component {
    ENGINE_COMPONENT(ImgItemHost)

public:
    // Where the pictures to drag stand, by item index.
    std::vector<engine::Ref<engine::Transform>> dragPlaceholders;
    // Where they are dropped, by item index.
    std::vector<engine::Ref<engine::Transform>> dropPlaceholders;

    // World position of drop place i; the origin (logged) outside the list.
    virtual engine::Vector3 GetDropPos(int index) const;
    // World position of drag place i; the origin (logged) outside the list.
    engine::Vector3 GetDragPos(int index) const;
};
