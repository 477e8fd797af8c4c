#pragma once
// A colour by time in 0..1, from keys joined linearly (before the first key its colour, after the last its
// colour; no keys is white). Layouts write it as a list of [time, colour] pairs:
//   "colorOverLifetime": [[0, "#ffffff"], [0.7, [1, 0.8, 0.2, 1]], [1, [1, 0.5, 0, 0]]]

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/PropertyTraits.h"

namespace engine {

struct GradientKey {
    float time = 0.0f;
    Color color = Color::white();
};

class Gradient {
public:
    Gradient() = default;
    // Keys are sorted by time.
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<GradientKey> keys_;
};

template <>
struct PropertyTraits<Gradient> {
    static bool Read(const nlohmann::json& j, Gradient& out, const LayoutContext& ctx);
    static nlohmann::json Write(const Gradient& g);
    static void Copy(const Gradient& src, Gradient& dst, const CloneMap&) { dst = src; }
};

}  // namespace engine
