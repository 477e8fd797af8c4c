#pragma once
// The static holder of the timer and tween facade. Dormant: nothing in the app calls Init, so timer() and
// Tween() stay null until something does; the tween groups need it.

#include "ui/facade/LayaTimer.h"
#include "ui/facade/LayaTween.h"
#include "ui/facade/MathUtil.h"
#include "ui/tween/ZinTweenBase.h"

class Laya {
public:
    // The values of the tween components' own enumerations.
    enum class Ease {
        line = 0, easeIn = 1, easeOut = 2, easeInOut = 3, easeInSine = 4, easeOutSine = 5, easeInOutSine = 6,
        easeInBounce = 7, easeOutBounce = 8, easeInOutBounce = 9, backIn = 10, backOut = 11, backInOut = 12,
        customCurve = 13,
    };
    enum class SpaceType { Local = 0, World = 1 };

    static ZinTweenBase::EaseType ToEase(Ease ease) { return static_cast<ZinTweenBase::EaseType>(ease); }
    static ZinTweenBase::SpaceType ToSpace(SpaceType space) { return static_cast<ZinTweenBase::SpaceType>(space); }

    // A new timer service (with its "Laya_Timer" object), the event surface, then a new tween service.
    static void Init();
    static LayaTimer* timer();
    static LayaTween* Tween();
    static MathUtil& mathUtil();
};
