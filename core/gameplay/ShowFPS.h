#pragma once
// A frames-per-second label for developers: red text of size 40 at (100, 100) from the screen's top-left
// corner, counted over UpdateInterval seconds.

#include "core/entry/SingerMonoObject.h"
#include "engine/base/Color.h"

class ShowFPS : public SingerMonoObject<ShowFPS> {
    ENGINE_COMPONENT(ShowFPS)

public:
    struct LabelStyle {
        engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};
        int fontSize = 40;
    };

    float UpdateInterval = 0.5f;
    float _lastInterval = 0.0f;
    int _frames = 0;
    float _fps = 0.0f;
    float curTime = 0.0f;
    LabelStyle bb;

    void Awake() override;
    void Update() override;
};
