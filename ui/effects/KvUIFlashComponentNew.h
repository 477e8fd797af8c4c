#pragma once
// Flashes a UI graphic through a list of colours, holding each for onesPerFrames frames, for flashTime
// nominal seconds counted as oneFramePerSeconds per frame (frames, not real time), then restores the
// graphic's own colour. With the defaults: 25 frames, nine changes (red first), restored on the 26th.

#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/Component.h"

class KvUIFlashComponentNew : public engine::Component {
    ENGINE_COMPONENT(KvUIFlashComponentNew)

public:
    std::function<void(KvUIFlashComponentNew*)> StartFlashEvent;
    std::function<void(KvUIFlashComponentNew*)> StopFlashEvent;
    // The layout's, else the graphic on the object.
    engine::Ref<engine::Graphic> widget;
    float flashTime = 0.5f;
    int onesPerFrames = 3;
    float oneFramePerSeconds = 0.02f;
    bool isFlash = false;
    engine::Color defaultRed{0.8f, 0.0f, 0.0f, 1.0f};
    // The graphic's colour when created, restored at the end.
    engine::Color oldColor;
    std::vector<engine::Color> colors;
    int curIndex = 0;
    float curSecond = 0.0f;
    int curFrames = 0;

    // Starts over: a missing list becomes [defaultRed, oldColor], a single colour alternates with oldColor.
    void Flash();
    void Flash(std::vector<engine::Color> list);
    void Stop();

    void Awake() override;
    void Update() override;
};
