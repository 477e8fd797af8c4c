#pragma once
// The hub's copy of FuDongAni; with isAutoPlay it plays once as soon as it is created.

#include "ui/effects/FuDongAni.h"

class FuDongAniOG : public FuDongAni {
    ENGINE_COMPONENT(FuDongAniOG)

public:
    bool isAutoPlay = false;

    void Awake() override;
};
