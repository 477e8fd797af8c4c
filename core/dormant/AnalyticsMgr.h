#pragma once
// The analytics queue. No sender is connected, so every event stays queued, in the order sent, for the
// life of the process. A sender that connects sets isInited before draining with checkAndSendWaitting.

#include <string>
#include <vector>

#include "core/entry/SingerObject.h"

class AnalyticsMgr : public SingerObject<AnalyticsMgr> {
public:
    struct EventStructInt {
        std::string ev, key;
        int val = 0;
    };
    struct EventStruct {
        std::string ev, key;
    };
    struct EventStructFloat {
        std::string ev, key;
        double val = 0;
    };
    struct EventStructString {
        std::string ev, key, val;
    };

    std::vector<EventStructInt> waittingSendInt;
    std::vector<EventStruct> waittingSend;
    std::vector<EventStructFloat> waittingSendFloat;
    std::vector<EventStructString> waittingSendString;
    bool isInited = false;

    // Runs a one-frame routine on ThreadAsynManager; isInited stays false.
    void Init();
    void SendEvent(const std::string& ev);
    void SendEvent(const std::string& ev, const std::string& paramKey, int paramValue);
    void SendEvent(const std::string& ev, const std::string& paramKey, double paramValue);
    void SendEvent(const std::string& ev, const std::string& paramKey, const std::string& paramValue);
    // Needs a connected sender: before isInited it does nothing, since each event would be queued again.
    void checkAndSendWaitting();
};
