/*
 * Counts from one number to another and shows it. DoUpdate computes curNumber, then gives it to
 * DisplayLogic if there is one, and otherwise writes Format's text to `text`. The starters differ
 * in where the start comes from: the caller, curNumber, or the shown text read back by ParseShown,
 * which strips what Format put in front. A start read from text has only the shown digits, so
 * after a whole-number display 3.7 resumes from 3.
 */
#include "ui/tween/ZinTweenNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenNumber, ZinTweenBase>([](auto& type) {
    type.Field("from", &ZinTweenNumber::from);
    type.Field("to", &ZinTweenNumber::to);
    type.Field("text", &ZinTweenNumber::text);
    type.Field("forwardSuffix", &ZinTweenNumber::forwardSuffix);
    type.Field("isDefaultIntShow", &ZinTweenNumber::isDefaultIntShow);
});

}  // namespace

// forwardSuffix goes in front of the number; with isDefaultIntShow, 3.9 is shown as 3 and -3.9 as
// -3.
std::string ZinTweenNumber::Format(float number) const {
    if (isDefaultIntShow) {
        // Truncated toward zero; out-of-range values saturate instead of overflowing.
        double t = std::trunc(static_cast<double>(number));
        long long whole = 0;
        // NaN must be caught first: it fails both range comparisons and would reach the cast,
        // which is undefined for it.
        if (std::isnan(t)) {
            whole = 0;
        } else if (t >= 9.2e18) {
            whole = std::numeric_limits<long long>::max();
        } else if (t <= -9.2e18) {
            whole = std::numeric_limits<long long>::min();
        } else {
            whole = static_cast<long long>(t);
        }
        return forwardSuffix + std::to_string(whole);
    }
    // to_chars writes the shortest digits that read back to the same float, such as 0.1, and these
    // fit easily in 32 characters.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), number);
    return forwardSuffix + (ec == std::errc{} ? std::string(buf, end) : std::string("0"));
}

float ZinTweenNumber::ParseShown(std::string_view shown, std::string_view suffix) {
    std::string rest(shown);
    // An empty suffix would match without erasing anything, so the loop would never end.
    if (!suffix.empty()) {
        for (auto at = rest.find(suffix); at != std::string::npos; at = rest.find(suffix, at))
            rest.erase(at, suffix.size());
    }
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = rest.size();
    while (b < e && isSpace(rest[b])) ++b;
    while (e > b && isSpace(rest[e - 1])) --e;
    // from_chars accepts a leading minus sign but not a plus.
    if (b < e && rest[b] == '+') ++b;
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(rest.data() + b, rest.data() + e, value);
    // The whole remainder must be a number: 12 gives 12, while 12/30, an empty text or a value out
    // of float range gives 0.
    if (ec != std::errc{} || ptr != rest.data() + e || b == e) return 0.0f;
    return value;
}

void ZinTweenNumber::DoUpdate(float progress, float value) {
    ZinTweenBase::DoUpdate(progress, value);
    // Not clamped: from 10 to 20, an eased value of 1.1 gives 21.
    curNumber = from + (to - from) * value;
    if (DisplayLogic) {
        DisplayLogic(this, curNumber);
    } else if (engine::Text* t = text.Get()) {
        t->SetText(Format(curNumber));
    }
}

ZinTweenNumber* ZinTweenNumber::To(GameObject* go, float target, float second, EndAction onEnd, float delay,
                                   SpaceType spaceType, EaseType easeType) {
    if (!UtilsGameObject::Alive(go)) return nullptr;
    auto* tw = UtilsGameObject::MayComponent<ZinTweenNumber>(go);
    return StartOn<ZinTweenNumber>(go, tw->curNumber, target, second, std::move(onEnd), delay, easeType, &spaceType);
}

ZinTweenNumber* ZinTweenNumber::To(GameObject* go, float start, float target, float second, EndAction onEnd,
                                   float delay, SpaceType spaceType, EaseType easeType) {
    return StartOn<ZinTweenNumber>(go, start, target, second, std::move(onEnd), delay, easeType, &spaceType);
}

ZinTweenNumber* ZinTweenNumber::To(engine::Text* txt, float target, float second, EndAction onEnd, float delay,
                                   SpaceType spaceType, EaseType easeType) {
    if (!UtilsGameObject::Alive(txt) || !txt->gameObject()) return nullptr;
    auto* tw = UtilsGameObject::MayComponent<ZinTweenNumber>(txt->gameObject());
    if (!tw) return nullptr;
    // Set before StartOn, because a delay of 0 or less applies the first step inside Play, which
    // may already write to `text`.
    tw->text = txt;
    float start = ParseShown(txt->text(), tw->forwardSuffix);
    return StartOn<ZinTweenNumber>(txt->gameObject(), start, target, second, std::move(onEnd), delay, easeType,
                                   &spaceType);
}

ZinTweenNumber* ZinTweenNumber::To(engine::Text* txt, float start, float target, float second, EndAction onEnd,
                                   float delay, SpaceType spaceType, EaseType easeType) {
    if (!UtilsGameObject::Alive(txt) || !txt->gameObject()) return nullptr;
    auto* tw = UtilsGameObject::MayComponent<ZinTweenNumber>(txt->gameObject());
    if (!tw) return nullptr;
    tw->text = txt;
    return StartOn<ZinTweenNumber>(txt->gameObject(), start, target, second, std::move(onEnd), delay, easeType,
                                   &spaceType);
}

// Keeps the tween's present easeType and spaceType, which the static starters overwrite.
void ZinTweenNumber::To(float start, float target, float second, EndAction onEnd, float delay_) {
    from = start;
    to = target;
    Play(second, std::move(onEnd), delay_);
}

void ZinTweenNumber::To(float target, float second, EndAction onEnd, float delay_) {
    engine::Text* t = text.Get();
    // The shown text wins over curNumber whenever there is a text.
    float start = t ? ParseShown(t->text(), forwardSuffix) : curNumber;
    To(start, target, second, std::move(onEnd), delay_);
}
