/*
 * Registers Recorder and three of its fields, so that layout text can create it and set them by
 * name.
 */
#include "Recorder.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine::testing {
namespace {
const bool kRegistered = RegisterComponent<Recorder>([](TypeBuilder<Recorder>& type) {
    type.Field("tagName", &Recorder::tagName);
    type.Field("value", &Recorder::value);
    type.Field("target", &Recorder::target);
});
}  // namespace
}  // namespace engine::testing
