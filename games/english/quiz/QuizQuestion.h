#pragma once
// How a quiz question lays out its answers: the pool is shuffled in place, n = min(answerCount, pool size)
// answers are shown (the pool's first n), and the right one is swapped to a random position among them.
// A pool that lacks the right answer gets it added (logged), so a question always has one.
//
//   QuizQuestion q = QuizQuestion::Arrange(pool, unit, 4);   // pool[q.rightIdx] == unit

#include <algorithm>
#include <utility>
#include <vector>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

struct QuizQuestion {
    int rightIdx = 0;
    // Answers shown: the pool's first `count`.
    int count = 0;

    template <typename T>
    static QuizQuestion Arrange(std::vector<T>& pool, const T& right, int answerCount) {
        UtilsCollections::getRandomFromArray(pool);
        auto at = std::find(pool.begin(), pool.end(), right);
        if (at == pool.end()) {
            engine::LogError("QuizQuestion: the right answer is not in the pool; added");
            pool.push_back(right);
            at = pool.end() - 1;
        }
        const int p = static_cast<int>(at - pool.begin());
        QuizQuestion q;
        q.count = std::max(1, std::min(answerCount, static_cast<int>(pool.size())));
        q.rightIdx = engine::Random::Range(0, q.count);
        if (p != q.rightIdx) std::swap(pool[static_cast<std::size_t>(p)], pool[static_cast<std::size_t>(q.rightIdx)]);
        return q;
    }
};
