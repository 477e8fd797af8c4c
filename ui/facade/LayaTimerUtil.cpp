/*
 * Keeps one caller's timers in tables by kind and counts them down in Update. Each pass first
 * lists the serials of the timers it will handle, then looks every one up again before use and
 * after its callback, because a callback may add, replace or clear timers. Finished timers are
 * collected in delto_ and erased when the loop is over. Register gives every new or replaced timer
 * a fresh serial, which is how a pass tells it from the old one.
 */
#include "ui/facade/LayaTimerUtil.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LayaTimerUtil>();

// Outside the passes the result is -1, which matches no frame, so such a timer counts from the
// very next pass.
int BornFrame(bool passing) { return passing ? engine::Time::frameCount() : -1; }

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void LayaTimerUtil::once(int milsec, Action action) { Register(kOnce, milsec, std::move(action)); }
void LayaTimerUtil::once(int milsec, Action1 action, std::any param) {
    Register(kOnce, milsec, std::move(action), std::move(param));
}
void LayaTimerUtil::loop(int milsec, Action action) { Register(kLoop, milsec, std::move(action)); }
void LayaTimerUtil::loop(int milsec, Action1 action, std::any param) {
    Register(kLoop, milsec, std::move(action), std::move(param));
}
void LayaTimerUtil::onceFrame(int frame, Action action) { Register(kFrameOnce, frame, std::move(action)); }
void LayaTimerUtil::onceFrame(int frame, Action1 action, std::any param) {
    Register(kFrameOnce, frame, std::move(action), std::move(param));
}
void LayaTimerUtil::loopFrame(int frame, Action action) { Register(kFrameLoop, frame, std::move(action)); }
void LayaTimerUtil::loopFrame(int frame, Action1 action, std::any param) {
    Register(kFrameLoop, frame, std::move(action), std::move(param));
}

// Setting the same callback twice keeps one timer: once(500) followed by once(200) leaves a single
// entry with 200 ms to go.
void LayaTimerUtil::Register(Kind kind, int time, Action action) {
    if (!action) return;
    auto& table = plain_[kind];
    auto it = std::find_if(table.begin(), table.end(), [&](const Plain& p) { return p.action.SameAs(action); });
    if (it == table.end()) it = table.insert(table.end(), Plain{std::move(action)});
    // A new serial: a timer set during a pass counts from the next one.
    it->left = time;
    it->period = time;
    // A pass holding the old serial no longer finds this timer, so it neither resets nor erases
    // the new one.
    it->serial = nextSerial_++;
    it->bornFrame = BornFrame(passing_ > 0);
}

// Entries of the same callback are grouped under one WithParam, and each call adds an entry, so
// two calls with different parameters both fire.
void LayaTimerUtil::Register(Kind kind, int time, Action1 action, std::any param) {
    if (!action) return;
    auto& table = withParam_[kind];
    auto it = std::find_if(table.begin(), table.end(), [&](const WithParam& p) { return p.action.SameAs(action); });
    if (it == table.end()) it = table.insert(table.end(), WithParam{std::move(action)});
    it->items.push_back(Item{time, time, std::move(param), nextSerial_++, BornFrame(passing_ > 0)});
}

void LayaTimerUtil::clear() {
    for (auto& t : plain_) t.clear();
    for (auto& t : withParam_) t.clear();
}

int LayaTimerUtil::pendingCount() const {
    std::size_t n = 0;
    for (const auto& t : plain_) n += t.size();
    for (const auto& t : withParam_)
        for (const auto& p : t) n += p.items.size();
    return static_cast<int>(n);
}

bool LayaTimerUtil::IsPending(const Action& action) const {
    for (const auto& t : plain_)
        for (const auto& p : t)
            if (p.action.SameAs(action)) return true;
    return false;
}

bool LayaTimerUtil::IsPending(const Action1& action) const {
    for (const auto& t : withParam_)
        for (const auto& p : t)
            if (p.action.SameAs(action) && !p.items.empty()) return true;
    return false;
}

void LayaTimerUtil::Update() {
    // The fraction is cut off in each frame: at 60 frames a second 16 ms are counted, so a 500 ms
    // timer needs 32 frames, about 533 ms. Frames under 1 ms count as 0.
    int elapsed = static_cast<int>(engine::Time::deltaTime() * 1000.0f);
    // The counter is static, so a callback that sets a timer for another caller also marks it as
    // born in this frame.
    ++passing_;
    PassPlain(kOnce, elapsed);
    PassWithParam(kOnce, elapsed);
    PassPlain(kLoop, elapsed);
    PassWithParam(kLoop, elapsed);
    PassPlain(kFrameOnce, 1);
    PassWithParam(kFrameOnce, 1);
    PassPlain(kFrameLoop, 1);
    PassWithParam(kFrameLoop, 1);
    --passing_;
}

