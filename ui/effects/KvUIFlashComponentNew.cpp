/*
 * Cycles a graphic's colour from Update, driven by counters that Flash resets. Awake must have
 * stored the graphic's colour first, since Flash fills up short lists with it and Stop puts it
 * back.
 */
#include "ui/effects/KvUIFlashComponentNew.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<KvUIFlashComponentNew>([](auto& type) {
    type.Field("widget", &KvUIFlashComponentNew::widget);
    type.Field("flashTime", &KvUIFlashComponentNew::flashTime);
    type.Field("onesPerFrames", &KvUIFlashComponentNew::onesPerFrames);
    type.Field("oneFramePerSeconds", &KvUIFlashComponentNew::oneFramePerSeconds);
    type.Field("defaultRed", &KvUIFlashComponentNew::defaultRed);
    type.Field("colors", &KvUIFlashComponentNew::colors);
});
}  // namespace

void KvUIFlashComponentNew::Awake() {
    if (!widget) widget = GetComponent<engine::Graphic>();
    if (widget) oldColor = widget->color();
}

void KvUIFlashComponentNew::Flash(std::vector<engine::Color> list) {
    colors = std::move(list);
    Flash();
}

void KvUIFlashComponentNew::Flash() {
    if (colors.empty()) {
        // The completed list stays in colors, so a later Flash without a list reuses it.
        colors = {defaultRed, oldColor};
    } else if (colors.size() == 1) {
        colors.push_back(oldColor);
    }
    curIndex = 0;
    curSecond = 0.0f;
    curFrames = 0;
    isFlash = true;
    if (StartFlashEvent) StartFlashEvent(this);
}

void KvUIFlashComponentNew::Stop() {
    if (widget) widget->SetColor(oldColor);
    isFlash = false;
    if (StopFlashEvent) StopFlashEvent(this);
}

void KvUIFlashComponentNew::Update() {
    if (!isFlash) return;
    // Checked before counting, so the frame that finds the time used up restores the colour
    // instead of showing another one.
    if (!widget || colors.empty() || curSecond >= flashTime) {
        Stop();
        return;
    }
    curSecond += oneFramePerSeconds;
    if (curFrames == 0) {
        // Both the list and the index are public, so the index is brought back into range before
        // use.
        if (curIndex < 0 || curIndex >= static_cast<int>(colors.size())) curIndex = 0;
        widget->SetColor(colors[static_cast<std::size_t>(curIndex)]);
        curIndex = (curIndex + 1) % static_cast<int>(colors.size());
    }
    // Needs onesPerFrames of at least 1: with 3 the counter runs 0, 1, 2 and a new colour is set
    // at each 0.
    if (++curFrames == onesPerFrames) curFrames = 0;
}
