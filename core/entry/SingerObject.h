#pragma once
// Base of the app's plain-class singletons: inst() creates T with its parameterless constructor on first use
// and keeps it for the rest of the process.
//
//   class MoneyManager : public SingerObject<MoneyManager> { ... };
//   MoneyManager::inst().AddMoney(10, MoneyManager::Money1);

#include <memory>

#include "core/entry/SingletonRegistry.h"

template <typename T>
class SingerObject {
public:
    static T& inst() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            SingletonRegistry::Track([] { Slot().reset(); });
        }
        return *slot;
    }

protected:
    SingerObject() = default;
    ~SingerObject() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
