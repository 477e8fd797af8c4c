#include "Packer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace sheetpack {

namespace {

struct Segment {
    int x;
    int y;  // the lowest free row at this stretch (rows grow downwards)
    int w;
};

int Log2(int v) {
    int n = 0;
    while ((1 << n) < v) ++n;
    return n;
}

// The rows down to the lowest rectangle and `padding` free rows below it, as between neighbours (its edge colour
// bleeds into the first), rounded up to a multiple of four, the block height of compressed texture formats.
int UsedHeight(const std::vector<Size>& sizes, const std::vector<Placement>& places, int padding) {
    int bottom = 0;
    for (size_t i = 0; i < sizes.size(); ++i) bottom = std::max(bottom, places[i].y + sizes[i].h);
    return (bottom + padding + 3) / 4 * 4;
}

}  // namespace

bool Packer::TryPack(const std::vector<Size>& sizes, const std::vector<size_t>& order, int padding, int sheetW,
                     int sheetH, std::vector<Placement>& out) {
    // The far edges need no gap, so the usable box grows by one padding.
    const int boxW = sheetW + padding;
    const int boxH = sheetH + padding;
    std::vector<Segment> sky{{0, 0, boxW}};
    out.assign(sizes.size(), {});
    for (size_t index : order) {
        const int w = sizes[index].w + padding;
        const int h = sizes[index].h + padding;
        int bestTop = std::numeric_limits<int>::max(), bestX = 0;
        size_t bestSeg = sky.size();
        for (size_t i = 0; i < sky.size(); ++i) {
            const int x = sky[i].x;
            if (x + w > boxW) break;
            int top = 0;
            for (size_t j = i; j < sky.size() && sky[j].x < x + w; ++j) top = std::max(top, sky[j].y);
            if (top + h > boxH) continue;
            if (top + h < bestTop || (top + h == bestTop && x < bestX)) {
                bestTop = top + h;
                bestX = x;
                bestSeg = i;
            }
        }
        if (bestSeg == sky.size()) return false;
        const int y = bestTop - h;
        out[index] = {bestX, y};
        // Replace the covered stretch by one segment at the new height.
        std::vector<Segment> next;
        for (const Segment& s : sky) {
            const int end = s.x + s.w;
            if (end <= bestX || s.x >= bestX + w) {
                next.push_back(s);
                continue;
            }
            if (s.x < bestX) next.push_back({s.x, s.y, bestX - s.x});
            if (next.empty() || next.back().x + next.back().w <= bestX) next.push_back({bestX, bestTop, w});
            if (end > bestX + w) next.push_back({bestX + w, s.y, end - bestX - w});
        }
        // Merge neighbours at the same height.
        sky.clear();
        for (const Segment& s : next) {
            if (!sky.empty() && sky.back().y == s.y) {
                sky.back().w += s.w;
            } else {
                sky.push_back(s);
            }
        }
    }
    return true;
}

bool Packer::Pack(const std::vector<Size>& sizes, int padding, int maxSize, std::vector<Placement>& out, int& sheetW,
                  int& sheetH) {
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Tall first, then wide, then file order: a fixed order for a fixed input.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tie(sizes[b].h, sizes[b].w) < std::tie(sizes[a].h, sizes[a].w);
    });
    long long area = 0;
    int widest = 0, tallest = 0;
    for (const Size& s : sizes) {
        area += static_cast<long long>(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w);
        tallest = std::max(tallest, s.h);
    }
    struct Candidate {
        int w, h;
    };
    std::vector<Candidate> candidates;
    for (int w = 16; w <= maxSize; w *= 2) {
        for (int h = 16; h <= maxSize; h *= 2) {
            if (w < widest || h < tallest) continue;
            if (static_cast<long long>(w + padding) * (h + padding) < area) continue;
            candidates.push_back({w, h});
        }
    }
    // Smallest area first; among equals the squarer, then the wider one.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const long long areaA = static_cast<long long>(a.w) * a.h, areaB = static_cast<long long>(b.w) * b.h;
        if (areaA != areaB) return areaA < areaB;
        const int skewA = std::abs(Log2(a.w) - Log2(a.h)), skewB = std::abs(Log2(b.w) - Log2(b.h));
        if (skewA != skewB) return skewA < skewB;
        return a.w > b.w;
    });
    for (const Candidate& c : candidates) {
        if (TryPack(sizes, order, padding, c.w, c.h, out)) {
            sheetW = c.w;
            sheetH = std::min(c.h, UsedHeight(sizes, out, padding));
            return true;
        }
    }
    return false;
}

}  // namespace sheetpack
