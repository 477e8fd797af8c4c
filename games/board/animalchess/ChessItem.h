#pragma once
// One animal-chess piece on the board: the back while face down, the animal with its name and rank on a
// face tinted by its side. It plays the flip (the piece narrows to nothing in 0.2 s with "se/open", turns
// face up and, 0.02 s later, widens again, then raises OnOpen) and glides to a cell, running the move-end
// action once there. Each display stops whatever it was playing.

#include <any>
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "games/board/animalchess/DouShouQiData.h"
#include "ui/lists/ListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ZinTweenPos;
class ZinTweenScale;

class ChessItem : public ListItem {
    ENGINE_COMPONENT(ChessItem)

public:
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr float kFlipPause = 0.02f;

    DouShouQiDataPtr dd;
    // Set in the layout.
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> forward;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::Image> forwardBg1;
    engine::Ref<engine::Image> forwardBg2;
    // The side tints, by side.
    std::vector<engine::Color> colors;
    std::vector<engine::Color> colors2;
    engine::Ref<engine::Image> aniIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<ZinTweenScale> cps;
    engine::Ref<ZinTweenPos> twPos;
    // After a flip's animation.
    engine::Event<ChessItem*> OnOpen;

    // The datum is a DouShouQiDataPtr.
    void OnDisplay(const std::any& datum) override;
    // Shows the piece as its record is now.
    void Fresh();
    void FreshName();
    void SetSelected(bool flag);
    void PlayOpen();
    // Glides to the world position; onEnd runs once when there.
    void MoveTo(engine::Vector3 world, std::function<void()> onEnd);

private:
    void StopAll();
    void ShowSide(bool faceUp);

    std::function<void()> moveEnd_;
    // Tells a flip's pending step from a later display's.
    int flipToken_ = 0;
};
