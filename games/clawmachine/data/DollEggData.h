#pragma once
// One egg as the claw machine uses it: the "table/DollEgg" row with its group list read from `group`.

#include <memory>
#include <string>
#include <vector>

#include "core/table/DollEgg.h"
#include "games/clawmachine/rules/RateInt.h"

struct DollEggData {
    int id = 0;
    std::string name;
    std::string path;  // resource path of the egg's scene template
    std::string desc;
    std::string group;               // JSON text of the group list
    std::vector<RateInt> groupRate;  // parsed from `group`, running sums filled

    static DollEggData FromRow(const DollEgg& row) { return {row.id, row.name, row.path, row.desc, row.group, {}}; }
};
