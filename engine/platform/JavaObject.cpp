#include "engine/platform/JavaObject.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaClassRegistry.h"
#include "engine/platform/StandInRecord.h"

namespace engine {
namespace {

// Writes a call as its head and arguments: android.net.Uri.parse with the string a becomes
// android.net.Uri.parse("a").
std::string Describe(std::string_view head, const std::vector<JavaValue>& args) {
    std::string out(head);
    out += '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].ToDebugString();
    }
    out += ')';
    return out;
}

void Record(std::string call) { StandInRecord::Get().bridgeCalls.push_back(std::move(call)); }

}  // namespace

JavaObject::JavaObject(std::string className, std::unique_ptr<JavaStandIn> standIn)
    : className_(std::move(className)), standIn_(std::move(standIn)) {}

std::shared_ptr<JavaObject> JavaObject::New(std::string_view className, std::vector<JavaValue> args) {
    Record(Describe(Concat("new ", className), args));
    const JavaClassStandIn* cls = JavaClassRegistry::Find(className);
    if (!cls || !cls->construct) {
        LogWarning(Concat("AndroidBridge: no class ", className, " on this platform"));
        return nullptr;
    }
    std::unique_ptr<JavaStandIn> standIn = cls->construct(args);
    if (!standIn) {
        LogWarning(Concat("AndroidBridge: ", Describe(Concat("new ", className), args), " refused"));
        return nullptr;
    }
    return std::make_shared<JavaObject>(std::string(className), std::move(standIn));
}

JavaValue JavaObject::CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> args) {
    Record(Describe(Concat(className, ".", method), args));
    const JavaClassStandIn* cls = JavaClassRegistry::Find(className);
    if (cls && cls->callStatic) {
        if (auto result = cls->callStatic(method, args)) return *result;
    }
    LogWarning(Concat("AndroidBridge: no static method ", className, ".", method));
    return {};
}

// Field reads are not recorded, unlike calls.
JavaValue JavaObject::GetStatic(std::string_view className, std::string_view field) {
    const JavaClassStandIn* cls = JavaClassRegistry::Find(className);
    if (cls && cls->getStatic) {
        if (auto result = cls->getStatic(field)) return *result;
    }
    LogWarning(Concat("AndroidBridge: no static field ", className, ".", field));
    return {};
}

std::shared_ptr<JavaObject> JavaObject::CurrentActivity() {
    // Made once and kept for the whole run, even when null, so changing the registered activity
    // later has no effect. It bypasses New, so no construction is recorded.
    static std::shared_ptr<JavaObject> activity = [] {
        const JavaClassStandIn* cls = JavaClassRegistry::Find(kActivityClass);
        auto standIn = cls && cls->construct ? cls->construct({}) : nullptr;
        return standIn ? std::make_shared<JavaObject>(kActivityClass, std::move(standIn)) : nullptr;
    }();
    return activity;
}

JavaValue JavaObject::Call(std::string_view method, std::vector<JavaValue> args) {
    Record(Describe(Concat(className_, ".", method), args));
    if (auto result = standIn_->Call(*this, method, args)) return *result;
    LogWarning(Concat("AndroidBridge: no method ", method, " on ", className_));
    return {};
}

}  // namespace engine
