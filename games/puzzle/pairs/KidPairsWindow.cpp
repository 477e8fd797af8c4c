/*
 * Runs one round of a pair game: SetLvl clears the last round, picks the level's card list and
 * fills it with dealt cards. Clicks then reach OnClickCard, which keeps the first card's index in
 * prevIndex and hands the second to Compare. Compare judges the two in a routine with the blocker
 * active and counts matches in twain until they reach picPairs, when the driver shows the win.
 * DoInit has to run before SetLvl, because SetLvl indexes lists_ by the row number of the rules.
 */
#include "games/puzzle/pairs/KidPairsWindow.h"

#include "core/audio/SoundManager.h"
#include "core/pools/ObjectPoolManager.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/puzzle/common/PuzzleWindowKit.h"
#include "hub/cards/PicData.h"
#include "hub/cards/PicListItem.h"
#include "hub/cards/TwGroups.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"

namespace {
const bool kBase = engine::RegisterComponent<KidPairsWindow, Window>();
const bool kFind = engine::RegisterComponent<KidFindGameEasyWindow, KidPairsWindow>();
const bool kMemory = engine::RegisterComponent<KidMemoryGameWindow, KidPairsWindow>();

// Cards find their pictures through the hub's picture groups.
void GiveGroups(ListItem* item, const std::any&) {
    if (auto* card = dynamic_cast<PicListItem*>(item)) card->spGroupMgr = OtherGameGroupMgr::inst().spGroupMgr;
}
}  // namespace

void KidPairsWindow::DoInit() {
    for (const KidPairsLevel& level : rules().levels) {
        ListView* list = ChildBinder::Get<ListView>(this, level.list);
        // A list that was not found is stored as well, so that lists_[row] still belongs to
        // levels[row].
        lists_.emplace_back(list);
        if (!list) continue;
        list->InitList();
        list->OnClickEvent.Add([this](int i) { OnClickCard(i); });
        list->OnDisplayItemEvent.Add(&GiveGroups);
    }
    countdown_.Bind(this, "top/topLeftP (1)/slider");
    blocker_ = ChildBinder::Get<engine::GameObject>(this, "Image");
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR"), [this] { close(); });
    driver.Init(this, countdown_.bar(), gameType(), true);
    driver.OnSetLvl = [this](int lvl) { SetLvl(lvl); };
}

void KidPairsWindow::SetDataAndShow(int lvl) {
    OtherGameGroupMgr::inst().OnShow();
    driver.fixedLvl = lvl;
    PuzzleWindowKit::SlideInAndDeal(*this, driver, lvl);
}

void KidPairsWindow::SetLvl(int lvl) {
    const KidPairsRules& r = rules();
    OtherGameGroupMgr& groups = OtherGameGroupMgr::inst();
    isShowingWin = false;
    groups.ResetGroup();
    twain = 0;
    // A first card left over from the previous round would otherwise be compared with the first
    // click of this one.
    prevIndex = -1;
    for (const auto& list : lists_) SetActive(list.Get(), false);
    SetActive(blocker_.Get(), false);
    const int row = r.LevelRow(lvl);
    const KidPairsLevel& level = r.levels[static_cast<std::size_t>(row)];
    countdown_.Start(level.seconds);
    picPairs = level.pairs;
    curList = lists_[static_cast<std::size_t>(row)];
    ListView* list = curList.Get();
    if (!list) return;
    SetActive(list, true);

    auto& pool = ObjectPoolManager::inst();
    pool.ReturnAllObjes<PicData>();
    const std::vector<std::string> names = groups.ResetCopy();
    // Find the pairs draws from a fixed 1..15, memory from as many numbers as the group has
    // pictures.
    const int available = r.numberCount > 0 ? r.numberCount : static_cast<int>(names.size());
    cards_.clear();
    for (int number : KidPairsRules::Deal(picPairs, available)) {
        // A pooled object may have served an earlier deal, so these fields are written anew for
        // every card.
        std::shared_ptr<PicData> pd = pool.GetFromPool<PicData>();
        pd->group = groups.cur_group;
        pd->index = number;
        // Numbers start at 1 and names at 0, so number 4 takes names[3]. With 12 names, numbers 13
        // to 15 get an empty path; their cards still match by index.
        pd->path = number - 1 < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(number - 1)] : "";
        pd->extData = {};
        cards_.push_back(std::move(pd));
    }
    list->SetData(cards_);
    if (r.pairVanishes) {
        engine::LayoutGroup* grid = list->grid.Get();
        // The previous round left the grid switched off, so it must be on again to place the new
        // cards.
        if (grid) grid->SetEnabled(true);
        // The grid gets one frame to lay out the cards and is then disabled, so it no longer moves
        // the remaining cards when a pair vanishes. It is held as a Ref because it may be gone by
        // the next frame.
        StartRoutine([grid = engine::Ref<engine::LayoutGroup>(grid)]() -> engine::Routine {
            co_await engine::NextFrame{};
            if (engine::LayoutGroup* g = grid.Get()) {
                // Laid out now, in case no layout pass ran since the deal.
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(g->transform()));
                g->SetEnabled(false);
            }
        });
    } else if (auto* pop = ChildBinder::Optional<TwGroups>(this, "games")) {
        pop->ResetTws(list);
        pop->cd = 0;
        pop->Excute();
    }
}

