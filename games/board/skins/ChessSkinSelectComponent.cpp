/*
 * Shows one skin group at a time and changes groups with two chained slides. Init wires the input
 * once; SetData only stores, so Show or FreshSkin has to follow before anything new is seen. Step
 * changes curIdx at once and slides the old group out, then SlideIn draws the new one and brings
 * it in; isPlaying covers both halves and holds off further steps. curIdx may run past the last
 * group, so the code that picks a group wraps it first.
 */
#include "games/board/skins/ChessSkinSelectComponent.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hub/controls/DragCheckerOG.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "ui/effects/CircleOutline.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/window/Window.h"

namespace {
// Registration is a side effect of initialising this constant. The strings name the fields for
// layouts, so a renamed string no longer matches layouts that use the old one.
const bool kRegistered =
    engine::RegisterComponent<ChessSkinSelectComponent>([](engine::TypeBuilder<ChessSkinSelectComponent>& type) {
        type.Field("btn_left", &ChessSkinSelectComponent::btn_left);
        type.Field("btn_right", &ChessSkinSelectComponent::btn_right);
        type.Field("btnConfirm", &ChessSkinSelectComponent::btnConfirm);
        type.Field("dragChecker", &ChessSkinSelectComponent::dragChecker);
        type.Field("skinsTf", &ChessSkinSelectComponent::skinsTf);
        type.Field("skins", &ChessSkinSelectComponent::skins);
        type.Field("poses", &ChessSkinSelectComponent::poses);
        type.Field("twPos", &ChessSkinSelectComponent::twPos);
        type.Field("twScale", &ChessSkinSelectComponent::twScale);
        type.Field("unlock", &ChessSkinSelectComponent::unlock);
        type.Field("lockGo", &ChessSkinSelectComponent::lockGo);
        type.Field("iconAd", &ChessSkinSelectComponent::iconAd);
        type.Field("itemGo", &ChessSkinSelectComponent::itemGo);
        type.Field("itemTxt", &ChessSkinSelectComponent::itemTxt);
    });

// In C++ the remainder takes the sign of the dividend, so a negative one is lifted by count: with
// 4 groups, -1 gives -1 + 4 = 3, and 4 gives 0. count must not be 0.
int Wrapped(int index, int count) {
    const int r = index % count;
    return r < 0 ? r + count : r;
}
}  // namespace

void ChessSkinSelectComponent::Awake() {
    Init();
}

void ChessSkinSelectComponent::Init() {
    // Both Awake and Show come through here, in either order. A second pass would append every
    // slot to images_ and outlines_ again.
    if (isInit) return;
    isInit = true;
    Window::SetOnClick(btn_left.Get(), [this] { Step(-1); });
    Window::SetOnClick(btn_right.Get(), [this] { Step(1); });
    Window::SetOnClick(btnConfirm.Get(), [this] { Confirm(); });
    // A swipe to the left steps forward like the right button, because the strip leaves to the
    // left on a forward step.
    if (DragCheckerOG* drag = dragChecker.Get()) {
        drag->DragToLeft = [this] { Step(1); };
        drag->DragToRight = [this] { Step(-1); };
    }
    // A slot without an object or component still gets an empty entry, so that index i means the
    // same seat in skins, images_ and outlines_.
    for (const auto& slot : skins) {
        engine::GameObject* go = slot.Get();
        images_.emplace_back(go ? go->GetComponent<engine::Image>() : nullptr);
        outlines_.emplace_back(go ? go->GetComponent<CircleOutline>() : nullptr);
    }
}

// idx is stored unchecked; it is wrapped when a group is picked.
void ChessSkinSelectComponent::SetData(int idx, std::vector<ChessSkinGroupData> _skins,
                                       std::function<void(int)> onSetSkin) {
    curIdx = idx;
    skinGD = std::move(_skins);
    OnSetSkin = std::move(onSetSkin);
}

void ChessSkinSelectComponent::Show() {
    Init();
    // The tweens stop before the strip is reset, since a running one would go on moving and
    // scaling it.
    if (ZinTweenPos* tw = twPos.Get()) tw->Stop(false);
    if (ZinTweenScale* tw = twScale.Get()) tw->Stop(false);
    if (engine::Transform* strip = skinsTf.Get()) {
        strip->SetLocalPosition({0, 0, 0});
        strip->SetLocalScale({1, 1, 1});
    }
    // A slide cut short may never reach the callback that clears this flag, and the arrows would
    // then stay dead.
    isPlaying = false;
    // Runs after the strip is reset because these are world positions: a slot under a shifted or
    // shrunken strip would take on a wrong local place. The shorter of the two lists sets the
    // limit.
    for (std::size_t i = 0; i < poses.size() && i < skins.size(); ++i) {
        engine::Transform* place = poses[i].Get();
        engine::GameObject* slot = skins[i].Get();
        if (place && slot) slot->transform()->SetPosition(place->position());
    }
    if (!skinGD.empty()) ShowGroup(curIdx);
}

void ChessSkinSelectComponent::FreshSkin() {
    if (!skinGD.empty()) ShowGroup(curIdx);
}

// The pointer leads into skinGD, so it is good only until the groups are replaced.
const ChessSkinGroupData* ChessSkinSelectComponent::CurrentGroup() const {
    if (skinGD.empty()) return nullptr;
    return &skinGD[static_cast<std::size_t>(Wrapped(curIdx, static_cast<int>(skinGD.size())))];
}

