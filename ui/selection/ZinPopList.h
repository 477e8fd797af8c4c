#pragma once
// Fills the drop-down list beside it from strings.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Dropdown;
}

class ZinPopList : public engine::Component {
    ENGINE_COMPONENT(ZinPopList)

public:
    engine::Ref<engine::Dropdown> dropDown;
    bool isInit = false;

    // Finds the drop-down once.
    void Init();
    // One option per string (none for a null list); a non-empty list selects startIndex and its item
    // text shows the first string. Nothing without a drop-down.
    void SetDatas(const std::vector<std::string>* list, int startIndex);
    void SetDatas(const std::vector<std::string>& list, int startIndex) { SetDatas(&list, startIndex); }
};
