/*
 * Draws a die index and counts, seat by seat, the failing rolls in a row. Reset has to size the
 * counts before the first roll; a seat outside them gets a plain draw.
 */
#include "games/board/ludo/LudoPityRule.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

void LudoPityRule::Reset(int seats) {
    noChessCtrlTimes.assign(static_cast<std::size_t>(std::max(0, seats)), 0);
}

int LudoPityRule::Roll(int seat, bool hasChessOnRoad, int maxDice) {
    int r = engine::Random::Range(0, maxDice);
    if (seat < 0 || seat >= static_cast<int>(noChessCtrlTimes.size())) {
        engine::LogError(engine::Concat("LudoPityRule: no count for seat ", seat, "; a plain roll"));
        return r;
    }
    int& count = noChessCtrlTimes[static_cast<std::size_t>(seat)];
    if (IsContinue(r) || hasChessOnRoad) {
        count = 0;
        return r;
    }
    ++count;
    // The count already includes this roll. With no index to force, a seat at the limit falls
    // through to the second draw.
    if (count >= maxNoChessSet && !continueDiceIdx.empty()) {
        r = continueDiceIdx.front();
        engine::LogError(engine::Concat("没有投到可执行色值次数为达到上限，直接设置", r));
        count = 0;
    } else if (count >= 2) {
        r = engine::Random::Range(0, maxDice);
        engine::LogError(engine::Concat("没有投到可执行色值，再次投掷,次数为:", count));
        // A second draw that fails too leaves the count alone, so one call adds at most 1.
        if (IsContinue(r)) count = 0;
    }
    return r;
}

bool LudoPityRule::IsContinue(int r) const {
    return std::find(continueDiceIdx.begin(), continueDiceIdx.end(), r) != continueDiceIdx.end();
}
