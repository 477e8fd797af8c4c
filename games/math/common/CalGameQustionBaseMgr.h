#pragma once
// The base of the math question generators: questions made one at a time on demand, kept in order for the
// run, and the shared ways of building answer choices. Each game derives one generator and makes its
// questions in addNewQuesion; every draw comes from engine::Random.
//
//   mgr.Reset(CalGameModeType::Extrain, CalGameHardType::Easy);
//   CalGameDataPtr q = mgr.GetAns(0);   // made now; GetAns(0) again gives the same question

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/KvZone.h"
#include "core/utils/UtilsCollections.h"
#include "games/math/common/CalGameData.h"

class CalGameQustionBaseMgr {
public:
    virtual ~CalGameQustionBaseMgr() = default;

    // The questions made so far in this run, in order.
    std::vector<CalGameDataPtr> ans;
    CalGameModeType mode = CalGameModeType::Extrain;
    CalGameHardType hardType = CalGameHardType::VeryEasy;
    // How many answer buttons the view builds.
    int answerCount = 4;
    // Scratch list of candidate wrong answers.
    std::vector<std::string> ansTemp;

    // Stores both, empties ans and lets the game load its difficulty settings (DoReset).
    void Reset(CalGameModeType mode, CalGameHardType hard);
    // Question index of this run, made (with those before it) when not made yet; none for a negative index
    // or when the game could not make one.
    CalGameDataPtr GetAns(int index);

    virtual void ClearDatas();
    // Every question handed out since the last return goes back to the pool.
    virtual void ReturnDatasToPool();
    // Loads the difficulty's settings and returns the pooled questions.
    virtual void DoReset();
    // Appends one question to ans.
    virtual void addNewQuesion() = 0;

    // The right answer's text and answerCount - 1 wrong ones near it or spread over its digits, shuffled.
    std::vector<std::string> getAnswer(int rightAnswer, int answerCount);
    // answerCount consecutive numbers in ascending order from a start drawn so that they hold rightAnswer;
    // without negatives a start of 0 or less becomes 0 (hasZero) or 1.
    static std::vector<std::string> getAnswerNear(int rightAnswer, int answerCount, bool hasFuShu, bool hasZero);
    // Shuffles the list in place and returns it.
    template <typename L>
    static L& getRandomFromArray(L& list) {
        return UtilsCollections::getRandomFromArray(list);
    }

    // Position of text in list; -1 when absent.
    static int IndexOf(const std::vector<std::string>& list, std::string_view text);
    // A whole number of the zone, both ends included.
    static int RandomIn(const KvZone& zone);
    // The index of the first running total above a draw between 0 and the last total; a draw equal to the
    // last total takes the last index. 0 for an empty list.
    static int DrawByTotals(std::span<const float> totals);

protected:
    // A question from the pool, remembered for ReturnDatasToPool.
    CalGameDataPtr TakeData();
    // The settings row of the difficulty: Master and values outside the enumeration have none, which is
    // logged (with the game's name) and gives the Hard row.
    int HardIndex(std::string_view game) const;

private:
    std::vector<CalGameDataPtr> handedOut_;
};
