#pragma once
// One call from the hub into a game or a service. The hub links neither, so app/ fills each slot with the
// owner's function (tests fill recording doubles). An unfilled slot logs "HubSlots: <name> skipped" the first
// time it is called (again after each Fill) and answers R{}.
//
//   HubSlots::AdsWrap::ShowBanner.Fill([] { AdsWrap::ShowBanner(); });
//   HubSlots::AdsWrap::ShowBanner();

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"

template <typename Signature>
class HubSlot;

template <typename R, typename... Args>
class HubSlot<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // Constant-initialised, so a slot is usable from any static initialiser.
    constexpr explicit HubSlot(std::string_view name) : name_(name) {}
    HubSlot(const HubSlot&) = delete;
    HubSlot& operator=(const HubSlot&) = delete;

    // An empty function empties the slot.
    void Fill(Function fn) {
        fn_ = fn ? std::make_shared<Function>(std::move(fn)) : nullptr;
        warned_ = false;
    }
    bool IsFilled() const { return fn_ != nullptr; }
    std::string_view name() const { return name_; }

    R operator()(Args... args) const {
        // A copy: the call may fill or empty the slot itself.
        std::shared_ptr<Function> fn = fn_;
        if (!fn) {
            if (!warned_) {
                warned_ = true;
                engine::Log(engine::Concat("HubSlots: ", name_, " skipped"));
            }
            if constexpr (!std::is_void_v<R>)
                return R{};
            else
                return;
        }
        return (*fn)(std::forward<Args>(args)...);
    }

private:
    std::string_view name_;
    std::shared_ptr<Function> fn_;
    mutable bool warned_ = false;
};
