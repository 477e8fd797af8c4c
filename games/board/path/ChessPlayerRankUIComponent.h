#pragma once
// A seat badge's finishing-rank label: ShowRank(i) writes the localised title i (0 is the first place) and
// keeps it in the current language; an index outside the titles hides the label.

#include <any>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class ChessPlayerRankUIComponent : public engine::Component {
    ENGINE_COMPONENT(ChessPlayerRankUIComponent)

public:
    // Text keys, one a rank.
    std::vector<std::string> rankTitle;
    engine::Ref<engine::Text> txt;
    // -1 while hidden.
    int rank = -1;

    void ShowRank(int i);
    void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const std::any&);
    void Write();
};
