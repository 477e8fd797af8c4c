/*
 * Shows a picture card and opens or closes it, by a flip or by a highlight. OnDisplay first clears
 * what the former card left running, then sets the closed look and the new sprite. SetBeSelecte
 * records the state in isOpen and, in Tween mode, narrows the card, switches the face at zero
 * width and lets FlipSecondHalf widen it again. ShowAniError starts the shake, whose end handler,
 * set in OnDisplay, closes the card through SetBeSelecte.
 */
#include "hub/cards/PicListItem.h"

#include "core/assets/SpriteDataMgr.h"
#include "core/assets/SpriteGroupMgr.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/cards/ListItemErrorAni.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/tween/ZinTweenScale.h"

// Stands before the registration that uses selectType, because a template specialisation must be
// declared before a use that would instantiate it.
template <>
struct engine::EnumNames<PicListItem::SelectType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, PicListItem::SelectType> kNames[] = {
        {"Tween", PicListItem::SelectType::Tween}, {"ShowLight", PicListItem::SelectType::ShowLight}};
};

namespace {
const bool kRegistered = engine::RegisterComponent<PicListItem, ListItem>([](engine::TypeBuilder<PicListItem>& type) {
    type.Field("selectType", &PicListItem::selectType);
    type.Field("tw", &PicListItem::tw);
    type.Field("tw2", &PicListItem::tw2);
    type.Field("BeselectedTexture", &PicListItem::BeselectedTexture);
    type.Field("forward", &PicListItem::forward);
    type.Field("highLight", &PicListItem::highLight);
    type.Field("eAni", &PicListItem::eAni);
});

// The text "-1", as std::string or C string, and the int -1 match. "-01", a null C string, an
// empty any or a number of another type do not.
bool IsMinusOne(const std::any& param) {
    if (const auto* text = std::any_cast<std::string>(&param)) return *text == "-1";
    if (const auto* text = std::any_cast<const char*>(&param)) return *text && std::string_view(*text) == "-1";
    if (const auto* number = std::any_cast<int>(&param)) return *number == -1;
    return false;
}

}  // namespace

ZinTweenScale* PicListItem::cps() {
    // Taken from tw on first use and then kept; a later change of tw counts only once the kept
    // reference is empty.
    if (!_cps) _cps = tw;
    return _cps.Get();
}

void PicListItem::OnDisplay(const std::any& datum) {
    if (pendingFlip_) {
        // Cut between its halves, a flip would leave the new card folded flat.
        StopRoutine(pendingFlip_);
        if (ZinTweenScale* flip = cps()) flip->transform()->SetLocalScale({1, 1, 1});
    }
    pendingFlip_ = {};
    if (ListItemErrorAni* shake = eAni.Get()) {
        // Stop raises no OnEnd, so a shake left from the former card cannot close the new one.
        shake->Stop();
        engine::Ref<PicListItem> self(this);
        shake->OnEnd = [self] {
            if (PicListItem* card = self.Get()) card->SetBeSelecte(false, {});
        };
    }
    isOpen = false;
    if (selectType == SelectType::ShowLight) {
        // In this mode the face stays visible, and only the highlight tells an open card from a
        // closed one.
        UtilsGameObject::SetActive(forward.Get(), true);
        SetBeSelecte(false, {});
    } else {
        // The face is hidden directly, since SetBeSelecte(false) would play a flip on a card that
        // is only being set up.
        UtilsGameObject::SetActive(forward.Get(), false);
    }
    ListItem::OnDisplay(datum);
    gameObject()->SetActive(true);
    const auto* picture = std::any_cast<std::shared_ptr<PicData>>(&datum);
    pd = picture ? *picture : nullptr;
    // Without PicData the card is active, but its face sprite is not touched here.
    if (!pd) return;
    const std::string name = spGroupMgr ? spGroupMgr->GetSpriteName(pd->path, pd->group) : pd->path;
    if (AutoIconSizeComponentOG* face = BeselectedTexture.Get()) {
        face->gameObject()->SetActive(true);
        face->SetSprite(SpriteDataMgr::inst().GetSprite(name));
    }
}

void PicListItem::SetBeSelecte(bool flag, const std::any& param) {
    // Recorded before the early returns below, so isOpen changes even on an inactive card that
    // shows nothing of it.
    isOpen = flag;
    if (selectType == SelectType::ShowLight) {
        UtilsGameObject::SetActive(highLight.Get(), flag);
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    if (IsMinusOne(param)) {
        UtilsGameObject::SetActive(forward.Get(), false);
        return;
    }
    ZinTweenScale* flip = cps();
    // Without a flip tween the face simply switches at once.
    if (!flip) {
        UtilsGameObject::SetActive(forward.Get(), flag);
        return;
    }
    // A second half still waiting from an earlier flip would widen the card in the middle of this
    // one. Cancelling it and restoring full width gives each flip the same start.
    if (pendingFlip_) StopRoutine(pendingFlip_);
    pendingFlip_ = {};
    flip->transform()->SetLocalScale({1, 1, 1});
    // Shows the side being left until the card is edge-on. With flag true the face is off while
    // the width goes from 1 to 0 in 0.2 s, comes on at 0, and the card is full again after 0.2 +
    // 0.02 + 0.2 = 0.42 s.
    UtilsGameObject::SetActive(forward.Get(), !flag);
    engine::Ref<PicListItem> self(this);
    flip->SetEnabled(true);
    flip->Scale({1, 1, 1}, {0, 1, 1}, kFlipSeconds, [self, flag](ZinTweenBase*) {
        PicListItem* card = self.Get();
        if (!card) return;
        UtilsGameObject::SetActive(card->forward.Get(), flag);
        card->FlipSecondHalf();
    });
}

void PicListItem::FlipSecondHalf() {
    if (!gameObject()->activeInHierarchy()) return;
    pendingFlip_ = StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{kFlipPause};
        // Cleared as soon as the pause is over, so pendingFlip_ marks only the wait between the
        // halves, not the widening itself.
        pendingFlip_ = {};
        if (ZinTweenScale* flip = cps()) flip->Scale({0, 1, 1}, {1, 1, 1}, kFlipSeconds, {});
    });
}

void PicListItem::ShowAniError() {
    // The shake closes the card through its OnEnd; if it cannot run, Play raises OnEnd straight
    // away.
    if (ListItemErrorAni* shake = eAni.Get()) shake->Play();
    // The highlight goes out at once instead of at the end of the shake; isOpen changes only when
    // SetBeSelecte runs.
    if (selectType == SelectType::ShowLight) UtilsGameObject::SetActive(highLight.Get(), false);
}

// Switches the light alone and leaves isOpen as it is; in Tween mode it does nothing.
void PicListItem::showLight(bool flag) {
    if (selectType == SelectType::ShowLight) UtilsGameObject::SetActive(highLight.Get(), flag);
}

void PicListItem::showSelf() {
    gameObject()->SetActive(true);
}

void PicListItem::hideSelf() {
    gameObject()->SetActive(false);
}

void PicListItem::SetSpSame(engine::Image* image, const engine::Image* target) {
    if (image && target) image->SetSprite(target->sprite());
}
