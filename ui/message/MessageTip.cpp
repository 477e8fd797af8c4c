#include "ui/message/MessageTip.h"

#include <algorithm>
#include <limits>

#include "core/pools/GameObjectPoolManager.h"
#include "core/timers/CutDown.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/message/MessageBox.h"

namespace {

const bool kRegistered = engine::RegisterComponent<MessageTip>([](auto& type) {
    type.Field("cutDown", &MessageTip::cutDown);
    type.Field("txt", &MessageTip::txt);
});

// Room kept between the tip, the boxes and the screen's edges.
constexpr float kGap = 16.0f;

// A rectangle in the local space of one of its ancestors, without its own scale (so a box growing in its
// opening animation reads at its full size).
engine::Rect RectIn(const engine::RectTransform& ancestor, const engine::RectTransform& rect) {
    const engine::Vector3 pivot = ancestor.InverseTransformPoint(rect.position());
    const engine::Rect r = rect.rect();
    return {pivot.x + r.x, pivot.y + r.y, r.width, r.height};
}

// The bottom edge for a tip that must leave the span [bottom, top] of the boxes: above them when it fits,
// else below them, else at the top of the screen (over the boxes' top edge, away from their buttons).
float Room(const engine::Rect& tip, float bottom, float top, const engine::Rect& screen) {
    if (top + kGap + tip.height <= screen.yMax() - kGap) return top + kGap;
    if (bottom - kGap - tip.height >= screen.yMin() + kGap) return bottom - kGap - tip.height;
    return screen.yMax() - kGap - tip.height;
}

}  // namespace

void MessageTip::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) home_ = rect->anchoredPosition();
    if (!cutDown) cutDown = GetComponent<CutDown>();
    if (CutDown* down = cutDown.Get()) down->OnTimeEnd.Add(this, [this](CutDown*) { Hide(); });
}

void MessageTip::ShowMessageTip(const std::string& content, float seconds) {
    UtilsOrielUI::SetText(txt.Get(), content);
    gameObject()->SetActive(true);
    Place();
    if (CutDown* down = cutDown.Get()) {
        down->StartCutDown(seconds, false);
    } else {
        engine::LogError("MessageTip: the tip layout has no cutDown");
    }
}

void MessageTip::Hide() {
    if (CutDown* down = cutDown.Get()) down->Stop();
    if (GameObjectPoolManager* pool = GameObjectPoolManager::inst()) {
        pool->ReturnGameObjectPool(gameObject(), "messageTip");
    } else {
        gameObject()->SetActive(false);
    }
}

void MessageTip::LateUpdate() {
    Place();
}

void MessageTip::Place() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    auto* layer = rect ? dynamic_cast<engine::RectTransform*>(transform()->parent()) : nullptr;
    if (!layer) return;
    // Where the tip is at its own place (it may stand elsewhere now); it is moved once, when it must.
    engine::Rect tip = RectIn(*layer, *rect);
    tip.x += home_.x - rect->anchoredPosition().x;
    tip.y += home_.y - rect->anchoredPosition().y;
    // The span the open boxes cover, from the lowest bottom to the highest top.
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    bool covered = false, boxOnTop = false;
    const int order = transform()->GetSiblingIndex();
    for (const auto& child : layer->gameObject()->children()) {
        auto* box = child->activeInHierarchy() ? child->GetComponent<MessageBox>() : nullptr;
        engine::RectTransform* panel = box ? box->panel.Get() : nullptr;
        if (!panel) continue;
        boxOnTop = boxOnTop || child->transform()->GetSiblingIndex() > order;
        // A box opened in this frame is laid out before the frame is drawn; its size is needed now.
        if (auto* boxRect = dynamic_cast<engine::RectTransform*>(child->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(boxRect);
        const engine::Rect p = RectIn(*layer, *panel);
        bottom = std::min(bottom, p.yMin());
        top = std::max(top, p.yMax());
        covered = covered || (p.xMax() + kGap > tip.xMin() && p.xMin() - kGap < tip.xMax());
    }
    // Above the boxes' dimmed backdrop, so a notice given while a question is open reads.
    if (boxOnTop) transform()->SetAsLastSibling();
    engine::Vector2 target = home_;
    if (covered && tip.yMin() < top + kGap && tip.yMax() > bottom - kGap)
        target.y += Room(tip, bottom, top, layer->rect()) - tip.yMin();
    if (!(rect->anchoredPosition() == target)) rect->SetAnchoredPosition(target);
}
