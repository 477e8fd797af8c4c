/*
 * Shows one piece row from its record and plays its two animations. OnDisplay stores the record
 * and Fresh redraws everything from it, first stopping any flip or glide. PlayOpen chains
 * narrowing, a pause and widening through callbacks, each checked against flipToken_, while MoveTo
 * parks its end action in moveEnd_ until the glide arrives. StopAll cancels both by changing the
 * one and clearing the other.
 */
#include "games/board/animalchess/ChessItem.h"

#include <string>

#include "core/assets/SpriteDataMgr.h"
#include "core/audio/SoundManager.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "games/board/pacing/GameWindowPacer.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessItem, ListItem>([](engine::TypeBuilder<ChessItem>& type) {
    type.Field("back", &ChessItem::back);
    type.Field("forward", &ChessItem::forward);
    type.Field("selected", &ChessItem::selected);
    type.Field("forwardBg1", &ChessItem::forwardBg1);
    type.Field("forwardBg2", &ChessItem::forwardBg2);
    type.Field("colors", &ChessItem::colors);
    type.Field("colors2", &ChessItem::colors2);
    type.Field("aniIcon", &ChessItem::aniIcon);
    type.Field("txtName", &ChessItem::txtName);
    type.Field("txtStar", &ChessItem::txtStar);
    type.Field("cps", &ChessItem::cps);
    type.Field("twPos", &ChessItem::twPos);
});

engine::Color Tint(const std::vector<engine::Color>& tints, int side) {
    // The sign is tested before the cast, since -1 as a size would be huge. A side without a tint,
    // such as 2 in a list of two, gets white.
    if (side < 0 || static_cast<std::size_t>(side) >= tints.size()) return engine::Color::white();
    return tints[static_cast<std::size_t>(side)];
}
}  // namespace

void ChessItem::OnDisplay(const std::any& datum) {
    const auto* piece = std::any_cast<DouShouQiDataPtr>(&datum);
    if (!piece) engine::LogError("ChessItem: the datum is not an animal-chess piece");
    // A wrong datum leaves dd null, so the row is drawn like an empty cell.
    dd = piece ? *piece : nullptr;
    ListItem::OnDisplay(datum);
    Fresh();
}

void ChessItem::Fresh() {
    StopAll();
    // A flip stopped halfway leaves the row narrowed, so full size is restored here.
    transform()->SetLocalScale({1, 1, 1});
    SetSelected(false);
    // An empty cell's row keeps its place on the grid, showing nothing and letting taps through to the cell.
    if (auto* hit = gameObject()->GetComponent<engine::Image>()) hit->SetRaycastTarget(dd != nullptr);
    if (!dd) {
        Window::SetActive(back.Get(), false);
        Window::SetActive(forward.Get(), false);
        return;
    }
    if (dd->isDead) gameObject()->SetActive(false);
    ShowSide(!dd->isHide);
    if (engine::Image* bg = forwardBg1.Get()) bg->SetColor(Tint(colors, dd->group));
    if (engine::Image* bg = forwardBg2.Get()) bg->SetColor(Tint(colors2, dd->group));
    if (engine::Image* icon = aniIcon.Get())
        icon->SetSprite(SpriteDataMgr::inst().GetSprite("animalChess_" + std::to_string(dd->num)));
    Window::SetText(txtStar.Get(), dd->num);
    FreshName();
}

// Touches only the text, so calling it alone leaves a running flip or glide undisturbed, unlike
// Fresh. The rank indexes the animals table directly, hence the range check; out of range, the old
// name stays.
void ChessItem::FreshName() {
    if (!dd || dd->num < 0 || dd->num >= static_cast<int>(DouShouQiMgr::animals.size())) return;
    Window::SetText(txtName.Get(),
                    LanguageManager::inst().GetTxt(DouShouQiMgr::animals[static_cast<std::size_t>(dd->num)]));
}

void ChessItem::SetSelected(bool flag) {
    Window::SetActive(selected.Get(), flag);
}

void ChessItem::ShowSide(bool faceUp) {
    Window::SetActive(back.Get(), !faceUp);
    Window::SetActive(forward.Get(), faceUp);
}

void ChessItem::StopAll() {
    // Steps of a flip already under way hold the old number and give up when they next compare it.
    ++flipToken_;
    if (ZinTweenScale* flip = cps.Get()) flip->Stop(false);
    if (ZinTweenPos* glide = twPos.Get()) glide->Stop(false);
    // The end action of an interrupted glide is dropped, not run.
    moveEnd_ = nullptr;
}

void ChessItem::PlayOpen() {
    ZinTweenScale* flip = cps.Get();
    // A second call also outdates the first flip. Undisturbed, OnOpen follows after about 0.2 +
    // 0.02 + 0.2 = 0.42 s.
    const int token = ++flipToken_;
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/open");
    auto faceUp = [this, token] {
        if (token != flipToken_) return;
        ShowSide(true);
        GameWindowPacer::WaitToDo(
            this,
            [this, token] {
                if (token != flipToken_) return;
                // The tween is fetched again because it may have gone during the pause; OnOpen is
                // raised either way, so a listener waiting for it is not left hanging.
                if (ZinTweenScale* grow = cps.Get()) {
                    grow->Scale({0, 1, 1}, {1, 1, 1}, kFlipSeconds, [this, token](ZinTweenBase*) {
                        if (token == flipToken_) OnOpen.Invoke(this);
                    });
                } else {
                    OnOpen.Invoke(this);
                }
            },
            kFlipPause);
    };
    // Here OnOpen fires before PlayOpen returns, so listeners must be attached before the call.
    if (!flip) {
        engine::LogError("ChessItem: no flip tween; turning at once");
        ShowSide(true);
        OnOpen.Invoke(this);
        return;
    }
    flip->Scale({1, 1, 1}, {0, 1, 1}, kFlipSeconds, [faceUp](ZinTweenBase*) { faceUp(); });
}

void ChessItem::MoveTo(engine::Vector3 world, std::function<void()> onEnd) {
    // Replaces the action of a glide still running, which then never runs.
    moveEnd_ = std::move(onEnd);
    transform()->SetAsLastSibling();
    ZinTweenPos* glide = twPos.Get();
    auto arrive = [this] {
        // The action is taken out and the member cleared before it runs, so it may call MoveTo
        // again without its new action being wiped afterwards.
        std::function<void()> done = std::move(moveEnd_);
        moveEnd_ = nullptr;
        if (done) done();
    };
    if (!glide) {
        engine::LogError("ChessItem: no move tween; moving at once");
        transform()->SetPosition(world);
        arrive();
        return;
    }
    // Both end points below are world positions, so the tween has to work in world space.
    glide->spaceType = ZinTweenBase::SpaceType::World;
    glide->To(transform()->position(), world, glide->duration, [arrive](ZinTweenBase*) { arrive(); });
}
