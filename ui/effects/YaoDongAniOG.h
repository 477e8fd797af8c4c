#pragma once
// The hub's copy of YaoDongAni; with autoPlayOnEnable it plays each time it is enabled.

#include "ui/effects/YaoDongAni.h"

class YaoDongAniOG : public YaoDongAni {
    ENGINE_COMPONENT(YaoDongAniOG)

public:
    bool autoPlayOnEnable = false;

    void OnEnable() override;
};
