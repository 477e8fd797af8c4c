/*
 * Holds the shared event functions and score data, and lets Init bind the functions to the event
 * bus. Before Init the three functions are empty, and calling one throws std::bad_function_call.
 */
#include "ui/facade/LayaSample.h"

#include "core/events/EventBroader.h"
#include "core/entry/SingerObject.h"

namespace {
// Lives like the app's other singletons (tests drop it between cases).
struct SampleState : SingerObject<SampleState> {
    LayaSample::CommonData commonData;
    LayaSample::GLEvent glEvent;
};
}  // namespace

LayaSample::CommonData& LayaSample::commonData() { return SampleState::inst().commonData; }
LayaSample::GLEvent& LayaSample::glEvent() { return SampleState::inst().glEvent; }

void LayaSample::Init() {
    GLEvent& e = glEvent();
    // The bus is looked up at each call and not captured, so the functions hold no reference to an
    // old instance.
    e.events = [](std::string_view name, const std::any& payload) { EventBroader::inst().BroadEvent(name, payload); };
    e.on = [](std::string_view name, const void*, Listener callback) {
        if (callback) EventBroader::inst().AddEvent(name, callback);
    };
    e.off = [](std::string_view name, const void*, Listener callback) {
        if (callback) EventBroader::inst().RemoveEvent(name, callback);
    };
}
