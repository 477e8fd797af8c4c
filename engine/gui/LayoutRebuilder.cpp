/*
 * Queues layout roots and lays them out, repeating while the layouts themselves cause new marks.
 * MarkLayoutForRebuild climbs to the root that owns a change and adds it to the queue;
 * RebuildQueued drains the queue, calling Calculate and then Control for each axis. UpdateLayouts
 * first compares signatures of the tracked controllers to find changes nobody marked. All of it
 * shares one static State, with no locking, so calls belong on one thread.
 */
#include "engine/gui/LayoutRebuilder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/gui/LayoutInterfaces.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UIBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A controller's layout is looked at again when this changes: its size, its children's sizes and activity.
struct Tracked {
    Ref<UIBehaviour> controller;
    // Starts at 0, which a computed signature practically never equals, so a newly tracked
    // controller is marked in its first pass.
    std::uint64_t signature = 0;
};

struct State {
    // May hold duplicates, dead references and inactive objects; RebuildQueued filters them out.
    std::vector<Ref<RectTransform>> pending;
    std::vector<Tracked> tracked;
    // A counter and not a flag, so a forced rebuild started from inside a layout does not make
    // rebuilding() false too early.
    int rebuilding = 0;
    int lastFrame = -1;
    std::uint64_t lastChange = ~0ull;
};

State& S() {
    static State state;
    return state;
}

// Marks made while laying out are laid out in further rounds; a layout that keeps marking itself stops here.
constexpr int kMaxRounds = 8;

template <typename I>
bool HasEnabled(const GameObject* go) {
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

bool IsLayoutGroup(const GameObject* go) {
    return go && HasEnabled<ILayoutGroup>(go);
}

void Mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Compares the exact bits, so even the smallest size change alters the signature.
std::uint64_t Bits(float f) {
    std::uint32_t u;
    static_assert(sizeof(u) == sizeof(f));
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

// Covers the controller's own size and its direct children's identity, order, active flag and
// size. Positions are left out, so merely moving a child does not trigger a layout.
std::uint64_t SignatureOf(const UIBehaviour& controller) {
    std::uint64_t h = 1469598103934665603ull;
    auto* rt = dynamic_cast<const RectTransform*>(controller.transform());
    if (!rt) return h;
    Mix(h, Bits(rt->rect().width));
    Mix(h, Bits(rt->rect().height));
    for (const auto& child : controller.gameObject()->children()) {
        // The generation tells a new object in a reused slot from the one that was there before.
        Mix(h, (std::uint64_t(child->slot()) << 32) | child->generation());
        Mix(h, child->activeSelf() ? 1 : 2);
        if (auto* crt = dynamic_cast<const RectTransform*>(child->transform())) {
            Mix(h, Bits(crt->rect().width));
            Mix(h, Bits(crt->rect().height));
        }
    }
    return h;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent()) ++depth;
    return depth;
}

// Goes down only through enabled layout groups, children first, so a group adds up sizes already
// refreshed for this axis. Below an object that is not a group, nothing is asked.
void Calculate(RectTransform& rect, int axis) {
    GameObject* go = rect.gameObject();
    if (!go->activeInHierarchy()) return;
    if (IsLayoutGroup(go)) {
        for (const auto& child : go->children())
            if (auto* crt = dynamic_cast<RectTransform*>(child->transform())) Calculate(*crt, axis);
    }
    for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(c.get())) {
            if (axis == 0)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform& rect, int axis) {
    GameObject* go = rect.gameObject();
    if (!go->activeInHierarchy()) return;
    std::vector<ILayoutController*> selfControllers, others;
    for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* self = dynamic_cast<ILayoutSelfController*>(c.get()))
            selfControllers.push_back(self);
        else if (auto* controller = dynamic_cast<ILayoutController*>(c.get()))
            others.push_back(controller);
    }
    // Descent ends at the first object without an enabled controller; a layout further down is a
    // root of its own and needs its own mark.
    if (selfControllers.empty() && others.empty()) return;
    for (auto* list : {&selfControllers, &others})
        for (ILayoutController* c : *list) {
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    // Collected into a separate list, so the recursion does not iterate over the object's own
    // child list while controllers run.
    std::vector<RectTransform*> children;
    for (const auto& child : go->children())
        if (auto* crt = dynamic_cast<RectTransform*>(child->transform())) children.push_back(crt);
    for (RectTransform* child : children) Control(*child, axis);
}

