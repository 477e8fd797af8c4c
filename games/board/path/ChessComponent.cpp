/*
 * Moves a piece across the board and dresses it in a skin. Move stores a path and Step walks it,
 * one glide per cell with an optional pause between, until OnMoveEnd is raised. Jump and FixedPos
 * use the same Glide for a single trip. path_ and next_ hold the walk, which a new Move or Jump
 * replaces.
 */
#include "games/board/path/ChessComponent.h"

#include "core/audio/SoundManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "games/board/skins/ChessSkinGroupData.h"
#include "ui/effects/CircleOutline.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessComponent>([](engine::TypeBuilder<ChessComponent>& type) {
    type.Field("moveSpeed", &ChessComponent::moveSpeed);
    type.Field("index", &ChessComponent::index);
    type.Field("icon", &ChessComponent::icon);
    type.Field("outline", &ChessComponent::outline);
    type.Field("tw", &ChessComponent::tw);
    type.Field("isLookAtTarget", &ChessComponent::isLookAtTarget);
    type.Field("moveSpace", &ChessComponent::moveSpace);
    type.Field("offset", &ChessComponent::offset);
    type.Field("hasMove_Se", &ChessComponent::hasMove_Se);
    type.Field("step_Se", &ChessComponent::step_Se);
});

// Both arguments are taken by value, so the coroutine owns them while it waits.
engine::Routine PauseThen(float seconds, std::function<void()> then) {
    co_await engine::WaitSeconds{seconds};
    then();
}
}  // namespace

void ChessComponent::Awake() {
    init();
}

// Fills only references that are still empty, so it can run before each action and leaves those
// set in the layout alone.
void ChessComponent::init() {
    if (!tw) tw = gameObject()->GetComponent<ZinTweenPos>();
    if (!tw) tw = gameObject()->AddComponent<ZinTweenPos>();
    if (!outline) outline = gameObject()->GetComponentInChildren<CircleOutline>(true);
}

// Ends both the pause between steps and the glide; if either were left, the walk could go on.
void ChessComponent::Stop() {
    StopAllRoutines();
    init();
    if (ZinTweenPos* t = tw.Get()) t->Stop();
}

// A cell may have another parent than the piece, so its world position is converted into the
// piece's parent space. The offset is added afterwards, in local units.
engine::Vector3 ChessComponent::TargetOf(const engine::Transform* cell) const {
    const engine::Transform* parent = transform()->parent();
    const engine::Vector3 world = cell->position();
    return (parent ? parent->InverseTransformPoint(world) : world) + offset;
}

// moveSpeed is seconds per 100 units, so a larger value is slower: 250 units at 0.4 take 1 second.
float ChessComponent::GlideSeconds(engine::Vector3 target) const {
    return (target - transform()->localPosition()).magnitude() / 100.0f * moveSpeed;
}

void ChessComponent::Glide(engine::Vector3 target, std::function<void()> onEnd) {
    ZinTweenPos* t = tw.Get();
    if (!t) {
        transform()->SetLocalPosition(target);
        if (onEnd) onEnd();
        return;
    }
    t->spaceType = ZinTweenBase::SpaceType::Local;
    const float seconds = GlideSeconds(target);
    t->To(transform()->localPosition(), target, seconds, [onEnd = std::move(onEnd)](ZinTweenBase*) {
        if (onEnd) onEnd();
    });
}

void ChessComponent::Move(const ChessCells& cells) {
    StopAllRoutines();
    init();
    if (cells.empty()) {
        // An empty path still reports its end, so a listener waiting for the landing gets its
        // call.
        OnMoveEnd.Invoke(this);
        return;
    }
    path_ = cells;
    next_ = 0;
    Step();
}

void ChessComponent::Step() {
    const engine::Transform* cell = next_ < path_.size() ? path_[next_].Get() : nullptr;
    // Advanced before the glide, so its end callback already sees the next index: after the last
    // of 3 cells it finds 3 and ends the walk.
    ++next_;
    if (!cell) {
        // A cell gone from the board ends the walk where the piece stands.
        path_.clear();
        OnMoveEnd.Invoke(this);
        return;
    }
    engine::Ref<ChessComponent> self(this);
    Glide(TargetOf(cell), [self] {
        ChessComponent* c = self.Get();
        if (!c) return;
        c->OnMoveStep.Invoke(c);
        if (c->next_ >= c->path_.size()) {
            // Cleared before the event, because a listener may start a new Move whose path must
            // survive.
            c->path_.clear();
            c->OnMoveEnd.Invoke(c);
        } else if (c->moveSpace > 0.0f && c->gameObject()->activeInHierarchy()) {
            // The pause needs a routine on an active object; an inactive piece goes straight to
            // its next cell.
            c->StartRoutine(PauseThen(c->moveSpace, [self] {
                if (ChessComponent* again = self.Get()) again->Step();
            }));
        } else {
            c->Step();
        }
    });
    if (hasMove_Se && !step_Se.empty())
        if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(step_Se);
}

void ChessComponent::Jump(engine::Transform* cell, std::function<void()> onEnd) {
    StopAllRoutines();
    init();
    path_.clear();
    engine::Ref<ChessComponent> self(this);
    auto finish = [self, onEnd = std::move(onEnd)] {
        ChessComponent* c = self.Get();
        if (!c) return;
        // A given onEnd replaces OnJumpEnd instead of running beside it.
        if (onEnd)
            onEnd();
        else
            c->OnJumpEnd.Invoke(c);
    };
    if (!cell) {
        finish();
        return;
    }
    Glide(TargetOf(cell), std::move(finish));
}

void ChessComponent::FixedPos(engine::Vector3 localPos, bool needCall) {
    init();
    // No end callback is passed, so arrival raises nothing; OnFixedPos, if wanted, follows the
    // call to Glide directly.
    Glide(localPos, {});
    if (needCall) OnFixedPos.Invoke(this);
}

void ChessComponent::SetSkin(const ChessSkinGroupData& group) {
    // The seat index picks the skin entry; outside the list the piece keeps its look.
    if (index < 0 || static_cast<std::size_t>(index) >= group.list.size()) return;
    const ChessSkinData& entry = group.list[static_cast<std::size_t>(index)];
    // A piece skinned while still inactive has not run init yet; its outline must take the skin all the same.
    init();
    if (CircleOutline* o = outline.Get()) {
        o->SetEffectColor(entry.colorOutline);
        o->SetEffectDistance({entry.outLine, entry.outLine});
        o->SetEnabled(entry.outLine > 0.0f);
    }
    engine::Image* image = icon.Get();
    if (!image) return;
    image->SetColor(entry.color);
    image->SetSprite(entry.sp);
    image->transform()->SetLocalPosition({entry.offset.x, entry.offset.y, 0.0f});
    // Size and scale are set after this call, so they overwrite changes it makes to either.
    OnSetIcon(entry);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) rect->SetSizeDelta(entry.wh);
    image->transform()->SetLocalScale({static_cast<float>(entry.scale), 1.0f, 1.0f});
}
