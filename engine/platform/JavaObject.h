#pragma once
// A handle to a platform (Java) object, made by class name, whose methods are called by name.
// On the desktop the object is a registered stand-in; an unknown class or method is logged and
// answers none, so the app's phone-only code runs unchanged. Every call goes into the StandInRecord.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaStandIn.h"
#include "engine/platform/JavaValue.h"

namespace engine {

class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";

    // Null (logged) when no stand-in exists for the class or it refuses the arguments.
    static std::shared_ptr<JavaObject> New(std::string_view className, std::vector<JavaValue> args = {});
    static JavaValue CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> args = {});
    static JavaValue GetStatic(std::string_view className, std::string_view field);
    // The app's current activity, from which intents are started.
    static std::shared_ptr<JavaObject> CurrentActivity();

    JavaObject(std::string className, std::unique_ptr<JavaStandIn> standIn);

    JavaValue Call(std::string_view method, std::vector<JavaValue> args = {});
    const std::string& className() const { return className_; }

    // The desktop stand-in behind the handle, for the stand-ins themselves and tests.
    template <typename T>
    T* standIn() const {
        return dynamic_cast<T*>(standIn_.get());
    }

private:
    std::string className_;
    std::unique_ptr<JavaStandIn> standIn_;
};

}  // namespace engine
