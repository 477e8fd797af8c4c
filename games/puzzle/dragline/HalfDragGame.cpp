/*
 * Deals a board of pairs and judges the drags on it. Play sets the number of turns and calls
 * ToNextTurn; DoNextTurn picks the pictures and fills the eight lists that show both columns as
 * draggable pictures, image copies and targets. The list index is the pair's number in all of
 * them, so partners and mirrors are found by index alone. A finished drag goes from OnDragEnd
 * through the target's fill to OnTargetFill, which counts it and calls ToNextTurn once the board
 * is full.
 */
#include "games/puzzle/dragline/HalfDragGame.h"

#include <algorithm>

#include "core/assets/SpriteGroupMgr.h"
#include "core/utils/UtilsCollections.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/puzzle/dragline/HalfDragDragItem.h"
#include "games/puzzle/dragline/HalfDragDropItem.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/window/UIManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<HalfDragGame, BStudyGameBaseOG>([](auto& type) {
    type.Field("listDragger", &HalfDragGame::listDragger);
    type.Field("listDropper", &HalfDragGame::listDropper);
    type.Field("listDraggerImg", &HalfDragGame::listDraggerImg);
    type.Field("listDropperImg", &HalfDragGame::listDropperImg);
    type.Field("listDragger2", &HalfDragGame::listDragger2);
    type.Field("listDropper2", &HalfDragGame::listDropper2);
    type.Field("listDraggerImg2", &HalfDragGame::listDraggerImg2);
    type.Field("listDropperImg2", &HalfDragGame::listDropperImg2);
    type.Field("isRandomPosDragger", &HalfDragGame::isRandomPosDragger);
    type.Field("isRandomPosDropper", &HalfDragGame::isRandomPosDropper);
    type.Field("countPerTurn", &HalfDragGame::countPerTurn);
    type.Field("checkDistance", &HalfDragGame::checkDistance);
});

constexpr float kPlaceSeconds = 0.3f;
constexpr float kBackSeconds = 0.4f;

// A list that is not set is skipped, and the others are still filled.
void Fill(ZinListView* list, const std::vector<std::string>& names) {
    if (list) list->SetData(names);
}

}  // namespace

void HalfDragGame::DoAwake() {
    spGroupMgr = std::make_shared<SpriteGroupMgr>();
    spGroupMgr->Init(kGroupFile);
    spGroupMgr->ResetCopy(false);
    BStudyGameBaseOG::DoAwake();
    GuideShowTimeOG* timer = guideTimer.Get();
    // A timer already assigned is kept; otherwise one is taken from the game's own object. Either
    // way its guide event is set to ShowHint.
    if (!timer) timer = UtilsGameObject::MayComponent<GuideShowTimeOG>(gameObject());
    guideTimer = timer;
    timer->ShowGuideEvent = [this] { ShowHint(); };
}

void HalfDragGame::Play() {
    SetTurnMax(gameType == GameType::DragLine ? 1 : 5);
    BStudyGameBaseOG::Play();
    curIndex = 0;
    // The manager is shared with other drag games, which set their own distance, so this one is
    // set on each Play and not once in DoAwake.
    DragDropManager::inst().CheckDistance = kDropDistance;
    ToNextTurn();
}

void HalfDragGame::Stop() {
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Stop();
}

void HalfDragGame::Continue() {
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Continue();
}

int HalfDragGame::GetDropIndex(int index) const {
    // Before the first deal, or for an index outside the deal, dPos has no entry and the index
    // stands for itself.
    return index >= 0 && index < static_cast<int>(dPos.size()) ? dPos[static_cast<std::size_t>(index)] : index;
}

engine::Vector3 HalfDragGame::GetDropPos(int index) const {
    // With dPos = {2, 0, 3, 1}, pair 0 stands at the right column's anchor 2 and pair 1 at anchor
    // 0. Pictures and targets both ask here, so they agree on the place.
    return BStudyGameBaseOG::GetDropPos(GetDropIndex(index));
}

