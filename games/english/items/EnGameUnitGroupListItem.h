#pragma once
// A listen group of letters in the group choice: its first and last letter, its saved stars of all it can
// give, and "A-E" as its name. A group of fewer than two letters shows none of these.

#include <any>

#include "engine/scene/Ref.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Text;
}
class AutoIconSizeComponentOG;
class ZinTweenBase;
struct EnglishUnitDataGroup;

class EnGameUnitGroupListItem : public ZinListItem {
    ENGINE_COMPONENT(EnGameUnitGroupListItem)

public:
    engine::Ref<AutoIconSizeComponentOG> img1;
    engine::Ref<AutoIconSizeComponentOG> img2;
    int star = 0;
    int starAll = 0;
    engine::Ref<engine::GameObject> goStar;
    bool hasStar = false;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<ZinTweenBase> tw;
    engine::Ref<engine::GameObject> content;

    // Takes an EnglishUnitDataGroup; any other datum leaves the item as it was.
    void SetData(const std::any& datum) override;
    void SetData(const EnglishUnitDataGroup& group);
    void PlayTween(float delay);
    void StopTween();
};
