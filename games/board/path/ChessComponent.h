#pragma once
// A piece of the race boards (and the mark of tic-tac-toe): walks a list of cells one glide a cell with a step
// sound, jumps in one straight glide, glides to a local position, and draws its entry of a skin group. Every
// glide lasts distance / 100 x moveSpeed seconds; destinations of walks and jumps are the cell plus offset, in
// the piece's parent space. Pauses between steps run as routines on the piece itself.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
class CircleOutline;
class ZinTweenPos;
struct ChessSkinData;
struct ChessSkinGroupData;

using ChessCells = std::vector<engine::Ref<engine::Transform>>;

class ChessComponent : public engine::Component {
    ENGINE_COMPONENT(ChessComponent)

public:
    engine::Event<ChessComponent*> OnMoveEnd;
    // A jump ended without a custom end action.
    engine::Event<ChessComponent*> OnJumpEnd;
    engine::Event<ChessComponent*> OnMoveStep;
    // Raised by FixedPos when asked, as the glide starts.
    engine::Event<ChessComponent*> OnFixedPos;

    // Seconds per 100 units.
    float moveSpeed = 0.5f;
    // The piece's entry in a skin group.
    int index = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<CircleOutline> outline;
    engine::Ref<ZinTweenPos> tw;
    // Carried; nothing reads it.
    bool isLookAtTarget = false;
    // Pause between two steps of a walk, seconds; 0 or less for none.
    float moveSpace = 0.0f;
    engine::Vector3 offset;
    bool hasMove_Se = true;
    std::string step_Se = "se/step";

    // The tween when missing, the outline among the children when missing.
    virtual void init();
    void Stop();
    void SetOffset(float x, float y, float z) { offset = {x, y, z}; }
    // Walks the cells in order; OnMoveEnd at once for none.
    void Move(const ChessCells& cells);
    // One straight glide to the cell; onEnd, or OnJumpEnd without one.
    void Jump(engine::Transform* cell, std::function<void()> onEnd = {});
    // Glides to a local position without an end action; OnFixedPos at once when needCall.
    void FixedPos(engine::Vector3 localPos, bool needCall);
    // Draws entry index of the group; nothing for a missing entry.
    virtual void SetSkin(const ChessSkinGroupData& group);
    // The glide's end point for a cell: the cell in the parent's space, plus offset.
    engine::Vector3 TargetOf(const engine::Transform* cell) const;
    // Seconds a glide from the current place to target lasts.
    float GlideSeconds(engine::Vector3 target) const;

    void Awake() override;

protected:
    virtual void OnSetIcon(const ChessSkinData& entry) {}

private:
    void Step();
    void Glide(engine::Vector3 target, std::function<void()> onEnd);

    ChessCells path_;
    std::size_t next_ = 0;
};