void HalfDragGame::DoNextTurn() {
    BStudyGameBaseOG::DoNextTurn();
    curComplecteCount = 0;
    // The anchors are shuffled in place before the lists are filled, because the items read their
    // positions while they take their data.
    if (isRandomPosDragger && !dragPlaceholders.empty()) UtilsCollections::getRandomFromArray(dragPlaceholders);
    if (isRandomPosDropper && !dropPlaceholders.empty()) UtilsCollections::getRandomFromArray(dropPlaceholders);
    const std::vector<std::string>* group1 = spGroupMgr->GetGroup("group1");
    const std::vector<std::string>* group2 = spGroupMgr->GetGroup("group2");
    // Both groups are read with the same index, so they must be equally long and hold at least one
    // board. On failure the lists keep their old content and curIndex does not advance.
    if (!group1 || !group2 || group1->size() < static_cast<std::size_t>(countPerTurn) || group2->size() != group1->size()) {
        engine::LogError("HalfDragGame: \"" + std::string(kGroupFile) + "\" needs two groups of " +
                         std::to_string(countPerTurn) + " or more of the same length");
        return;
    }
    std::vector<int> k = UtilsCollections::GetSortIntArray(static_cast<int>(group1->size()));
    UtilsCollections::getRandomFromArray(k);
    std::vector<std::string> left, right;
    // k is a shuffled order of the group rows, and its first countPerTurn entries are dealt. If k
    // starts with 5, 2, then pair 0 is group1[5] with group2[5] and pair 1 is group1[2] with
    // group2[2]; no row is dealt twice in a turn.
    for (int i = 0; i < countPerTurn; ++i) {
        left.push_back((*group1)[static_cast<std::size_t>(k[static_cast<std::size_t>(i)])]);
        right.push_back((*group2)[static_cast<std::size_t>(k[static_cast<std::size_t>(i)])]);
    }
    // Only the places of the right column are mixed, not the list itself, whose index must remain
    // the pair's number. This has to be ready before the fills below, which lead to GetDropPos.
    dPos = UtilsCollections::GetSortIntArray(countPerTurn);
    UtilsCollections::getRandomFromArray(dPos);
    DragDropManager::inst().CleanAllDrops();
    Fill(listDragger.Get(), left);
    Fill(listDraggerImg.Get(), left);
    Fill(listDropper.Get(), right);
    Fill(listDropperImg.Get(), right);
    Fill(listDragger2.Get(), right);
    Fill(listDraggerImg2.Get(), right);
    Fill(listDropper2.Get(), left);
    Fill(listDropperImg2.Get(), left);
    ++curIndex;
}

HalfDragDropItem* HalfDragGame::PartnerOf(const HalfDragDragItem* picture) const {
    if (!picture) return nullptr;
    // A left picture belongs on the right column's targets (listDropper), a right picture on the
    // left column's (listDropper2).
    ZinListView* list = (picture->isLeft ? listDropper : listDropper2).Get();
    return list ? list->GetItem<HalfDragDropItem>(picture->index) : nullptr;
}

HalfDragDragItem* HalfDragGame::MirrorOf(const HalfDragDragItem* picture) const {
    if (!picture) return nullptr;
    ZinListView* list = (picture->isLeft ? listDragger2 : listDragger).Get();
    return list ? list->GetItem<HalfDragDragItem>(picture->index) : nullptr;
}

void HalfDragGame::OnDragEnd(HalfDragDragItem* picture, bool dropped) {
    HalfDragDropItem* target = PartnerOf(picture);
    if (!picture || !target) return;
    const engine::Vector3 at = target->transform()->position();
    const float d = UIManager::inst().GetUIDistanceByWorldPos(picture->transform()->position(), at);
    // Either test is enough: the manager's own, or nearness to the partner. If BeFill reports a
    // fill the manager has already made, OnTargetFill ignores it because CanFill is false by then.
    if (dropped || d <= checkDistance) {
        if (ZinDropComponent* drop = target->dropper.Get()) drop->BeFill(picture->dragger.Get());
        // The other half of the pair stands where the picture lands: it is locked, and hidden so the picture
        // the child moved is the one seen there.
        engine::Ref<HalfDragDragItem> mirror = MirrorOf(picture);
        if (HalfDragDragItem* m = mirror.Get()) m->SetCanDrag(false);
        ZinTweenPos::ToWorld(picture->gameObject(), picture->transform()->position(), at, kPlaceSeconds,
                             [mirror](ZinTweenBase*) {
                                 if (HalfDragDragItem* m = mirror.Get()) m->gameObject()->SetActive(false);
                             });
        return;
    }
    ZinTweenPos::ToWorld(picture->gameObject(), picture->transform()->position(), picture->startPos, kBackSeconds);
}

void HalfDragGame::OnTargetFill(HalfDragDropItem* target, HalfDragDragItem* picture) {
    ZinDropComponent* drop = target ? target->dropper.Get() : nullptr;
    if (!drop || !drop->CanFill || !picture) return;
    // Closed before the count and the callbacks, so a repeated report for this target stops at the
    // check above.
    drop->CanFill = false;
    picture->SetCanDrag(false);
    ++curComplecteCount;
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Replay();
    if (DoFill) DoFill(picture->index);
    // With countPerTurn 4 the fourth fill completes the board. The timer is stopped after the
    // Replay above, so that no hint is left waiting on a full board.
    if (curComplecteCount >= countPerTurn) {
        if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Stop();
        ToNextTurn();
    }
}

void HalfDragGame::ShowHint() {
    GuideShowTimeOG* timer = guideTimer.Get();
    ZinListView* list = listDragger.Get();
    if (!timer || !list) return;
    // Looking through the left pictures covers every pair: a left picture is locked when it is
    // placed itself (OnTargetFill) and also when its right partner is placed on it (OnDragEnd
    // locks the mirror). One that can still be dragged therefore marks an open pair.
    for (const auto& ref : list->items) {
        auto* picture = dynamic_cast<HalfDragDragItem*>(ref.Get());
        if (!picture || !picture->CanDrag()) continue;
        if (HalfDragDropItem* target = PartnerOf(picture))
            timer->ShowDragGuide(picture->gameObject(), target->gameObject());
    }
}
