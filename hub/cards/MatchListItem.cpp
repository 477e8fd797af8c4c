/*
 * Places a picture card by its index, prepares it for dragging and brings it back when a drag
 * fills nothing. GetPos must be set before SetData, which reads it through PosOf, as do the glide
 * and the drop slots. A failed drag runs OnFillFail, then TweenToTargetPos, which hands
 * OnFillFailEnd to the tween as its end callback.
 */
#include "hub/cards/MatchListItem.h"

#include "core/assets/SpriteDataMgr.h"
#include "core/assets/SpriteGroupMgr.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<MatchListItem, ZinListItem>([](engine::TypeBuilder<MatchListItem>& type) {
        type.Field("dragger", &MatchListItem::dragger);
        type.Field("BeselectedTextureL", &MatchListItem::BeselectedTextureL);
        type.Field("BeselectedTextureR", &MatchListItem::BeselectedTextureR);
        type.Field("tw", &MatchListItem::tw);
        type.Field("leftGo", &MatchListItem::leftGo);
        type.Field("rightGo", &MatchListItem::rightGo);
    });
}  // namespace

bool MatchListItem::PosOf(int index, engine::Vector3& out, std::string_view who) {
    if (!GetPos) {
        engine::LogError(engine::Concat(who, ": GetPos is not set; item ", index, " not placed"));
        // out keeps its old value, so callers must skip placing on false.
        return false;
    }
    out = GetPos(index);
    return true;
}

void MatchListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    // A datum of another type leaves pd null: the card is still placed and draggable, but no new
    // sprite is set.
    const auto* picture = std::any_cast<std::shared_ptr<PicData>>(&datum);
    pd = picture ? *picture : nullptr;
    if (ZinDragComponent* drag = dragger.Get()) {
        drag->data = engine::Ref<MatchListItem>(this);
        drag->SetManager(&DragDropManager::inst());
        engine::Ref<MatchListItem> self(this);
        drag->OnDragEndEvent = [self](engine::Vector2, bool isFill) {
            MatchListItem* card = self.Get();
            // After a fill the card is not moved from here and neither failure callback runs.
            if (!card || isFill) return;
            // Called before the glide starts, with null when the card has no tween.
            if (card->OnFillFail) card->OnFillFail(card->tw.Get());
            card->TweenToTargetPos(card->OnFillFailEnd);
        };
        drag->FillGroup = index % 2;
    }
    if (ZinTweenPos* glide = tw.Get()) {
        // The old end callback goes before the stop, and both come before the card is placed, so a
        // glide left from earlier data can neither report its end nor pull the card away.
        glide->OnEnd.Clear();
        glide->Stop(false);
    }
    engine::Vector3 at;
    if (PosOf(index, at, ClassName())) transform()->SetLocalPosition(at);
    // Item 3 is odd, so rightGo shows and BeselectedTextureR takes the picture; item 4 uses the
    // left pair.
    const bool right = index % 2 == 1;
    UtilsGameObject::SetActive(rightGo.Get(), right);
    UtilsGameObject::SetActive(leftGo.Get(), !right);
    AutoIconSizeComponentOG* face = right ? BeselectedTextureR.Get() : BeselectedTextureL.Get();
    if (face && pd) {
        const std::string name = spGroupMgr ? spGroupMgr->GetSpriteName(pd->path, pd->group) : pd->path;
        face->gameObject()->SetActive(true);
        face->SetSprite(SpriteDataMgr::inst().GetSprite(name));
    }
}

void MatchListItem::TweenToTargetPos(std::function<void(ZinTweenBase*)> onEnd) {
    engine::Vector3 target;
    // Without GetPos the card stays put and onEnd is not raised.
    if (!PosOf(index, target, ClassName())) return;
    ZinTweenPos* glide = tw.Get();
    // Without a tween the card jumps to its place and onEnd receives null, so callbacks must
    // accept a null tween.
    if (!glide) {
        transform()->SetLocalPosition(target);
        if (onEnd) onEnd(nullptr);
        return;
    }
    // Start and target are both local positions, so the tween must work in local space.
    glide->spaceType = ZinTweenBase::SpaceType::Local;
    glide->To(
        transform()->localPosition(), target, glide->duration,
        [onEnd = std::move(onEnd)](ZinTweenBase* t) {
            // An unset OnFillFailEnd arrives as an empty function, and calling one throws.
            if (onEnd) onEnd(t);
        },
        0.0f);
}
