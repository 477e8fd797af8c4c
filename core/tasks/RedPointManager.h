#pragma once
// The red-dot badges of buttons. Badges form a tree from the RedPoint table; a parent follows its children:
// showing a badge lights every ancestor, hiding one turns off each ancestor whose children are now all off.
// A parent cannot be set directly. States live in memory only; after Init every badge is off. Each badge
// whose state is set raises "OnRedPointChange" on EventBroader with a RedPointData, child first.

#include <memory>
#include <string_view>
#include <vector>

#include "core/data/OrderedDict.h"
#include "core/entry/SingerObject.h"
#include "core/table/RedPoint.h"

class RedPointManager : public SingerObject<RedPointManager> {
public:
    static constexpr std::string_view OnRedPointChange = "OnRedPointChange";

    OrderedDict<int, bool> rps;
    OrderedDict<int, std::shared_ptr<RedPoint>> rptables;
    // Child ids in table order; a badge with an entry here is a parent node.
    OrderedDict<int, std::vector<int>> parentRps;

    // Takes the table's badges except those in filters, and switches every badge off.
    void Init(const std::vector<int>& filters = {});
    bool GetRedPointState(int type) const;
    bool isParentNode(int type) const;
    // isInnerSet is for the walk up the tree; from outside a parent badge is refused (logged).
    void SetRedPoint(int type, bool show, bool isInnerSet = false);
};
