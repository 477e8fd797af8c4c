// Desktop stand-ins for the Android classes the app uses to rate and share: Intent, Uri and the activity
// that starts intents. Started intents are recorded; a plain-text share through a chooser also goes to
// TextShare, so the desktop shows what the phone would offer.

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaClassRegistry.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/StandInRecord.h"
#include "engine/platform/TextShare.h"

namespace engine {

void RegisterQVSoundManagerStandIn();

namespace {

constexpr const char* kIntentClass = "android.content.Intent";
constexpr const char* kUriClass = "android.net.Uri";
constexpr const char* kActionView = "android.intent.action.VIEW";
constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
constexpr const char* kExtraText = "android.intent.extra.TEXT";

class UriStandIn : public JavaStandIn {
public:
    explicit UriStandIn(std::string text) : text(std::move(text)) {}
    std::optional<JavaValue> Call(JavaObject&, std::string_view method, const std::vector<JavaValue>&) override {
        if (method == "toString") return JavaValue(text);
        return std::nullopt;
    }
    std::string text;
};

// Gathers what the app sets on an intent into a record; nothing is started until the activity's
// startActivity copies that record.
class IntentStandIn : public JavaStandIn {
public:
    std::optional<JavaValue> Call(JavaObject& self, std::string_view method,
                                  const std::vector<JavaValue>& args) override {
        // Returns a copy, or an empty value past the end, so a missing argument reads as an empty
        // string or a null object. The copy dies with the full expression: assign from asString()
        // at once and keep no reference to it.
        auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : JavaValue{}; };
        if (method == "setAction") {
            record.action = arg(0).asString();
        } else if (method == "setData") {
            auto uri = arg(0).object();
            auto* u = uri ? uri->standIn<UriStandIn>() : nullptr;
            record.data = u ? u->text : std::string{};
        } else if (method == "setPackage") {
            record.package = arg(0).asString();
        } else if (method == "setType") {
            record.type = arg(0).asString();
        } else if (method == "putExtra") {
            JavaValue value = arg(1);
            // Extras are appended, so putting the same key twice leaves two entries. Values that
            // are not strings are stored as debug text: a bool becomes the word true or false, and
            // an object becomes its class name.
            record.extras.emplace_back(arg(0).asString(), value.isString() ? value.asString() : value.ToDebugString());
        } else if (method == "addFlags" || method == "setFlags") {
            // Flags change how the phone stacks the activity; nothing to show here.
        } else if (method == "getAction") {
            return JavaValue(record.action);
        } else {
            return std::nullopt;
        }
        // Setters end here and answer the same handle, so the app can chain them. shared_from_this
        // needs the handle to be owned by a shared_ptr and throws otherwise.
        return JavaValue(self.shared_from_this());
    }

