/*
 * Describes a rectangle by a corner and a size, and answers containment, overlap and intersection
 * queries. The size may be negative, so the tests go through xMin, xMax, yMin and yMax, which sort
 * the two edges, rather than through the raw fields.
 */
#pragma once
// An axis-aligned rectangle; (x, y) is the bottom-left corner in y-up coordinates.

#include <algorithm>
#include <ostream>

#include "engine/base/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // The corners are not sorted: xmax below xmin gives a negative width.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 5 and width = -3 the edges are 2 and 5, so xMin is 2 while x stays 5.
    constexpr float xMin() const { return std::min(x, x + width); }
    constexpr float xMax() const { return std::max(x, x + width); }
    constexpr float yMin() const { return std::min(y, y + height); }
    constexpr float yMax() const { return std::max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Inclusive of the lower edges, exclusive of the upper ones.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons, so rectangles that merely touch do not overlap: for 0..2 and 2..4 the
    // test 2 < 2 fails.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the stored corner and size, not the area covered, so a flipped rectangle differs
    // from its upright twin.
    bool operator==(const Rect& o) const {
        return Vector2{x, y} == Vector2{o.x, o.y} && Vector2{width, height} == Vector2{o.width, o.height};
    }
};

// The part two rectangles share; empty (zero width or height) where they do not meet.
inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Raising the upper edge to at least the lower one keeps the size from going negative: spans
    // 0..2 and 5..7 give x0 = 5, x1 = 2 and so width 0 at x = 5.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ")";
}

}  // namespace engine