// g may lie outside the list, but the list must not be empty.
void ChessSkinSelectComponent::ShowGroup(int g) {
    const ChessSkinGroupData& group = skinGD[static_cast<std::size_t>(Wrapped(g, static_cast<int>(skinGD.size())))];
    // A group with fewer looks than slots leaves the other slots as they are.
    for (std::size_t i = 0; i < group.list.size() && i < images_.size(); ++i) {
        const ChessSkinData& look = group.list[i];
        if (CircleOutline* outline = outlines_[i].Get()) {
            outline->SetEffectColor(look.colorOutline);
            outline->SetEffectDistance({look.outLine, look.outLine});
            outline->SetEnabled(look.outLine > 0);
        }
        if (engine::Image* image = images_[i].Get()) {
            image->SetColor(look.color);
            image->SetSprite(look.sp);
            // Only a RectTransform has a size to set. The casts cut fractions off, so a width of
            // 99.9 becomes 99.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform()))
                rect->SetSizeDelta(
                    {static_cast<float>(static_cast<int>(look.wh.x)), static_cast<float>(static_cast<int>(look.wh.y))});
            // Only x is replaced; the y and z scale of the layout stay.
            engine::Vector3 scale = image->transform()->localScale();
            scale.x = static_cast<float>(look.scale);
            image->transform()->SetLocalScale(scale);
        }
    }
    OtherGameSkinMgr& mgr = OtherGameSkinMgr::inst();
    const bool open = mgr.IsUnlock(group.key);
    Window::SetActive(unlock.Get(), open);
    Window::SetActive(lockGo.Get(), !open);
    // The price marks are set only for a locked group. An unlock_item of -1 shows iconAd;
    // otherwise itemGo shows the amount, so an unlock_value of 5 reads "x5". A group without a row
    // reads "x0".
    if (!open) {
        std::shared_ptr<OtherGameSkins> row = mgr.GetSkinData(group.key);
        const bool video = row && row->unlock_item == -1;
        Window::SetActive(iconAd.Get(), video);
        Window::SetActive(itemGo.Get(), !video);
        if (!video) Window::SetText(itemTxt.Get(), "x" + std::to_string(row ? row->unlock_value : 0));
    }
}

void ChessSkinSelectComponent::Step(int p) {
    if (isPlaying || skinGD.empty()) return;
    curIdx += p;
    // Only the step below the first group is folded here. Forward steps keep counting: with 4
    // groups, 3 becomes 4, which is drawn as group 0, and a step back returns to 3.
    if (curIdx == -1) curIdx = static_cast<int>(skinGD.size()) - 1;
    ZinTweenPos* pos = twPos.Get();
    ZinTweenScale* scale = twScale.Get();
    if (!pos || !scale) {
        // Without the layout's tweens the group changes at once.
        ShowGroup(curIdx);
        return;
    }
    isPlaying = true;
    // For p = 1 the strip goes from 0 to -500, and SlideIn then starts it at 500 and ends at 0; p
    // = -1 mirrors this.
    const float dx = static_cast<float>(p) * kSlide;
    // Only the position tween carries the callback, so its duration decides when the group is
    // swapped. The strip has shrunk to nothing by then only if the scale tween is no longer than
    // that.
    scale->Scale({1, 1, 1}, {0, 0, 0}, scale->duration);
    pos->To({0, 0, 0}, {-dx, 0, 0}, pos->duration, [this, p](ZinTweenBase*) { SlideIn(p); });
}

void ChessSkinSelectComponent::SlideIn(int p) {
    ShowGroup(curIdx);
    const float dx = static_cast<float>(p) * kSlide;
    if (ZinTweenScale* scale = twScale.Get()) scale->Scale({0, 0, 0}, {1, 1, 1}, scale->duration);
    if (ZinTweenPos* pos = twPos.Get()) {
        pos->To({dx, 0, 0}, {0, 0, 0}, pos->duration, [this](ZinTweenBase*) { isPlaying = false; });
    } else {
        // With the position tween gone no callback will come, so the flag is cleared here to let
        // steps through again.
        isPlaying = false;
    }
}

void ChessSkinSelectComponent::Confirm() {
    if (skinGD.empty()) return;
    // Wrapped before it is handed out, so OnSetSkin gets a real list index: 4 of 4 groups becomes
    // 0.
    curIdx = Wrapped(curIdx, static_cast<int>(skinGD.size()));
    const ChessSkinGroupData& group = skinGD[static_cast<std::size_t>(curIdx)];
    OtherGameSkinMgr& mgr = OtherGameSkinMgr::inst();
    if (mgr.IsUnlock(group.key)) {
        if (OnSetSkin) OnSetSkin(curIdx);
        return;
    }
    std::shared_ptr<OtherGameSkins> row = mgr.GetSkinData(group.key);
    // The unlock dialog works from the row, so without one there is nothing to open.
    if (!row) {
        engine::LogError(engine::Concat("ChessSkinSelectComponent: no skin row \"", group.key, "\""));
        return;
    }
    if (OnNeedUnlockSkin) {
        OnNeedUnlockSkin(row);
    } else {
        engine::LogError("ChessSkinSelectComponent: no unlock dialog for a locked skin");
    }
}
