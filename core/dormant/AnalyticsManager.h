#pragma once
// Statistics calls of the game base; no back end, so they do nothing.

#include "core/entry/SingerObject.h"

class AnalyticsManager : public SingerObject<AnalyticsManager> {
public:
    enum AnalyticsType : int {
        Install = 0,
        EnterApp = 1,
        ClickBanner = 2,
        ClickVideo = 3,
        Score = 4,
        GameTime = 5,
        GameTimes = 6,
        StopTimes = 7
    };

    void SendAnalytics(AnalyticsType type, int value) {}
};
