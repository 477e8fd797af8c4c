#pragma once
// Base of everything in the scene: game objects and components. Each object has a slot in a process-wide
// table with a generation, so weak handles (Ref<T>) can tell when it is gone.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return static_cast<int>(slot_); }
    // True from the moment Destroy was called.
    bool destroyed() const { return destroyed_; }

    // For listeners kept by events: reads false once this object is destroyed.
    std::function<bool()> MakeAliveCheck() const;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }
    // The live object in a slot, or null when the slot was freed, reused or its object destroyed.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

protected:
    Object();
    explicit Object(std::string name);

private:
    friend class Scene;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool destroyed_ = false;
    std::string name_;
};

}  // namespace engine
