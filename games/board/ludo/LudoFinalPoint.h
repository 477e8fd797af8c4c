#pragma once
// The counter at a ludo seat's final cell: how many of the seat's pieces are home, blank for none.

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LudoFinalPoint : public engine::Component {
    ENGINE_COMPONENT(LudoFinalPoint)

public:
    engine::Ref<engine::Text> txt;
    int num = 0;

    void ResetState() { SetTxt(0); }
    void Add() { SetTxt(num + 1); }
    void SetTxt(int i);
};
