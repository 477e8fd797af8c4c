#pragma once
// The scene object on which web requests, window slides, the analytics queue and screenshot sharing run
// their routines.

#include "core/entry/SingerMonoObject.h"

class ThreadAsynManager : public SingerMonoObject<ThreadAsynManager> {
    ENGINE_COMPONENT(ThreadAsynManager)
public:
    void Init() {}
};
