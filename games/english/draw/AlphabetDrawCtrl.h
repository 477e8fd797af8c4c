#pragma once
// The tracing controller on the drawing area: judges the finger's drags against the unit's strokes (in the
// surface's local units) with StrokeJudge, moves the guide hand along the current stroke, puts a marker on
// each of its points and hides each one reached. The drawing surface sits on the same object before it and
// paints each event first; a failed stroke gets the last snapshot back (its ink wiped), a finished one is
// kept in a new snapshot. OnDrawSuccess follows the unit's last stroke.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "games/english/draw/StrokeJudge.h"

namespace engine {
class Image;
class Sprite;
class Texture;
}  // namespace engine
class ZinDrawImg;
class ZinPathMove;

class AlphabetDrawCtrl : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
    ENGINE_COMPONENT(AlphabetDrawCtrl)

public:
    static constexpr const char* DiamondPoolKey = "Alphabet_diamond";

    std::function<void()> OnDrawSuccess;
    engine::Ref<ZinDrawImg> drawImg;
    int defaultRadius = 40;
    engine::Color defaultColor{0, 0, 0, 1};
    // The surface's pixels after the last finished stroke.
    std::shared_ptr<engine::Texture> record;
    engine::Ref<engine::Image> backIcon;
    engine::Ref<engine::Image> fontIcon;
    engine::Ref<ZinPathMove> guideMove;
    engine::Ref<engine::GameObject> guide;
    engine::Ref<engine::GameObject> diamondSrc;
    engine::Ref<engine::Transform> diamondParent;
    std::vector<std::shared_ptr<engine::Sprite>> diamondSps;
    engine::Ref<engine::Transform> temp;
    StrokeJudge judge;
    std::vector<engine::Ref<engine::GameObject>> collecting;
    std::vector<engine::Ref<engine::GameObject>> diamonds;

    void Play(std::vector<std::vector<engine::Vector3>> paths, std::shared_ptr<engine::Sprite> back,
              std::shared_ptr<engine::Sprite> font);
    void ResetPath(std::vector<std::vector<engine::Vector3>> paths);
    // The surface cleared and snapshotted.
    void Clean();
    void ResetDrawPen();
    void SetStep(int idx);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    // The pointer in the surface's local units; the last point when it cannot be converted.
    StrokePoint PointerPoint(const engine::PointerEventData& eventData);
    void Apply(const StrokeJudge::Step& step, engine::PointerEventData* eventData);
    void Collect(int point);
    void Fail();
    void Succeed();
    void Snapshot();
    void Restore();
    void SetDrawing(bool on);

    StrokePoint last_;
    bool hasLast_ = false;
};
