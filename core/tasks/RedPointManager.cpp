/*
 * Init indexes the badge table by id and by parent, and SetRedPoint uses both indexes to store a
 * state, announce it and carry the change upward, one level per recursive call. GetRedPointState
 * answers false for an id that was never set.
 */
#include "core/tasks/RedPointManager.h"

#include <algorithm>

#include "core/events/EventBroader.h"
#include "core/tasks/RedPointData.h"
#include "engine/base/Log.h"

void RedPointManager::Init(const std::vector<int>& filters) {
    rptables.clear();
    parentRps.clear();
    for (const auto& row : RedPointList::inst().list) {
        // A filtered child is also missing from its parent's list, so it cannot keep the parent
        // lit; a parent left without children counts as a leaf and can be set directly.
        if (!row || std::find(filters.begin(), filters.end(), row->id) != filters.end()) continue;
        rptables[row->id] = row;
        if (row->parent > 0) parentRps[row->parent].push_back(row->id);
    }
    rps.clear();
}

bool RedPointManager::GetRedPointState(int type) const {
    return rps.get(type, false);
}

bool RedPointManager::isParentNode(int type) const {
    return parentRps.contains(type);
}

void RedPointManager::SetRedPoint(int type, bool show, bool isInnerSet) {
    if (isParentNode(type) && !isInnerSet) {
        engine::LogError("RedPointManager: 父节点红点不能直接设置");
        return;
    }
    rps[type] = show;

    int parent = 0;
    bool walkOn = false;
    if (auto row = rptables.get(type, nullptr); row && row->parent > 0) {
        parent = row->parent;
        if (show) {
            rps[parent] = true;
            walkOn = true;
        } else if (auto children = parentRps.find(parent); children != parentRps.end()) {
            bool anyShown = std::any_of(children->second.begin(), children->second.end(),
                                        [&](int child) { return GetRedPointState(child); });
            // With children 5 and 6 under 2, hiding 5 while 6 is on leaves 2 lit and ends the
            // walk.
            if (!anyShown) {
                rps[parent] = false;
                walkOn = true;
            }
        }
    }
    EventBroader::inst().BroadEvent(OnRedPointChange, RedPointData{type, show});
    if (walkOn) SetRedPoint(parent, show, true);
}
