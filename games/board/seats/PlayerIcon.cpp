/*
 * Drives the parts of a seat badge, skipping a head picture or background that is not set. Awake
 * makes sure there is something to tap and passes taps on with the badge itself as the argument,
 * so one handler can serve several badges. The setters for picture, name, marker and tint do not
 * depend on one another, while SetRotation keeps its last target in rot and starts the next turn
 * from there.
 */
#include "games/board/seats/PlayerIcon.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PlayerIcon>([](engine::TypeBuilder<PlayerIcon>& type) {
    type.Field("selected", &PlayerIcon::selected);
    type.Field("txtName", &PlayerIcon::txtName);
    type.Field("bg", &PlayerIcon::bg);
    type.Field("icon", &PlayerIcon::icon);
    type.Field("white", &PlayerIcon::white);
    type.Field("blue", &PlayerIcon::blue);
    type.Field("red", &PlayerIcon::red);
    type.Field("color3", &PlayerIcon::color3);
    type.Field("color4", &PlayerIcon::color4);
    type.Field("btn", &PlayerIcon::btn);
});
}  // namespace

void PlayerIcon::Awake() {
    if (!btn) btn = gameObject()->GetComponent<ZinClickComponentOG>();
    // Reached only when neither the layout nor the object supplies a click component, so the
    // handler below has one to attach to.
    if (!btn) btn = gameObject()->AddComponent<ZinClickComponentOG>();
    Window::SetOnClick(btn.Get(), [this] { OnButtonClick.Invoke(this); });
}

void PlayerIcon::SetSprite(std::shared_ptr<engine::Sprite> sp) {
    if (AutoIconSizeComponentOG* head = icon.Get()) head->SetSprite(std::move(sp));
}

void PlayerIcon::SetName(const std::string& n) {
    Window::SetText(txtName.Get(), n);
}

void PlayerIcon::BeSetSelected(bool flag) {
    Window::SetActive(selected.Get(), flag);
}

void PlayerIcon::SetGroup(int g) {
    engine::Image* image = bg.Get();
    if (!image) return;
    switch (g) {
        case -1:
            image->SetColor(white);
            break;
        case 0:
            image->SetColor(blue);
            break;
        case 1:
            image->SetColor(red);
            break;
        case 2:
            image->SetColor(color3);
            break;
        default:
            image->SetColor(color4);
            break;
    }
}

void PlayerIcon::SetRotation(int _rot, bool isTween) {
    // Worked out before rot is replaced, since the tween needs the old angle as its start. Going
    // from rot 1 to 2 turns from 90 to 180 degrees. Nothing is wrapped, so 3 to 0 is given as 270
    // to 0, and 3 to 4 as 270 to 360.
    const float from = static_cast<float>(rot) * 90.0f;
    rot = _rot;
    const float to = static_cast<float>(rot) * 90.0f;
    if (!isTween) {
        // A turn still running would keep writing its own angles over the one set below.
        if (ZinTweenRot* t = tw.Get()) t->Stop();
        transform()->SetLocalEulerAngles({0, 0, to});
        return;
    }
    // Made at the first animated turn and reused afterwards, so later turns do not add another
    // tween.
    if (!tw) tw = gameObject()->AddComponent<ZinTweenRot>();
    tw->RotateTo({0, 0, from}, {0, 0, to}, kTurnSeconds);
}
