/*
 * Measures the wait from the last accepted press, so refused presses do not lengthen it.
 */
#include "games/english/common/ClickGate.h"

bool ClickGate::Accept(std::int64_t now) {
    if (hasPrev_ && now < prevClick_ + cd_) return false;
    hasPrev_ = true;
    prevClick_ = now;
    return true;
}
