/*
 * Runs the picture match, in which cards are swapped until both halves of each slot show the same
 * picture. DoInit binds one drag list and one drop list for each level row; SetLvl shows the pair
 * of lists for the level and deals the same cards into both, so card k starts on drop position k.
 * A successful drop reaches CheckIsWin, which swaps the two cards in the drag list and tests the
 * new order. The blocker is raised while cards move and lowered when they arrive. The drag
 * manager's distance and MatchListItem::GetPos are shared beyond the window, so hiding restores
 * the first and destruction clears the second.
 */
#include "games/puzzle/match/KidMatchWindow.h"

#include <algorithm>

#include "core/pools/ObjectPoolManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/puzzle/match/KidMatchRules.h"
#include "games/puzzle/common/PuzzleWindowKit.h"
#include "hub/cards/MatchDropListItem.h"
#include "hub/cards/MatchListItem.h"
#include "hub/cards/PicData.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/windows/ChildBinder.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"

namespace {

const bool kRegistered = engine::RegisterComponent<KidMatchWindow, Window>();

// The dragger may sit on a child of the card, so the card is looked for among its parents.
MatchListItem* CardOf(ZinDragComponent* drag) {
    return drag ? drag->gameObject()->GetComponentInParent<MatchListItem>() : nullptr;
}

engine::Vector2 SizeOf(engine::Component* c) {
    auto* rt = c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
    return rt ? rt->rect().size() : engine::Vector2{};
}

}  // namespace

void KidMatchWindow::DoInit() {
    for (const KidMatchLevel& level : KidMatchRules::Levels()) {
        ZinListView* drag = ChildBinder::Get<ZinListView>(this, level.drag);
        ZinListView* drop = ChildBinder::Get<ZinListView>(this, level.drop);
        // Added even when null, so that a position in drags_ and drops_ stays equal to the row in
        // Levels().
        drags_.emplace_back(drag);
        drops_.emplace_back(drop);
        if (drop) {
            drop->OnItemInit = [this](ZinListItem* item) {
                if (auto* slot = dynamic_cast<MatchDropListItem*>(item))
                    slot->OnFillSuccess = [this](ZinDragComponent* held, ZinDragComponent* arrived) {
                        CheckIsWin(held, arrived);
                    };
            };
        }
        if (drag) {
            drag->OnItemInit = [this](ZinListItem* item) {
                auto* card = dynamic_cast<MatchListItem*>(item);
                if (!card) return;
                engine::Ref<MatchListItem> self(card);
                if (ZinDragComponent* d = card->dragger.Get())
                    d->OnDragStartEvent.Add([self](engine::Vector2) {
                        // The last sibling is drawn over the others, so the card in hand is not
                        // covered by the cards it passes.
                        if (MatchListItem* c = self.Get()) c->transform()->SetAsLastSibling();
                    });
                // A card that fails to find a place keeps the blocker up until OnFillFailEnd. The
                // handlers read blocker_ when they run, so it may be bound further down.
                card->OnFillFail = [this](ZinTweenBase*) { SetActive(blocker_.Get(), true); };
                card->OnFillFailEnd = [this](ZinTweenBase*) { SetActive(blocker_.Get(), false); };
            };
            drag->OnItemSetData = [](ZinListItem* item, const std::any&) {
                if (auto* card = dynamic_cast<MatchListItem*>(item)) card->spGroupMgr = OtherGameGroupMgr::inst().spGroupMgr;
            };
        }
    }
    countdown_.Bind(this, "top/topLeftP (1)/slider");
    blocker_ = ChildBinder::Get<engine::GameObject>(this, "Image");
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR"), [this] { close(); });
    driver.Init(this, countdown_.bar(), OtherGameType::Match, true);
    driver.OnSetLvl = [this](int lvl) { SetLvl(lvl); };
}

void KidMatchWindow::SetDataAndShow(int lvl) {
    OtherGameGroupMgr::inst().OnShow();
    SetActive(blocker_.Get(), false);
    driver.fixedLvl = lvl;
    PuzzleWindowKit::SlideInAndDeal(*this, driver, lvl);
}

void KidMatchWindow::DoShow() {
    DragDropManager& manager = DragDropManager::inst();
    // A negative checkDistance means that nothing is saved. Without this test a second show before
    // a hide would save kDropDistance as the value to restore.
    if (checkDistance < 0) checkDistance = manager.CheckDistance;
    manager.CheckDistance = kDropDistance;
}

