#pragma once
// The page viewer ("tavobookshowwindow", no orientation of its own: it follows the book): the page's
// picture flies from the tapped page to the middle and grows; closing shrinks it back onto the page and the
// window closes when it lands. Targets, sizes and durations are the tweens' own, set in the layout.

#include <memory>

#include "engine/base/Vector3.h"
#include "hub/book/TavoBookShowWindowAutoProduce.h"

namespace engine {
class Sprite;
}

class TavoBookShowWindow : public TavoBookShowWindowAutoProduce {
    ENGINE_COMPONENT(TavoBookShowWindow)

public:
    static TavoBookShowWindow* inst() { return Window::Inst<TavoBookShowWindow>(); }

    // The picture and the world position of the tapped page's picture.
    void SetDataAndShow(std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position);

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;

private:
    void Close();
};
