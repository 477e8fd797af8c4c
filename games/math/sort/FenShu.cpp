#include "games/math/sort/FenShu.h"

#include <cstdint>

namespace {

// The value as q + r / m with a whole q and 0 <= r < m; the products of the comparison then stay below
// 2^62 for any int fields.
struct Split {
    std::int64_t q = 0;
    std::int64_t r = 0;
    std::int64_t m = 1;
};

Split SplitOf(const FenShu& n) {
    if (n.IsWhole()) return {n.num, 0, 1};
    std::int64_t m = n.fenmu;
    std::int64_t f = n.fenzi;
    if (m < 0) {
        m = -m;
        f = -f;
    }
    // Floor division, so the remainder is never negative.
    std::int64_t q = f / m;
    std::int64_t r = f % m;
    if (r < 0) {
        r += m;
        --q;
    }
    return {n.num + q, r, m};
}

int Sign(std::int64_t a, std::int64_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int FenShu::CompareTo(const FenShu& other) const {
    const Split a = SplitOf(*this);
    const Split b = SplitOf(other);
    if (a.q != b.q) return Sign(a.q, b.q);
    return Sign(a.r * b.m, b.r * a.m);
}

std::string FenShu::ToString() const {
    if (IsWhole()) return std::to_string(num);
    std::string frac = std::to_string(fenzi) + "/" + std::to_string(fenmu);
    return num == 0 ? frac : std::to_string(num) + " " + frac;
}
