#pragma once
// The words of one English word group as the English data lists them (its group list, or one group looked up
// by type and small type); the English side turns them into its units.

#include <memory>
#include <vector>

#include "core/table/EnglishWords.h"

class EnglishGroupWords {
public:
    int type = 0;
    int small_type = 0;
    int sort = 0;
    std::vector<std::shared_ptr<EnglishWords>> list;
};
