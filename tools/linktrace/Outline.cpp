/*
 * Turns the opaque pixels of a picture into a closed ring of edge points and reduces that ring to
 * a few well-spaced dots. TraceEdge grows the pixels, picks the largest connected shape and walks
 * its border; its result is what Dots expects. While Dots works, the dots are indices into the
 * edge in ascending order, and the helpers that simplify, thin out and fill up depend on that
 * order. Only at the end do they become centred coordinates with y up. Nothing is kept between
 * calls.
 */
#include "Outline.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace linktrace {
namespace {

// Alpha has to be above this value, so a pixel of exactly 96 counts as empty.
constexpr int kAlpha = 96;
// Separate parts closer than this are joined before tracing, so a picture's edge runs round all of it.
constexpr int kJoin = 6;

float Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance of p from the segment a-b.
float SegmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // The ends coincide, so there is no direction to project on and the division below would be by
    // zero.
    if (len2 == 0) return Distance(p, a);
    // Clamping keeps the nearest point on the segment. For a = (0,0), b = (10,0) and p = (15,0), t
    // is 1.5, cut to 1, and the distance is 5 and not 0.
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f);
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// Marks the point farthest from the chord and repeats on both halves. The ends are not marked
// here; the caller must do that. With no point between them worst stays at -1, which ends the
// recursion.
void Simplify(const std::vector<Point>& pts, std::size_t first, std::size_t last, float epsilon,
              std::vector<char>& keep) {
    float worst = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float d = SegmentDistance(pts[i], pts[first], pts[last]);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst > epsilon) {
        keep[at] = 1;
        Simplify(pts, first, at, epsilon, keep);
        Simplify(pts, at, last, epsilon, keep);
    }
}

// Closed-curve simplification: split at the point farthest from the first, keep what bends more than epsilon.
// The kept points' indices in the edge.
std::vector<std::size_t> Corners(const std::vector<Point>& edge, float epsilon) {
    const std::size_t n = edge.size();
    std::size_t far = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (Distance(edge[i], edge[0]) > Distance(edge[far], edge[0])) far = i;
    // The ring repeats the first point at its end so the second half has a chord back to the
    // start. The output loop leaves that copy out.
    std::vector<Point> ring(edge);
    ring.push_back(edge[0]);
    std::vector<char> keep(ring.size(), 0);
    keep[0] = keep[far] = 1;
    Simplify(ring, 0, far, epsilon, keep);
    Simplify(ring, far, ring.size() - 1, epsilon, keep);
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        if (keep[i]) out.push_back(i);
    return out;
}

// How much the outline loses without dot i: the area of the triangle with its neighbours.
float Weight(const std::vector<Point>& edge, const std::vector<std::size_t>& dots, std::size_t i) {
    // Adding the size before taking one away keeps the unsigned index from wrapping below zero for
    // the first dot.
    const Point a = edge[dots[(i + dots.size() - 1) % dots.size()]], b = edge[dots[i]],
                c = edge[dots[(i + 1) % dots.size()]];
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Compares all pairs, not just neighbours, so dots facing each other across a thin part count as
// close too. With fewer than two dots it returns the huge start value and leaves bi and bj as they
// were.
float Closest(const std::vector<Point>& edge, const std::vector<std::size_t>& dots, std::size_t& bi,
              std::size_t& bj) {
    float best = 1e9f;
    for (std::size_t i = 0; i < dots.size(); ++i)
        for (std::size_t j = i + 1; j < dots.size(); ++j)
            if (const float d = Distance(edge[dots[i]], edge[dots[j]]); d < best) {
                best = d;
                bi = i;
                bj = j;
            }
    return best;
}

// Drops the weaker of the closest pair until every two dots stand minSpacing apart.
void Spread(const std::vector<Point>& edge, std::vector<std::size_t>& dots, float minSpacing) {
    std::size_t bi = 0, bj = 0;
    // Stops at three dots even when they are still too close, since fewer would enclose no area.
    while (dots.size() > 3 && Closest(edge, dots, bi, bj) < minSpacing)
        dots.erase(dots.begin() +
                   static_cast<std::ptrdiff_t>(Weight(edge, dots, bi) <= Weight(edge, dots, bj) ? bi : bj));
}

// Adds the edge point halfway along the longest stretch between dots while it keeps the spacing.
void Fill(const std::vector<Point>& edge, std::vector<std::size_t>& dots, int minDots, float minSpacing) {
    while (static_cast<int>(dots.size()) < minDots) {
        std::size_t longest = 0, span = 0;
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const std::size_t a = dots[i], b = dots[(i + 1) % dots.size()];
            // Counts steps along the edge across its end: from 90 to 10 on an edge of 100 points
            // is (10 + 100 - 90) % 100 = 20, and the middle is then (90 + 10) % 100 = 0.
            const std::size_t len = (b + edge.size() - a) % edge.size();
            if (len > span) {
                span = len;
                longest = i;
            }
        }
        const std::size_t mid = (dots[longest] + span / 2) % edge.size();
        std::vector<std::size_t> more(dots);
        more.insert(more.begin() + static_cast<std::ptrdiff_t>(longest + 1), mid);
        // A middle found past the end of the edge has a small index, as the 0 in that example, so
        // it must be sorted to the front to keep the order.
        std::sort(more.begin(), more.end());
        std::size_t bi = 0, bj = 0;
        // The new dot is tried on a copy, so dots stays as it was when the spacing would be
        // broken.
        if (Closest(edge, more, bi, bj) < minSpacing) return;
        dots = std::move(more);
    }
}

}  // namespace