// Widths are applied before heights are calculated, so an element whose height depends on its
// width, such as wrapped text, can read the final width.
void Rebuild(RectTransform& root) {
    auto& s = S();
    ++s.rebuilding;
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
    --s.rebuilding;
}

void RebuildQueued() {
    auto& s = S();
    for (int round = 0; round < kMaxRounds && !s.pending.empty(); ++round) {
        std::vector<RectTransform*> roots;
        for (const auto& ref : s.pending)
            if (RectTransform* rt = ref.Get(); rt && rt->gameObject()->activeInHierarchy()) roots.push_back(rt);
        // Emptied before the rebuilds, so that marks made during them collect here for the next
        // round.
        s.pending.clear();
        // Sorting by address only brings duplicates together for unique; the order that matters
        // comes from the depth sort below.
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        // Outer layouts first: an inner root's own rectangle may be set by the outer layout.
        std::stable_sort(roots.begin(), roots.end(),
                         [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
        for (RectTransform* root : roots) Rebuild(*root);
    }
    // Marks left after the last round are dropped, so a layout that keeps marking itself does not
    // carry over into the next call.
    s.pending.clear();
}

}  // namespace

bool LayoutRebuilder::rebuilding() {
    return S().rebuilding > 0;
}

// For a label in a row group inside a column group on a plain panel, the climb passes the row,
// stops at the panel and queues the column. A disabled group breaks the chain just as the panel
// does.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->inScene()) return;
    RectTransform* root = rect;
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        auto* prt = dynamic_cast<RectTransform*>(p);
        if (!prt || !IsLayoutGroup(prt->gameObject())) break;
        root = prt;
    }
    // No group above took it in, so the object is worth queuing only if it has an enabled
    // controller itself.
    if (root == rect && !HasEnabled<ILayoutController>(rect->gameObject())) return;
    S().pending.emplace_back(root);
}

// Also drains the whole queue, so unrelated layouts marked earlier are laid out by this call too.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    Rebuild(*rect);
    // Whatever the layout marked while it ran.
    RebuildQueued();
}

void LayoutRebuilder::UpdateLayouts() {
    auto& s = S();
    const int frame = Time::frameCount();
    if (s.pending.empty() && frame == s.lastFrame && Scene::changeCount() == s.lastChange) return;
    // Has to come first: the loop below uses each controller without a null check.
    std::erase_if(s.tracked, [](const Tracked& t) { return !t.controller; });
    for (const auto& t : s.tracked) {
        UIBehaviour* c = t.controller.Get();
        if (c->isActiveAndEnabled() && SignatureOf(*c) != t.signature)
            MarkLayoutForRebuild(dynamic_cast<RectTransform*>(c->transform()));
    }
    RebuildQueued();
    // Signatures are taken after the rebuild, so sizes the pass itself set do not count as changes
    // next time. The null check is needed here because controllers ran in between.
    for (auto& t : s.tracked)
        if (UIBehaviour* c = t.controller.Get(); c && c->isActiveAndEnabled()) t.signature = SignatureOf(*c);
    s.lastFrame = frame;
    // Read at the end, so scene changes made by the pass itself do not defeat the early return
    // above.
    s.lastChange = Scene::changeCount();
}

void LayoutRebuilder::Track(UIBehaviour* controller) {
    if (!controller) return;
    auto& tracked = S().tracked;
    // A second registration keeps the existing entry and its signature.
    for (const auto& t : tracked)
        if (t.controller.Get() == controller) return;
    tracked.push_back({controller, 0});
}

void LayoutRebuilder::Untrack(UIBehaviour* controller) {
    std::erase_if(S().tracked,
                  [controller](const Tracked& t) { return !t.controller || t.controller.Get() == controller; });
}

}  // namespace engine
