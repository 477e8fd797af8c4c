#pragma once
// Shows one text in every UI text below its object (a title drawn twice for an outline look, and the like).

#include <string>
#include <vector>

#include "engine/gui/Text.h"
#include "engine/scene/Component.h"

class ZinTextOG : public engine::Component {
    ENGINE_COMPONENT(ZinTextOG)

public:
    // Filled on first use when empty (inactive texts included).
    std::vector<engine::Ref<engine::Text>> txts;

    void SetTxt(const std::string& str);
};
