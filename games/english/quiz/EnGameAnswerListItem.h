#pragma once
// A written answer of the picture quiz: the word on a button tinted by SetColor, with the head picture and
// the colours of its list position (both lists set in the layout).

#include <any>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class ZinTweenBase;

class EnGameAnswerListItem : public ZinListItem {
    ENGINE_COMPONENT(EnGameAnswerListItem)

public:
    engine::Ref<AutoIconSizeComponentOG> img;
    engine::Ref<engine::Image> btnImg;
    engine::Color right = engine::Color::white();
    engine::Color wrong = engine::Color::white();
    engine::Color normal = engine::Color::white();
    // One per list position, given to every graphic of colorObjs.
    std::vector<engine::Color> colors;
    // Sprite paths, one per list position.
    std::vector<std::string> head;
    engine::Ref<engine::Text> name;
    engine::Ref<ZinTweenBase> tw;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<engine::Graphic>> colorObjs;

    // Shows a std::string datum; any other only goes to the base.
    void SetData(const std::any& datum) override;
    void SetColor(engine::Color color);
    void PlayTween(float delay);
    void StopTween();
};
