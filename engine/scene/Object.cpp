/*
 * Gives every object a slot in one shared table and lets weak handles look it up by slot and
 * generation. Construction claims a slot, destruction vacates it for reuse, and Resolve answers
 * null unless the generation still matches and the object is not marked destroyed.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Main-thread only, like the scene itself. Slot 0 is never used, so a zero handle is always null.
struct SlotTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot_];
    s.object = this;
    // Bumped on claim and on release: a slot's first occupant gets 1, its destructor leaves 2, the
    // next occupant gets 3, so a handle holding 1 matches neither.
    generation_ = ++s.generation;
}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    ++s.generation;  // handles to this object never match again
    t.free.push_back(slot_);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    if (s.generation != generation || !s.object || s.object->destroyed_) return nullptr;
    return s.object;
}

std::function<bool()> Object::MakeAliveCheck() const {
    std::uint32_t slot = slot_, generation = generation_;
    return [slot, generation] { return Resolve(slot, generation) != nullptr; };
}

}  // namespace engine
