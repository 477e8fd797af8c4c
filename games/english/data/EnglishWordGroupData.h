#pragma once
// One run of words of the same (type, small_type) in the word table, as EnglishWordMgr groups them.

#include <memory>
#include <vector>

#include "core/table/EnglishWords.h"

struct EnglishWordGroupData {
    int type = 0;
    int small_type = 0;
    int sort = 0;  // never set
    std::vector<std::shared_ptr<EnglishWords>> list;
};
