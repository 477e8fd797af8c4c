/*
 * Shows a ludo piece and moves it into its base. init makes sure that a click and a flash exist
 * before Awake connects the click to OnClick. Filling a base slot ends in OnReFillCoreBuilder,
 * raised at once or when the jump lands.
 */
#include "games/board/ludo/LudoChessComponent.h"

#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/board/ludo/LudoCoreBulider.h"
#include "games/board/skins/ChessSkinData.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/window/Window.h"

namespace {
// Registers the type and three of its fields by name while statics are initialised.
const bool kRegistered =
    engine::RegisterComponent<LudoChessComponent, ChessComponent>([](engine::TypeBuilder<LudoChessComponent>& type) {
        type.Field("iconWhite", &LudoChessComponent::iconWhite);
        type.Field("btn", &LudoChessComponent::btn);
        type.Field("twAlpha", &LudoChessComponent::twAlpha);
    });

constexpr float kFlashSeconds = 1.0f;
}  // namespace

void LudoChessComponent::init() {
    ChessComponent::init();
    if (!btn) btn = gameObject()->GetComponent<ZinClickComponentOG>();
    if (!btn) btn = gameObject()->AddComponent<ZinClickComponentOG>();
    // A flash that is already linked or found on the picture keeps its own settings; only a newly
    // added one gets the values below.
    if (!twAlpha) {
        engine::GameObject* picture = icon ? icon->gameObject() : gameObject();
        twAlpha = picture->GetComponent<ZinTweenAlpha>();
        if (!twAlpha) {
            ZinTweenAlpha* flash = picture->AddComponent<ZinTweenAlpha>();
            flash->from = 1.0f;
            flash->to = 0.0f;
            flash->duration = kFlashSeconds;
            flash->playType = ZinTweenBase::PlayType::Pingpong;
            twAlpha = flash;
        }
    }
}

void LudoChessComponent::Awake() {
    ChessComponent::Awake();
    Window::SetOnClick(btn.Get(), [this] { OnClick.Invoke(this); });
}

void LudoChessComponent::FillCoreBuilder(LudoCoreBulider* base, bool tweened) {
    ResetState();
    coreBaseIdx = base ? base->FillChess(this) : -1;
    // With no base or no free slot the piece is shown without a flash, but it is not moved and no
    // event is raised.
    if (coreBaseIdx == -1) return;
    engine::Transform* slot = base->GetPos(coreBaseIdx);
    // The slot is copied because coreBaseIdx may be cleared before the jump lands.
    const int at = coreBaseIdx;
    if (tweened) {
        // The callback looks the piece up through a reference, so it does nothing if the piece no
        // longer exists by then.
        engine::Ref<LudoChessComponent> self(this);
        Jump(slot, [self, at] {
            if (LudoChessComponent* c = self.Get()) c->OnReFillCoreBuilder.Invoke(c, at, true);
        });
        return;
    }
    Stop();
    if (slot) transform()->SetLocalPosition(TargetOf(slot));
    // This event is raised before the call returns, unlike the tweened one, so a handler already
    // runs inside FillCoreBuilder.
    OnReFillCoreBuilder.Invoke(this, at, false);
}

void LudoChessComponent::ResetState() {
    gameObject()->SetActive(true);
    StopFlash();
}

void LudoChessComponent::ShowFlash() {
    if (ZinTweenAlpha* flash = twAlpha.Get()) {
        flash->ResetToFrom();
        flash->Play();
    }
}

void LudoChessComponent::StopFlash() {
    if (ZinTweenAlpha* flash = twAlpha.Get()) {
        // Stopping alone could leave the picture half faded, so the tween is also put back to its
        // starting value and direction.
        flash->Stop();
        flash->isRever = false;
        flash->ResetToFrom();
    }
}

// Hides the whole object; ResetState, and so FillCoreBuilder, shows it again.
void LudoChessComponent::ToFinalPoint() {
    gameObject()->SetActive(false);
}

void LudoChessComponent::OnSetIcon(const ChessSkinData& entry) {
    engine::Image* white = iconWhite.Get();
    if (!white) return;
    white->SetSprite(entry.sp);
    white->transform()->SetLocalPosition({entry.offset.x, entry.offset.y, 0.0f});
    // The size applies only to a rect transform; any other kind keeps its own.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(white->transform())) rect->SetSizeDelta(entry.wh);
    white->transform()->SetLocalScale({static_cast<float>(entry.scale), 1.0f, 1.0f});
}
