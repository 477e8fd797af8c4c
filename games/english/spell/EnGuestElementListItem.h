#pragma once
// One letter slot of word building: the right letter (upper case, or " " for a gap), the letter placed, the
// empty-slot marker while a letter slot is empty, and the tint before and after the check. A gap shows
// nothing and is always right.

#include <any>
#include <string>

#include "engine/base/Color.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class EnGuestElementListItem : public ZinListItem {
    ENGINE_COMPONENT(EnGuestElementListItem)

public:
    engine::Ref<engine::GameObject> noSetGo;
    engine::Ref<engine::Image> noSetImg;
    engine::Ref<engine::Text> txt;
    std::string right;
    bool isNull = false;
    engine::Color rightC = engine::Color::white();
    engine::Color errorC = engine::Color::white();
    engine::Color normalC = engine::Color::white();
    std::string set;

    // A std::string datum is the slot's right letter; anything else leaves it without one.
    void SetData(const std::any& datum) override;
    void ShowEmpty();
    void ShowLetter(const std::string& text);
    void SetColor(engine::Color color);
    bool IsRight() const { return set == right || isNull; }

    void Awake() override;
};
