/*
 * Runs a list of timed phases by loading each one into a single driven tween and waiting for that
 * tween's end handler. Play enters at phase 0, PlayPhase sets the tween's range and starts it, and
 * NextPhase raises the events and moves on, so control passes back and forth between these two
 * until the list ends. kind_ records the type of the tween in tw and selects the phase list, so
 * the two must change together. passFrame_ and restartPending_ hold back a looping pass that took
 * no time.
 */
#include "ui/tween/ZinTweenQueue.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

using engine::Vector3;

namespace engine {

// Phases in layouts: {"time": 0.3, "val": 1.2}, with a [x, y, z] or colour value for the other lists.
template <typename P>
struct PhaseTraits {
    // A missing key leaves the value already in out, so {"val": 2} keeps the default time of 0.
    // The Read call stands left of && so that a bad time does not keep val from being read and
    // reported too.
    static bool Read(const nlohmann::json& j, P& out, LayoutContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expected a phase {\"time\": seconds, \"val\": value}");
            return false;
        }
        bool ok = true;
        if (auto it = j.find("time"); it != j.end()) ok = PropertyTraits<float>::Read(*it, out.time, ctx) && ok;
        if (auto it = j.find("val"); it != j.end())
            ok = PropertyTraits<decltype(out.val)>::Read(*it, out.val, ctx) && ok;
        return ok;
    }
    static nlohmann::json Write(const P& p) {
        return {{"time", p.time}, {"val", PropertyTraits<decltype(p.val)>::Write(p.val)}};
    }
    // Phases hold only plain values and no references to other objects, so the clone map has
    // nothing to redirect.
    static void Copy(const P& src, P& dst, const CloneMap&) { dst = src; }
};

// These specializations must come before the registration below, which uses the phase lists as
// fields.
template <>
struct PropertyTraits<ZinTweenQueue::FloatPhase> : PhaseTraits<ZinTweenQueue::FloatPhase> {};
template <>
struct PropertyTraits<ZinTweenQueue::VectorPhase> : PhaseTraits<ZinTweenQueue::VectorPhase> {};
template <>
struct PropertyTraits<ZinTweenQueue::ColorPhase> : PhaseTraits<ZinTweenQueue::ColorPhase> {};

}  // namespace engine

namespace {
const bool kRegistered = engine::RegisterComponent<ZinTweenQueue>([](engine::TypeBuilder<ZinTweenQueue>& type) {
    type.Field("scale", &ZinTweenQueue::scale);
    type.Field("pos", &ZinTweenQueue::pos);
    type.Field("number", &ZinTweenQueue::number);
    type.Field("alpha", &ZinTweenQueue::alpha);
    type.Field("color", &ZinTweenQueue::color);
    type.Field("rot", &ZinTweenQueue::rot);
    type.Field("autoPlay", &ZinTweenQueue::autoPlay);
    type.Field("autoPlayEnabled", &ZinTweenQueue::autoPlayEnabled);
    type.Field("loop", &ZinTweenQueue::loop);
    type.Field("floats", &ZinTweenQueue::floats);
    type.Field("vectors", &ZinTweenQueue::vectors);
    type.Field("colors", &ZinTweenQueue::colors);
});
}  // namespace

// Returns the cached tween while its reference is live; otherwise it searches the slots again and
// sets tw and kind_ as a pair. The casts in PlayPhase rely on that pair.
ZinTweenBase* ZinTweenQueue::Driven() {
    if (ZinTweenBase* live = tw.Get()) return live;
    kind_ = Kind::None;
    if (ZinTweenScale* s = scale.Get()) {
        tw = s, kind_ = Kind::Scale;
    } else if (ZinTweenPos* p = pos.Get()) {
        tw = p, kind_ = Kind::Pos;
    } else if (ZinTweenRot* r = rot.Get()) {
        tw = r, kind_ = Kind::Rot;
    } else if (ZinTweenNumber* n = number.Get()) {
        // An opacity tween may also sit in the number slot. It is marked Alpha so that its phases
        // start from curValue() and not from curNumber.
        tw = n, kind_ = dynamic_cast<ZinTweenAlpha*>(n) ? Kind::Alpha : Kind::Number;
    } else if (ZinTweenAlpha* a = alpha.Get()) {
        tw = a, kind_ = Kind::Alpha;
    } else if (ZinTweenColor* c = color.Get()) {
        tw = c, kind_ = Kind::Color;
    }
    // The queue starts this tween itself, phase by phase, so the tween's own automatic start is
    // turned off.
    if (ZinTweenBase* t = tw.Get()) t->autoPlay = false;
    return tw.Get();
}

void ZinTweenQueue::Awake() { Driven(); }

void ZinTweenQueue::Start() {
    // With autoPlayEnabled set, OnEnable already starts the queue, and starting here as well would
    // begin the first pass twice.
    if (autoPlay && !autoPlayEnabled) Play();
}

void ZinTweenQueue::OnEnable() {
    if (autoPlayEnabled) Play();
}