void KidPairsWindow::OnClickCard(int index) {
    ListView* list = curList.Get();
    if (!list || index == prevIndex) return;
    auto* card = list->GetItem<PicListItem>(index);
    // A card that is already open, such as one of a found pair in memory, cannot be chosen again.
    if (!card || card->isOpen) return;
    card->SetBeSelecte(true, {});
    if (prevIndex < 0) {
        prevIndex = index;
        return;
    }
    Compare(prevIndex, index);
}

void KidPairsWindow::Compare(int first, int second) {
    ListView* list = curList.Get();
    PicListItem* a = list->GetItem<PicListItem>(first);
    PicListItem* b = list->GetItem<PicListItem>(second);
    // Cleared before any wait, so the next accepted click counts as the first card of a new pair.
    prevIndex = -1;
    if (!a || !b || !a->pd || !b->pd) return;
    SetActive(blocker_.Get(), true);
    // The routine can outlive the cards while it waits, so it holds Refs and looks the cards up
    // again afterwards.
    engine::Ref<PicListItem> ra = a, rb = b;
    StartRoutine([this, ra, rb]() -> engine::Routine {
        const KidPairsRules& r = rules();
        // Find the pairs has a delay of 0 and compares without waiting; memory leaves both cards
        // open for 0.3 seconds first.
        if (r.compareDelay > 0) co_await engine::WaitSeconds{r.compareDelay};
        PicListItem* a = ra.Get();
        PicListItem* b = rb.Get();
        if (!a || !b) co_return;
        if (a->pd->index == b->pd->index) {
            SoundManager::inst()->PlaySe("se/right");
            if (r.pairVanishes) {
                a->hideSelf();
                b->hideSelf();
            }
            // With three pairs, the third match brings twain to 3 and ends the round.
            if (++twain >= picPairs) {
                // While this is set close() does nothing, so the window cannot be closed between
                // the last match and the win screen.
                isShowingWin = true;
                driver.ComplecteTask();
                co_await engine::WaitSeconds{r.winDelay};
                isShowingWin = false;
                SetActive(blocker_.Get(), false);
                driver.ShowWinUI();
                co_return;
            }
        } else {
            a->ShowAniError();
            b->ShowAniError();
            SoundManager::inst()->PlaySe("se/error");
        }
        SetActive(blocker_.Get(), false);
    });
}

void KidPairsWindow::close() {
    if (isShowingWin) return;
    driver.Close(3);
}

void KidPairsWindow::DoHide() {
    engine::Destroy(gameObject());
}

void KidPairsWindow::DoDestroy() {
    OtherGameGroupMgr::inst().OnDestroy();
    driver.DoDestroy();
}
