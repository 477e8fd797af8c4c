/*
 * Builds an Android text intent through Java calls and starts it inside a chooser. Each step needs
 * the object from the one before, so a missing one is logged and ends the share.
 */
#include "services/share/ShareAndroidTool.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaObject.h"

namespace {
constexpr const char* kIntentClass = "android.content.Intent";
}  // namespace

void ShareAndroidTool::ShareText(const std::string& content, const std::string& selecteAppContent) {
    auto intent = engine::JavaObject::New(kIntentClass);
    auto activity = engine::JavaObject::CurrentActivity();
    if (!intent || !activity) {
        engine::LogError("ShareAndroidTool: no intent or activity to share with");
        return;
    }
    intent->Call("setAction", {engine::JavaObject::GetStatic(kIntentClass, "ACTION_SEND")});
    intent->Call("putExtra", {engine::JavaObject::GetStatic(kIntentClass, "EXTRA_TEXT"), content});
    // The type lets Android match apps that accept plain text.
    intent->Call("setType", {std::string("text/plain")});
    // The chooser is itself an intent wrapping the first one, and is what gets started.
    engine::JavaValue chooser = engine::JavaObject::CallStatic(kIntentClass, "createChooser", {intent, selecteAppContent});
    if (!chooser.object()) {
        engine::LogError("ShareAndroidTool: no chooser to share with");
        return;
    }
    activity->Call("startActivity", {chooser});
}