// Returns null once the timer was cleared or set again. The pointer is good only until the table
// next changes.
LayaTimerUtil::Plain* LayaTimerUtil::FindPlain(Kind kind, std::uint64_t serial) {
    for (auto& p : plain_[kind])
        if (p.serial == serial) return &p;
    return nullptr;
}

// Gives the owner as an index into the table; like the returned pointer, it must not be used after
// a callback has run.
LayaTimerUtil::Item* LayaTimerUtil::FindItem(Kind kind, std::uint64_t serial, std::size_t* owner) {
    auto& table = withParam_[kind];
    for (std::size_t i = 0; i < table.size(); ++i)
        for (auto& item : table[i].items)
            if (item.serial == serial) {
                if (owner) *owner = i;
                return &item;
            }
    return nullptr;
}

void LayaTimerUtil::PassPlain(Kind kind, int elapsed) {
    auto& table = plain_[kind];
    if (table.empty()) return;
    bool isLoop = kind == kLoop || kind == kFrameLoop;
    keys_.clear();
    delto_.clear();
    int frame = engine::Time::frameCount();
    // Without this check a once callback that sets a one-frame timer would see it fire in a later
    // pass of the same frame.
    for (const auto& p : table)
        if (p.bornFrame != frame) keys_.push_back(p.serial);
    for (std::uint64_t serial : keys_) {
        Plain* p = FindPlain(kind, serial);
        if (!p) continue;  // cleared or set again during this pass
        // With 40 ms left and 16 ms a frame, the values are 24, 8 and -8, so the timer fires in
        // the third frame.
        int left = p->left - elapsed;
        if (left > 0) {
            p->left = left;
            continue;
        }
        // A timer whose owner is dead is dropped at its due time without a call, even a loop.
        if (!p->action.alive()) {
            delto_.push_back(serial);
            continue;
        }
        Action call = p->action;  // the table may change under the call
        call();
        // Looked up again because the call may have grown the table and moved its entries, leaving
        // p dangling.
        p = FindPlain(kind, serial);
        if (!p) continue;  // cleared, or registered afresh by the call (the new timer stays)
        if (isLoop) {
            p->left = p->period;
        } else {
            // Erased only after the loop, so IsPending still returns true for a once timer inside
            // its own call.
            delto_.push_back(serial);
        }
    }
    // Matching by serial spares a timer that fired in this pass and was then set again by a later
    // callback.
    if (!delto_.empty())
        std::erase_if(table, [this](const Plain& p) { return Contains(delto_, p.serial); });
}

void LayaTimerUtil::PassWithParam(Kind kind, int elapsed) {
    auto& table = withParam_[kind];
    if (table.empty()) return;
    bool isLoop = kind == kLoop || kind == kFrameLoop;
    keys_.clear();
    delto_.clear();
    int frame = engine::Time::frameCount();
    for (const auto& p : table)
        for (const auto& item : p.items)
            if (item.bornFrame != frame) keys_.push_back(item.serial);
    for (std::uint64_t serial : keys_) {
        std::size_t owner = 0;
        Item* item = FindItem(kind, serial, &owner);
        if (!item) continue;
        int left = item->left - elapsed;
        if (left > 0) {
            item->left = left;
            continue;
        }
        if (!table[owner].action.alive()) {
            delto_.push_back(serial);
            continue;
        }
        // Both the callback and its parameter are copied, as the call may clear the table or add
        // entries that move the stored ones.
        Action1 call = table[owner].action;
        std::any param = item->param;
        call(param);
        item = FindItem(kind, serial, nullptr);
        if (!item) continue;
        if (isLoop) {
            item->left = item->period;
        } else {
            delto_.push_back(serial);
        }
    }
    if (delto_.empty()) return;
    for (auto& p : table) std::erase_if(p.items, [this](const Item& i) { return Contains(delto_, i.serial); });
    // Drops callbacks whose last entry has gone, so the table does not fill up with empty groups.
    std::erase_if(table, [](const WithParam& p) { return p.items.empty(); });
}