void KidMatchWindow::SetLvl(int lvl) {
    isShowingWin = false;
    OtherGameGroupMgr& groups = OtherGameGroupMgr::inst();
    groups.ResetGroup();
    for (const auto& l : drags_) SetActive(l.Get(), false);
    for (const auto& l : drops_) SetActive(l.Get(), false);
    SetActive(blocker_.Get(), false);
    const auto& levels = KidMatchRules::Levels();
    const KidMatchLevel& level = KidMatchRules::Level(lvl);
    // Works only because Level returns a reference into the same list: the distance between the
    // two addresses is the row, for example 2 for level 5.
    const std::size_t row = static_cast<std::size_t>(&level - levels.data());
    curDragList = drags_[row];
    curDropList = drops_[row];
    countdown_.Start(level.seconds);
    ZinListView* drag = curDragList.Get();
    ZinListView* drop = curDropList.Get();
    if (!drag || !drop) return;
    SetActive(drag, true);
    SetActive(drop, true);
    // The targets of the previous level leave the manager here; the loop at the end registers the
    // new ones.
    DragDropManager::inst().CleanAllDrops();

    drag->InitList();
    const engine::Vector2 list = SizeOf(drag);
    const engine::Vector2 row_ = SizeOf(drag->item.Get());
    const int columns = level.columns;
    const int rows = level.rows;
    // Set before the cards are dealt. It is a static member, so the sizes are captured by value
    // and the window is not captured at all.
    MatchListItem::GetPos = [list, row_, columns, rows](int k) {
        return KidMatchRules::GridPos(k, list.x, list.y, row_.x, row_.y, columns, rows);
    };

    auto& pool = ObjectPoolManager::inst();
    pool.ReturnAllObjes<PicData>();
    const std::vector<std::string> names = groups.ResetCopy();
    const int slots = level.slots();
    const std::vector<int> right = KidMatchRules::DealRight(slots);
    auto card = [&](int number, int side) {
        std::shared_ptr<PicData> pd = pool.GetFromPool<PicData>();
        pd->group = groups.cur_group;
        pd->index = number;
        // Picture numbers start at 1 and names at 0, so number 1 takes names[0]. A number beyond
        // the names gets an empty path.
        pd->path = number - 1 < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(number - 1)] : "";
        pd->extData = side;
        return pd;
    };
    cards_.clear();
    // Slot i takes rows 2i and 2i + 1, the layout that GridPos and IsAllMatched expect. With four
    // slots and right = {3, 1, 4, 2}, the rows read 1 3, 2 1, 3 4, 4 2.
    for (int i = 0; i < slots; ++i) {
        cards_.push_back(card(i + 1, 0));
        cards_.push_back(card(right[static_cast<std::size_t>(i)], 1));
    }
    drag->SetData(cards_);
    drop->SetData(cards_);
    for (int k = 0; k < static_cast<int>(cards_.size()); ++k) {
        auto* slot = drop->GetItem<MatchDropListItem>(k);
        if (!slot) continue;
        DragDropManager::inst().AddDropper(slot->dropper.Get());
        // Tells the drop position which card lies on it from the start; CheckIsWin keeps this up
        // to date for the position a card has left.
        if (auto* c = drag->GetItem<MatchListItem>(k)) slot->SetDefaultDragger(c->dragger.Get());
    }
}

// Lowers the blocker when the card arrives, or at once if there is no card whose tween could do
// it.
void KidMatchWindow::HideBlockerAfter(MatchListItem* card) {
    if (!card) {
        SetActive(blocker_.Get(), false);
        return;
    }
    card->TweenToTargetPos([this](ZinTweenBase*) { SetActive(blocker_.Get(), false); });
}

void KidMatchWindow::CheckIsWin(ZinDragComponent* held, ZinDragComponent* dropped) {
    // Raised before anything moves, so no second drag can start while the order is changing.
    SetActive(blocker_.Get(), true);
    MatchListItem* droppedCard = CardOf(dropped);
    MatchListItem* heldCard = CardOf(held);
    ZinListView* drag = curDragList.Get();
    ZinListView* drop = curDropList.Get();
    if (!heldCard || !droppedCard || !drag || !drop) {
        HideBlockerAfter(droppedCard);
        return;
    }
    // The arriving card still has the index it came from, and the held card that of the drop
    // position. Both are read before Swapper changes the order.
    const int from = droppedCard->index;
    const int to = heldCard->index;
    // The card that was pushed out now belongs to the position the other one left.
    if (auto* oldSlot = drop->GetItem<MatchDropListItem>(from)) oldSlot->SetDefaultDragger(held);
    drag->Swapper(from, to);
    heldCard->TweenToTargetPos({});

    std::vector<int> numbers;
    // Read after the swap. With rows 1 3, 2 1, 3 4, 4 2, dropping row 3 on row 1 gives 1 1, 2 3, 3
    // 4, 4 2: the first slot matches, the others do not, and play goes on. A missing card counts
    // as 0, which equals no dealt number.
    for (int k = 0; k < drag->count; ++k) {
        auto* c = drag->GetItem<MatchListItem>(k);
        numbers.push_back(c && c->pd ? c->pd->index : 0);
    }
    if (!KidMatchRules::IsAllMatched(numbers)) {
        HideBlockerAfter(droppedCard);
        return;
    }
    // On a win the blocker is not lowered here, so the finished board cannot be changed; SetLvl
    // lowers it for the next deal.
    droppedCard->TweenToTargetPos({});
    PuzzleWindowKit::WinAfter(*this, driver, kWinDelay, isShowingWin);
}

void KidMatchWindow::close() {
    if (isShowingWin) return;
    driver.Close(3);
}

void KidMatchWindow::DoHide() {
    if (checkDistance >= 0) DragDropManager::inst().CheckDistance = checkDistance;
    // Back to the unsaved mark, so a later show saves afresh and a repeated hide restores nothing.
    checkDistance = -1;
    engine::Destroy(gameObject());
}

void KidMatchWindow::DoDestroy() {
    // The function is static and would otherwise outlive the window, still giving the positions of
    // its last grid.
    MatchListItem::GetPos = nullptr;
    OtherGameGroupMgr::inst().OnDestroy();
    driver.DoDestroy();
}