void ZinTweenQueue::Update() {
    if (!restartPending_) return;
    restartPending_ = false;
    passFrame_ = engine::Time::frameCount();
    PlayPhase(0);
}

void ZinTweenQueue::Play() {
    // Drops a waiting loop restart, which would otherwise make the next Update begin the pass
    // again.
    restartPending_ = false;
    passFrame_ = engine::Time::frameCount();
    PlayPhase(0);
}

void ZinTweenQueue::Stop() {
    restartPending_ = false;
    if (ZinTweenBase* t = tw.Get()) {
        // The handlers go first, so that stopping the tween cannot lead into NextPhase.
        t->OnEnd.Clear();
        t->Stop();
    }
}

int ZinTweenQueue::PhaseCount() const {
    switch (kind_) {
        case Kind::Scale:
        case Kind::Pos:
        case Kind::Rot: return static_cast<int>(vectors.size());
        case Kind::Number:
        case Kind::Alpha: return static_cast<int>(floats.size());
        case Kind::Color: return static_cast<int>(colors.size());
        case Kind::None: return 0;
    }
    return 0;
}

void ZinTweenQueue::PlayPhase(int i) {
    curIdx = i;
    ZinTweenBase* t = Driven();
    // With no tween or an empty list nothing is played and neither event is raised.
    if (!t || i < 0 || i >= PhaseCount()) return;
    const auto idx = static_cast<std::size_t>(i);
    float time = 0.0f;
    switch (kind_) {
        case Kind::Scale: {
            auto* s = static_cast<ZinTweenScale*>(t);
            time = vectors[idx].time;
            // A timed phase starts from the current state. A 0 s phase sets both ends to its
            // target, so the ResetToFrom below lands on it: with val 1.2, from and to are both
            // 1.2.
            s->from = time != 0.0f ? s->transform()->localScale() : vectors[idx].val;
            s->to = vectors[idx].val;
            break;
        }
        case Kind::Pos: {
            auto* p = static_cast<ZinTweenPos*>(t);
            time = vectors[idx].time;
            const bool world = p->spaceType == ZinTweenBase::SpaceType::World;
            const Vector3 now = world ? p->transform()->position() : p->transform()->localPosition();
            p->from = time != 0.0f ? now : vectors[idx].val;
            p->to = vectors[idx].val;
            break;
        }
        case Kind::Rot: {
            auto* r = static_cast<ZinTweenRot*>(t);
            time = vectors[idx].time;
            Vector3 start = vectors[idx].val;
            if (time != 0.0f) {
                if (i > 0) {
                    // Later phases start from the previous target, because angles read back from a
                    // transform can be different numbers for the same rotation. A phase to 350
                    // followed by one to 370 thus turns 20 degrees forward.
                    start = vectors[idx - 1].val;
                } else {
                    const bool world = r->spaceType == ZinTweenBase::SpaceType::World;
                    start = world ? r->transform()->eulerAngles() : r->transform()->localEulerAngles();
                }
            }
            r->from = start;
            r->to = vectors[idx].val;
            break;
        }
        case Kind::Number:
        case Kind::Alpha: {
            auto* n = static_cast<ZinTweenNumber*>(t);
            time = floats[idx].time;
            const float now = kind_ == Kind::Alpha ? n->curValue() : n->curNumber;
            n->from = time != 0.0f ? now : floats[idx].val;
            n->to = floats[idx].val;
            break;
        }
        case Kind::Color: {
            auto* c = static_cast<ZinTweenColor*>(t);
            time = colors[idx].time;
            c->from = time != 0.0f ? c->curColor : colors[idx].val;
            c->to = colors[idx].val;
            break;
        }
        case Kind::None: return;
    }
    if (time == 0.0f) {
        t->ResetToFrom();
        // This calls back into PlayPhase, so a run of 0 s phases is worked through within one
        // call, nested one level deeper for each phase.
        NextPhase();
        return;
    }
    t->duration = time;
    // The handler holds a reference and not a bare this, so it does nothing if the queue is gone
    // when the tween ends.
    engine::Ref<ZinTweenQueue> self(this);
    t->OnEnd = [self](ZinTweenBase*) {
        if (ZinTweenQueue* q = self.Get()) q->NextPhase();
    };
    t->Play();
}

void ZinTweenQueue::NextPhase() {
    OnPlayPhaseEnd(curIdx);
    // With three phases, the end of phase 2 makes curIdx 3, which is not below the count, so the
    // pass is over.
    ++curIdx;
    const int count = PhaseCount();
    if (curIdx < count) {
        PlayPhase(curIdx);
        return;
    }
    OnPlayEnd();
    if (!loop || count == 0) return;
    if (passFrame_ == engine::Time::frameCount()) {
        // A whole pass in one frame (every phase 0 s): the next pass waits for the next frame.
        restartPending_ = true;
        return;
    }
    passFrame_ = engine::Time::frameCount();
    // A pass that began in an earlier frame loops at once, without waiting for Update.
    PlayPhase(0);
}