    IntentRecord record;
    // Shares the offered intent instead of copying it, so changes made to it after createChooser
    // still count when the chooser is started.
    std::shared_ptr<JavaObject> target;  // for a chooser: the intent it offers
};

class ActivityStandIn : public JavaStandIn {
public:
    std::optional<JavaValue> Call(JavaObject&, std::string_view method, const std::vector<JavaValue>& args) override {
        if (method == "getPackageName") return JavaValue(Application::identifier());
        if (method != "startActivity") return std::nullopt;
        auto intent = args.empty() ? nullptr : args[0].object();
        auto* in = intent ? intent->standIn<IntentStandIn>() : nullptr;
        // The answer is an empty value, not nullopt: the method exists, and nullopt would make
        // JavaObject::Call log it as unknown as well.
        if (!in) {
            LogError("AndroidBridge: startActivity without an intent");
            return JavaValue{};
        }
        // A copy, so unwrapping a chooser below leaves the chooser's own record as it was and it
        // can be started again.
        IntentRecord started = in->record;
        // A chooser is replaced by the intent it offers, keeping only the chooser's title: a
        // chooser titled Share around a text/plain SEND is recorded as that SEND with the title
        // Share. One level is unwrapped; a chooser whose target is no intent is recorded as
        // itself.
        if (started.action == kActionChooser && in->target) {
            if (auto* offered = in->target->standIn<IntentStandIn>()) {
                // Saved first, because the next assignment overwrites the whole record.
                std::string title = started.chooserTitle;
                started = offered->record;
                started.chooserTitle = title;
            }
        }
        StandInRecord::Get().intents.push_back(started);
        // A plain-text send started without a chooser comes here too. The type must match exactly,
        // so other types are only recorded and logged.
        if (started.action == kActionSend && started.type == "text/plain") {
            TextShare::Share(started.extra(kExtraText), started.chooserTitle);
        } else {
            Log(Concat("AndroidBridge: start activity ", started.action, " ", started.data,
                       started.package.empty() ? "" : " in ", started.package));
        }
        return JavaValue{};
    }
};

// The app hands these strings back through setAction and putExtra, and startActivity compares
// against the same constants, so both sides must keep using them.
std::optional<JavaValue> IntentConstant(std::string_view field) {
    if (field == "ACTION_VIEW") return JavaValue(kActionView);
    if (field == "ACTION_SEND") return JavaValue(kActionSend);
    if (field == "ACTION_CHOOSER") return JavaValue(kActionChooser);
    if (field == "EXTRA_TEXT") return JavaValue(kExtraText);
    if (field == "EXTRA_SUBJECT") return JavaValue("android.intent.extra.SUBJECT");
    if (field == "EXTRA_TITLE") return JavaValue("android.intent.extra.TITLE");
    return std::nullopt;
}

void RegisterIntent() {
    JavaClassStandIn intent;
    // Accepts no arguments, an action, or an action and a Uri, and refuses nothing: a second
    // argument of another kind just leaves data unset.
    intent.construct = [](const std::vector<JavaValue>& args) -> std::unique_ptr<JavaStandIn> {
        auto in = std::make_unique<IntentStandIn>();
        if (!args.empty()) in->record.action = args[0].asString();
        if (args.size() > 1) {
            auto uri = args[1].object();
            if (auto* u = uri ? uri->standIn<UriStandIn>() : nullptr) in->record.data = u->text;
        }
        return in;
    };
    intent.callStatic = [](std::string_view method, const std::vector<JavaValue>& args) -> std::optional<JavaValue> {
        if (method != "createChooser") return std::nullopt;
        auto chooser = std::make_unique<IntentStandIn>();
        chooser->record.action = kActionChooser;
        chooser->target = args.empty() ? nullptr : args[0].object();
        if (args.size() > 1) chooser->record.chooserTitle = args[1].asString();
        // Built directly instead of through JavaObject::New, so only the createChooser call is
        // recorded, with no extra entry for a new object.
        return JavaValue(std::make_shared<JavaObject>(kIntentClass, std::move(chooser)));
    };
    intent.getStatic = IntentConstant;
    JavaClassRegistry::Register(kIntentClass, std::move(intent));
}

void RegisterUri() {
    JavaClassStandIn uri;
    uri.callStatic = [](std::string_view method, const std::vector<JavaValue>& args) -> std::optional<JavaValue> {
        if (method != "parse") return std::nullopt;
        std::string text = args.empty() ? std::string{} : args[0].asString();
        return JavaValue(std::make_shared<JavaObject>(kUriClass, std::make_unique<UriStandIn>(std::move(text))));
    };
    JavaClassRegistry::Register(kUriClass, std::move(uri));
}

void RegisterActivity() {
    JavaClassStandIn activity;
    activity.construct = [](const std::vector<JavaValue>&) -> std::unique_ptr<JavaStandIn> {
        return std::make_unique<ActivityStandIn>();
    };
    JavaClassRegistry::Register(JavaObject::kActivityClass, std::move(activity));
}

}  // namespace

void RegisterEngineStandIns() {
    RegisterIntent();
    RegisterUri();
    RegisterActivity();
    RegisterQVSoundManagerStandIn();
}

}  // namespace engine