std::vector<Point> Outline::TraceEdge(const sheetpack::Image& image) {
    const int w = image.width, h = image.height;
    std::vector<char> solid(static_cast<std::size_t>(w) * h, 0);
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.At(x, y)[3] > kAlpha)
                for (int dy = -kJoin; dy <= kJoin; ++dy)
                    for (int dx = -kJoin; dx <= kJoin; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // Each solid pixel is grown to a disc, so the traced edge can lie up to
                        // six pixels outside the picture's own.
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h && dx * dx + dy * dy <= kJoin * kJoin)
                            solid[at(nx, ny)] = 1;
                    }
    // The largest shape.
    std::vector<int> label(solid.size(), 0);
    int best = 0, bestSize = 0, next = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!solid[at(x, y)] || label[at(x, y)]) continue;
            ++next;
            int size = 0;
            std::queue<std::pair<int, int>> q;
            q.push({x, y});
            label[at(x, y)] = next;
            while (!q.empty()) {
                auto [cx, cy] = q.front();
                q.pop();
                ++size;
                const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& d : nb) {
                    const int nx = cx + d[0], ny = cy + d[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    if (solid[at(nx, ny)] && !label[at(nx, ny)]) {
                        // Labelled when queued and not when taken out, so no pixel is queued twice
                        // and size is a true count. Labels start at 1 because 0 means not visited.
                        label[at(nx, ny)] = next;
                        q.push({nx, ny});
                    }
                }
            }
            // On equal sizes the shape met first in the row scan stays.
            if (size > bestSize) {
                bestSize = size;
                best = next;
            }
        }
    if (!best) return {};
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && label[at(x, y)] == best; };
    // Moore-neighbour tracing from the topmost, leftmost pixel.
    int sx = -1, sy = -1;
    for (int y = 0; y < h && sx < 0; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y)) {
                sx = x;
                sy = y;
                break;
            }
    // Clockwise on the screen, starting at the left. The start pixel has nothing of its shape
    // above it or to its left, so a search from there begins outside.
    static const int dirs[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    std::vector<Point> edge;
    int cx = sx, cy = sy, from = 0;
    const std::size_t limit = static_cast<std::size_t>(w) * h * 4;
    do {
        edge.push_back({static_cast<float>(cx), static_cast<float>(cy)});
        int k = 0;
        for (; k < 8; ++k) {
            const int d = (from + k) % 8;
            if (inside(cx + dirs[d][0], cy + dirs[d][1])) {
                cx += dirs[d][0];
                cy += dirs[d][1];
                // The next search begins two directions back from the move just made, so the walk
                // hugs the outside. After a step right (4) it looks up (2) first.
                from = (d + 6) % 8;
                break;
            }
        }
        if (k == 8) break;  // a single pixel
    } while ((cx != sx || cy != sy) && edge.size() < limit);
    return edge;
}

std::vector<Point> Outline::Dots(const std::vector<Point>& edge, int width, int height, const OutlineRules& rules) {
    if (edge.size() < 3) return {};
    std::vector<std::size_t> kept;
    // The finest simplification that fits the most dots once spread; too few corners get points between.
    for (float epsilon = 1; epsilon <= 200; epsilon += 1) {
        // Every try starts again from the whole edge, so dots dropped at one epsilon do not limit
        // the next.
        kept = Corners(edge, epsilon);
        Spread(edge, kept, rules.minSpacing);
        if (static_cast<int>(kept.size()) <= rules.maxDots) break;
    }
    Fill(edge, kept, rules.minDots, rules.minSpacing);
    // Also reached when no epsilon brought the count low enough or the spacing stopped Fill too
    // early.
    if (static_cast<int>(kept.size()) < rules.minDots || static_cast<int>(kept.size()) > rules.maxDots) return {};
    std::vector<Point> dots;
    for (std::size_t i : kept) dots.push_back(edge[i]);
    for (Point& p : dots) {
        // The half moves from a pixel's corner to its centre. In a 100 by 100 picture pixel (0,0)
        // becomes (-49.5, 49.5), rounded away from zero to (-50, 50).
        p.x = std::round(p.x + 0.5f - width / 2.0f);
        p.y = std::round(height / 2.0f - p.y - 0.5f);
    }
    // Clockwise with y up: a negative signed area.
    float area = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Point a = dots[i], b = dots[(i + 1) % dots.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area > 0) std::reverse(dots.begin(), dots.end());
    // Among equally high dots the leftmost wins, because a larger x counts as less.
    const auto top = std::max_element(dots.begin(), dots.end(), [](Point a, Point b) {
        return a.y < b.y || (a.y == b.y && a.x > b.x);
    });
    // Rotating changes where the ring starts but not its direction, so it has to follow the
    // reversal.
    std::rotate(dots.begin(), top, dots.end());
    return dots;
}

}  // namespace linktrace
