/*
 * Grows a random pile row by row and turns its total into a counting question. DoReset loads the
 * difficulty's size limits, MakePile draws heights within them, and addNewQuesion counts the
 * result and builds consecutive choices around that count. The target only tells MakePile when to
 * stop, so the right answer is the counted total and not the target.
 */
#include "games/math/cube/CalCubeMgr.h"

#include <algorithm>
#include <string>

#include "engine/base/Random.h"

const std::array<KvZone, 4> CalCubeMgr::countZones{KvZone(2, 6), KvZone(6, 15), KvZone(12, 25), KvZone(20, 36)};

void CalCubeMgr::DoReset() {
    ReturnDatasToPool();
    const int row = HardIndex("CalCubeMgr");
    cZone = countZones[static_cast<std::size_t>(row)];
    lr = lrs[static_cast<std::size_t>(row)];
    answerCount = mode == CalGameModeType::Double ? anwserCounts2[static_cast<std::size_t>(row)]
                                                  : anwserCounts[static_cast<std::size_t>(row)];
}

// On Easy with target 12, a first row of 4, 3, 2 and a last draw of 0 has 9 cubes, past the least
// of 6, so the pile ends there below its target.
CalCubeMgr::Pile CalCubeMgr::MakePile() const {
    auto draw = [](int lo, int hi) { return engine::Random::Range(lo, hi + 1); };
    const int target = RandomIn(cZone);
    const int least = cZone.Min();
    int lo = lr.x;
    int hi = lr.y;
    int cols = lr.y;
    int sum = 0;
    int rows = 0;
    Pile pile;
    std::vector<int> prev;
    for (;;) {
        std::vector<int> row;
        bool finished = false;
        for (int j = 0; j < cols; ++j) {
            if (hi <= 0) {
                finished = true;
                break;
            }
            const bool last = j + 1 >= cols;
            int h = draw(lo, hi);
            if (h == 0 && !last) {
                if (j > 0) {
                    // A gap in the middle ends the row, and every later row is as narrow.
                    cols = j;
                    break;
                }
                while (h == 0) h = draw(lo, hi);
            } else if (h == 0) {
                if (sum >= least) {
                    row.push_back(0);
                    finished = true;
                    break;
                }
                // Too few cubes so far, so the last column takes the tallest height allowed
                // instead of ending the pile.
                h = hi;
            }
            row.push_back(h);
            // The next column is never taller than this one nor than the one in front of it.
            hi = h;
            if (j + 1 < static_cast<int>(prev.size())) hi = std::min(hi, prev[static_cast<std::size_t>(j + 1)]);
            lo = std::max(hi - 4, 0);
            sum += h;
        }
        if (!row.empty()) {
            prev = row;
            hi = row.front();
            pile.push_back(std::move(row));
            ++rows;
        }
        // The target is tested between rows only, so a row can carry the total past it.
        if (finished || rows >= lr.w || sum >= target || pile.empty()) break;
        lo = std::max(hi - 4, 0);
    }
    return pile;
}

int CalCubeMgr::Total(const Pile& pile) {
    int sum = 0;
    for (const auto& row : pile)
        for (int h : row) sum += h;
    return sum;
}

void CalCubeMgr::addNewQuesion() {
    CalGameDataPtr q = TakeData();
    Pile pile = MakePile();
    // Counted before the pile is moved into ext.
    const int sum = Total(pile);
    q->hard = hardType;
    // A pooled question keeps its old content, so the title is emptied.
    q->askTitle.clear();
    q->answers = getAnswerNear(sum, answerCount, false, false);
    q->rightIndex = IndexOf(q->answers, std::to_string(sum));
    q->ext = std::move(pile);
    ans.push_back(std::move(q));
}
