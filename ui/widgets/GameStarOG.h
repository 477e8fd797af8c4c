#pragma once
// One star of a star row: lit (its light shown) once the value reaches its threshold, the threshold being
// its share of a total.

#include "engine/scene/Component.h"

class GameStarOG : public engine::Component {
    ENGINE_COMPONENT(GameStarOG)

public:
    engine::Ref<engine::GameObject> light;
    float openValue = 0.0f;
    float openValueRate = 0.0f;
    bool isOpen = false;

    // openValue = openValueRate x totalTime.
    void SetValue(float totalTime);
    void Open();
    void Close();
    bool IsOpen() const { return isOpen; }
    // Opens at curTime >= openValue, else closes; only on a change of state unless force.
    void Fresh(float curTime, bool force);
};
