/*
 * Shows a word as a quiz answer and dresses it by its place in the list. The base takes the datum
 * first, then index picks the head picture and the colour, while the word itself comes from the
 * datum. The tint from SetColor goes to btnImg and is separate from the position colours given to
 * colorObjs. The animation calls go on to EntryTween.
 */
#include "games/english/quiz/EnGameAnswerListItem.h"

#include "ui/tween/ZinTweenBase.h"
#include <memory>

#include "core/assets/AssetsManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/english/common/EntryTween.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<EnGameAnswerListItem, ZinListItem>([](engine::TypeBuilder<EnGameAnswerListItem>& type) {
        type.Field("img", &EnGameAnswerListItem::img);
        type.Field("btnImg", &EnGameAnswerListItem::btnImg);
        type.Field("right", &EnGameAnswerListItem::right);
        type.Field("wrong", &EnGameAnswerListItem::wrong);
        type.Field("normal", &EnGameAnswerListItem::normal);
        type.Field("colors", &EnGameAnswerListItem::colors);
        type.Field("head", &EnGameAnswerListItem::head);
        type.Field("name", &EnGameAnswerListItem::name);
        type.Field("tw", &EnGameAnswerListItem::tw);
        type.Field("content", &EnGameAnswerListItem::content);
        type.Field("colorObjs", &EnGameAnswerListItem::colorObjs);
    });
}  // namespace

void EnGameAnswerListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    const auto* word = std::any_cast<std::string>(&datum);
    if (!word) return;
    // A negative index would wrap to a huge number here, so index is also tested for its sign
    // wherever this value is used.
    const auto at = static_cast<std::size_t>(index);
    if (AutoIconSizeComponentOG* icon = img.Get()) {
        // Stays empty when the position has no entry in head, and is still handed over, so the
        // picture of another position isn't kept.
        std::shared_ptr<engine::Sprite> sprite;
        if (index >= 0 && at < head.size()) sprite = AssetsManager::inst().Load<engine::Sprite>(head[at]);
        icon->SetSprite(sprite);
    }
    Window::SetText(name.Get(), *word);
    // Only the colouring is skipped for a position without a colour; the word is already in place.
    // With four colours, index 3 takes the last one and index 4 leaves the graphics as they are.
    if (index < 0 || at >= colors.size()) return;
    for (const auto& graphic : colorObjs)
        if (engine::Graphic* g = graphic.Get()) g->SetColor(colors[at]);
}

// The caller chooses the colour. The picture quiz passes this item's right, wrong or normal, so
// each layout can have its own shades.
void EnGameAnswerListItem::SetColor(engine::Color color) {
    if (engine::Image* image = btnImg.Get()) image->SetColor(color);
}

// The picture quiz gives later positions longer delays, so the answers come in one after another.
void EnGameAnswerListItem::PlayTween(float delay) {
    EntryTween::Play(this, content.Get(), tw.Get(), delay);
}

void EnGameAnswerListItem::StopTween() {
    EntryTween::Stop(this, content.Get(), tw.Get());
}
