#pragma once
// A burst of a particle system: count particles at time seconds into each loop of the system, repeated
// cycles times interval seconds apart. Layouts write {"time": 0, "count": 30, "cycles": 1, "interval": 0.1}
// or [time, count].

#include "engine/scene/PropertyTraits.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
};

template <>
struct PropertyTraits<ParticleBurst> {
    static bool Read(const nlohmann::json& j, ParticleBurst& out, const LayoutContext& ctx) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number_integer()) {
            out.time = j[0].get<float>();
            out.count = j[1].get<int>();
            return true;
        }
        if (!j.is_object()) {
            ctx.Error("expected a burst {time, count, cycles, interval} or [time, count]");
            return false;
        }
        if (j.contains("time")) PropertyTraits<float>::Read(j["time"], out.time, ctx);
        if (j.contains("count")) PropertyTraits<int>::Read(j["count"], out.count, ctx);
        if (j.contains("cycles")) PropertyTraits<int>::Read(j["cycles"], out.cycles, ctx);
        if (j.contains("interval")) PropertyTraits<float>::Read(j["interval"], out.interval, ctx);
        return true;
    }
    static nlohmann::json Write(const ParticleBurst& b) {
        return {{"time", b.time}, {"count", b.count}, {"cycles", b.cycles}, {"interval", b.interval}};
    }
    static void Copy(const ParticleBurst& src, ParticleBurst& dst, const CloneMap&) { dst = src; }
};

}  // namespace engine
