/*
 * Cuts an outline into convex pieces, working on corner indices so that shared edges can be
 * matched exactly. Split cleans the outline, turns it counter-clockwise and keeps it whole if it
 * already fits; otherwise Triangulate clips ears and Merge rejoins neighbours while ConvexIndices
 * still agrees. The winding must be settled first, because the ear, triangle and convexity tests
 * read a positive Cross as a left turn.
 */
#include "engine/physics2d/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Drops repeated and collinear corners; a polygon that collapses gives fewer than three points.
std::vector<Vector2> Clean(const std::vector<Vector2>& in, float eps) {
    std::vector<Vector2> pts;
    for (Vector2 p : in) {
        if (pts.empty() || (p - pts.back()).sqrMagnitude() > eps * eps) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() <= eps * eps) pts.pop_back();
    bool removed = true;
    while (removed && pts.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Vector2 prev = pts[(i + pts.size() - 1) % pts.size()];
            Vector2 next = pts[(i + 1) % pts.size()];
            float scale = std::max((next - prev).magnitude(), eps);
            // Cross divided by the base length is the corner's distance from the line through its
            // neighbours, so this drops corners within eps of it. The scan then restarts, since
            // the neighbours have changed.
            if (std::fabs(Cross(prev, pts[i], next)) <= eps * scale) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
                break;
            }
        }
    }
    return pts;
}

// Expects a counter-clockwise triangle; a point on the border counts as inside and so blocks an
// ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Counter-clockwise triangles as index triples.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& pts) {
    std::vector<int> ring(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    int guard = static_cast<int>(pts.size() * pts.size()) + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            int a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
            if (Cross(pts[a], pts[b], pts[c]) <= 0) continue;  // reflex corner
            bool empty = true;
            for (int j : ring) {
                if (j == a || j == b || j == c) continue;
                if (InTriangle(pts[j], pts[a], pts[b], pts[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    // The last three corners are a triangle of their own unless they are flat or turned the wrong
    // way. A simple outline of 5 corners gives 3 triangles.
    if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) tris.push_back(ring);
    return tris;
}

// Tests each turn with a tolerance that grows with the squared span, so rounding does not fail a
// straight corner: a span of 100 allows -0.01. It looks at turns alone and relies on the outline
// not crossing itself.
bool ConvexIndices(const std::vector<int>& poly, const std::vector<Vector2>& pts) {
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = pts[poly[i]], b = pts[poly[(i + 1) % poly.size()]], c = pts[poly[(i + 2) % poly.size()]];
        if (Cross(a, b, c) < -1e-6f * std::max(1.0f, (c - a).sqrMagnitude())) return false;
    }
    return true;
}

// Joins two pieces along a shared edge (a→b in one, b→a in the other); empty when they share none.
std::vector<int> Merge(const std::vector<int>& p, const std::vector<int>& q) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        int a = p[i], b = p[(i + 1) % p.size()];
        for (std::size_t j = 0; j < q.size(); ++j) {
            if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
            std::vector<int> out;
            for (std::size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);  // b ... a
            for (std::size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);      // after a, before b
            return out;
        }
    }
    return {};
}

}  // namespace

// Shoelace sum: a unit square gives 1 counter-clockwise and -1 clockwise.
float ConvexDecomposition::SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool ConvexDecomposition::IsConvex(const std::vector<Vector2>& polygon) {
    if (polygon.size() < 3) return false;
    std::vector<int> idx(polygon.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    std::vector<Vector2> ccw = polygon;
    if (SignedArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
    return ConvexIndices(idx, ccw);
}

std::vector<std::vector<Vector2>> ConvexDecomposition::Split(const std::vector<Vector2>& polygon, int maxVertices) {
    maxVertices = std::max(3, maxVertices);
    float extent = 0;
    for (Vector2 p : polygon) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    // The tolerance follows the largest coordinate, as float spacing does: an extent of 200 gives
    // 0.002.
    std::vector<Vector2> pts = Clean(polygon, std::max(extent, 1.0f) * 1e-5f);
    if (pts.size() < 3 || std::fabs(SignedArea(pts)) < 1e-12f) return {};
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> pieces;
    std::vector<int> all(pts.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    if (static_cast<int>(pts.size()) <= maxVertices && ConvexIndices(all, pts)) {
        pieces.push_back(all);
    } else {
        pieces = Triangulate(pts);
        bool merged = true;
        // A merge restarts the search because the list has changed; the loop ends since each merge
        // leaves one piece fewer.
        while (merged) {
            merged = false;
            for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
                for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                    // The two shared corners would be counted twice: two triangles make 3 + 3 - 2
                    // = 4.
                    if (pieces[i].size() + pieces[j].size() - 2 > static_cast<std::size_t>(maxVertices)) continue;
                    std::vector<int> m = Merge(pieces[i], pieces[j]);
                    if (m.empty() || !ConvexIndices(m, pts)) continue;
                    pieces[i] = std::move(m);
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
        }
    }
    std::vector<std::vector<Vector2>> out;
    for (const auto& piece : pieces) {
        std::vector<Vector2> v;
        for (int i : piece) v.push_back(pts[i]);
        // Merging can line up corners that were not neighbours before, so the piece is cleaned
        // again and dropped if it collapses.
        out.push_back(Clean(v, std::max(extent, 1.0f) * 1e-5f));
        if (out.back().size() < 3) out.pop_back();
    }
    return out;
}

}  // namespace engine
