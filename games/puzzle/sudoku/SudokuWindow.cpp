/*
 * Runs the sudoku window: it deals a board, lets the player drag digit tiles from a pad onto
 * cells, and handles right and wrong placements until the board is won. DoInit binds the boards
 * and pads of each side, and SettedSudoku picks the pair that fits the puzzle. A dropped tile goes
 * from DropTile to the cell's Comparison, and the outcome comes back through OnSetSuccess or
 * OnSetFail. moveObj holds the dropped tile on this path, so the handlers know what to send home.
 * Tiles can move freely only after Settle has switched the pad's layout off.
 */
#include "games/puzzle/sudoku/SudokuWindow.h"

#include <cmath>

#include "core/assets/SpriteDataMgr.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/gameplay/KvTransformPosition.h"
#include "core/language/LanguageManager.h"
#include "core/timers/CutDown2OG.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/common/PuzzleWindowKit.h"
#include "games/puzzle/sudoku/GameInputButton.h"
#include "games/puzzle/sudoku/GameInputItem.h"
#include "games/puzzle/sudoku/SudokuEleFlashComponent.h"
#include "games/puzzle/sudoku/SudokuElementItem.h"
#include "games/puzzle/sudoku/SudokuManager.h"
#include "games/puzzle/sudoku/SudokuMgrExt.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/hints/ZinDragFinger.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"
#include "ui/window/UIManager.h"

namespace {

// The registered field dis is the drop radius from which FindNearestCell starts.
const bool kRegistered = engine::RegisterComponent<SudokuWindow, Window>(
    [](auto& type) { type.Field("dis", &SudokuWindow::dis); });

// Indexed by n - kMinSide, so the order must follow the board sides; the names are also parts of
// the child paths looked up in DoInit.
const char* const kSizeNames[] = {"three", "four", "five", "six"};

void ShowGo(const engine::Ref<engine::GameObject>& go, bool flag) {
    if (engine::GameObject* g = go.Get()) g->SetActive(flag);
}

// With the layout on, the list places its own tiles. It is switched off for play, because dragging
// and flying move tiles away from their layout places.
void SetGrid(ListView* list, bool on) {
    if (!list) return;
    list->InitList();
    if (engine::LayoutGroup* grid = list->grid.Get()) grid->SetEnabled(on);
}

}  // namespace

// Binds the children of every board size once and connects the input, language and driver
// callbacks. Boards are dealt later, when the driver calls OnSetLvl.
void SudokuWindow::DoInit() {
    engine::Ref<SudokuWindow> self(this);
    // The picture hooks are static and can outlive this window, so they hold a Ref and give no
    // picture once it is gone.
    auto digitPicture = [self](const std::string&, int digit) -> std::shared_ptr<engine::Sprite> {
        SudokuWindow* w = self.Get();
        return w ? w->DigitPicture(digit) : nullptr;
    };
    SudokuElementItem::GetItemIcon = digitPicture;
    GameInputItem::GetItemIcon = digitPicture;
    for (int n = kMinSide; n <= kMaxSide; ++n) {
        Size& s = sizes_[n - kMinSide];
        const std::string name = kSizeNames[n - kMinSide];
        const std::string pad = "bottom/numbersPanel/listNumbers" + std::to_string(n);
        s.board = ChildBinder::Get<engine::GameObject>(this, "game/" + name);
        s.cells = ChildBinder::Get<ListView>(this, "game/" + name + "/listSudoku");
        s.pad = ChildBinder::Get<ListView>(this, pad);
        s.slots = ChildBinder::Get<ListView>(this, pad + " (1)");
        s.overlay = ChildBinder::Get<engine::GameObject>(this, "game/line" + std::to_string(n));
        if (ListView* cells = s.cells.Get()) cells->OnClickEvent.Add([this](int i) { OnClickCell(i); });
        if (ListView* padList = s.pad.Get())
            padList->OnInitItemEvent.Add([this](ListItem* item) { WireTile(dynamic_cast<GameInputItem*>(item)); });
        // The slot copies lay their tiles out once; their places are the tiles' homes.
        std::vector<int> digits;
        // Tile i carries digit i + 1, in the slots as on the pad; HomeOf and DropTile both count
        // on this.
        for (int d = 1; d <= n; ++d) digits.push_back(d);
        if (ListView* slotList = s.slots.Get()) {
            SetGrid(slotList, true);
            slotList->SetData(digits);
        }
    }
    title_ = ChildBinder::Get<engine::Text>(this, "game/topPar/top/title");
    heart_ = ChildBinder::Get<engine::GameObject>(this, "game/topPar/top/heart");
    txtHeart_ = ChildBinder::Get<engine::Text>(this, "game/topPar/top/heart/txtHeart");
    heartSub_ = ChildBinder::Get<engine::GameObject>(this, "game/topPar/top/heart/txtHeartSub");
    countdown_.Bind(this, "game/topPar/slider");
    topGo_ = ChildBinder::Get<engine::GameObject>(this, "topGo");
    numbersPanel_ = ChildBinder::Get<engine::GameObject>(this, "bottom/numbersPanel");
    updateComponent = UtilsGameObject::MayComponent<CutDown2OG>(gameObject());
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR"), [this] { driver.Close(3); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnGuide"),
               [] { PlayRuleOgOgWindow::inst()->SetDataAndShow({0, 1, 2, 3}); });
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &SudokuWindow::OnLanguageChange);
    driver.Init(this, countdown_.bar(), OtherGameType::Sudoku, true);
    driver.OnSetLvl = [this](int lvl) { SetLvl(lvl); };
}

// The orientation is stored first so that the first Update does not take it for a turn, and the
// difficulty before the deal because SetLvl reads it.
void SudokuWindow::SetDataAndShow(int lvl, int _hard) {
    prevOriention = engine::Screen::orientation();
    hard = _hard;
    OtherGameGroupMgr::inst().OnShow();
    PuzzleWindowKit::SlideInAndDeal(*this, driver, lvl);
}

// Without a puzzle the data keeps side 0, and SettedSudoku then shows no board.
void SudokuWindow::SetLvl(int lvl) {
    auto data = std::make_shared<SudokuGameData>();
    data->modeType = SudokuGameData::ModeType::Daily;
    data->SetData(SudokuManager::inst().GetRandomSudoku(hard, lvl), false);
    SettedSudoku(std::move(data), hard);
}

// Replaces the board in play: clears what belongs to the old one, hides every size, then shows and
// fills the size that matches the new side.
void SudokuWindow::SettedSudoku(std::shared_ptr<SudokuGameData> data, int) {
    OtherGameGroupMgr& groups = OtherGameGroupMgr::inst();
    groups.ResetGroup();
    // Fetched before the cells and the pad are filled, as DigitPicture looks their pictures up in
    // this list.
    groupContent = groups.ResetCopy();
    ShowGo(topGo_, false);
    // Must run while mySudokuShuJu is still the old board: HomeOf chooses the slots by its side,
    // so later the tile could be sent to a slot of another pad.
    StopFlight();
    mySudokuShuJu = std::move(data);
    sdk = mySudokuShuJu->sudoku;
    elements = mySudokuShuJu->elements;
    freshHeart();
    ShowGo(heartSub_, false);
    for (const Size& s : sizes_) {
        ShowGo(s.board, false);
        if (ListView* pad = s.pad.Get()) pad->gameObject()->SetActive(false);
        ShowGo(s.overlay, false);
    }
    currentListView = nullptr;
    currentInputs = nullptr;
    const int n = mySudokuShuJu->CR;
    if (n >= kMinSide && n <= kMaxSide) {
        const Size& s = sizes_[n - kMinSide];
        currentListView = s.cells;
        currentInputs = s.pad;
        ShowGo(s.overlay, true);
        if (ListView* pad = s.pad.Get()) {
            pad->gameObject()->SetActive(true);
            // The layout has to be on while the new tiles are placed; the settle scheduled below
            // switches it off again.
            SetGrid(pad, true);
            std::vector<int> digits;
            for (int d = 1; d <= n; ++d) digits.push_back(d);
            pad->SetData(digits);
        }
        ScheduleSettle(kSettleSeconds);
    } else if (mySudokuShuJu->sudoku) {
        engine::LogError("SudokuWindow: no board for side " + std::to_string(n));
    }
    // The handlers are attached before the board is shown, so no drop can reach a cell without
    // them.
    for (const SudokuElementPtr& cell : elements) {
        cell->OnSetSuccess = [this](SudokuElement& c) { OnSetSuccess(c); };
        cell->OnSetFail = [this](SudokuElement& c, int digit) { OnSetFail(c, digit); };
    }
    // currentListView is set only for a side within kMinSide .. kMaxSide, which keeps the index
    // into sizes_ in range.
    if (ListView* cells = currentListView.Get()) {
        ShowGo(sizes_[n - kMinSide].board, true);
        cells->SetData(elements);
    }
    StartTimeCal();
    FreshTitle();
}

// Runs Settle after a delay that gives the layouts time to place their tiles. At most one settle
// is pending: a turn soon after a deal cancels the deal's settle and starts its own wait.
void SudokuWindow::ScheduleSettle(float seconds) {
    StopRoutine(settle_);
    settle_ = {};
    if (!gameObject()->activeInHierarchy()) return;
    settle_ = StartRoutine([this, seconds]() -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        Settle();
    });
}

// Ends the layout phase and makes the pad playable. The first-play flag is read again on each
// settle, and 0 or an absent value means the guide has not been completed.
void SudokuWindow::Settle() {
    settle_ = {};
    // Once only: by now the slot copies have been laid out, so they can be hidden. HomeOf goes on
    // reading their positions.
    if (!isInitPos) {
        isInitPos = true;
        for (const Size& s : sizes_)
            if (ListView* slots = s.slots.Get()) slots->gameObject()->SetActive(false);
    }
    SetGrid(currentInputs.Get(), false);
    isFirstPlay = engine::Prefs::GetInt(kFirstPlayKey, 0) == 0;
    curGuideCd = 0;
    if (isFirstPlay) ShowGuide();
}

// Handles a screen turn. Homes and pad places shift with the screen, so a flight towards the old
// home is cut short and the layout is switched on until the next settle.
void SudokuWindow::Update() {
    const engine::ScreenOrientation now = engine::Screen::orientation();
    if (now == prevOriention) return;
    prevOriention = now;
    StopFlight();
    SetGrid(currentInputs.Get(), true);
    ScheduleSettle(kTurnSettleSeconds);
}

void SudokuWindow::StartTimeCal() {
    if (!mySudokuShuJu || mySudokuShuJu->IsWin) return;
    if (CutDown2OG* ticker = updateComponent.Get()) {
        // The ticker is kept from deal to deal; without the clear, each deal would add one more
        // OnTick per second.
        ticker->oneSeceondEvent.Clear();
        ticker->oneSeceondEvent.Add([this](CutDown2OG*) { OnTick(); });
        ticker->start(-1);
    }
    // A 3 x 3 puzzle with 4 givens gets 320 * 5 / 9 = 177.78 seconds; the second argument is then
    // cut to 177.
    const float total = SudokuMgrExt::inst().starCtrl.GetSudokuTotalTime(sdk.get());
    countdown_.Start(total, static_cast<float>(static_cast<int>(total)));
}

// Repeats the guide during first play: if playGuideCd were 5, the finger would play again on every
// fifth tick.
void SudokuWindow::OnTick() {
    if (!isFirstPlay) return;
    curGuideCd += 1;
    if (playGuideCd <= curGuideCd) {
        curGuideCd = 0;
        ShowGuide();
    }
}

// A life of -1 marks a board without lives, so the heart is hidden rather than showing the number.
void SudokuWindow::freshHeart() {
    const bool has = mySudokuShuJu && mySudokuShuJu->life != -1;
    ShowGo(heart_, has);
    if (has) SetText(txtHeart_.Get(), mySudokuShuJu->life);
}

// Adds the puzzle's own life value as the reward; another ad type, or a video seen while the
// window is not showing, changes nothing.
void SudokuWindow::OnLookVideo(int type) {
    if (!isShowing || !mySudokuShuJu || type != RewardAdType) return;
    mySudokuShuJu->life += sdk ? sdk->life : 0;
    freshHeart();
}

void SudokuWindow::subHeart() {
    if (!mySudokuShuJu) return;
    // -1 is a marker and not a count, so it must not be decremented.
    if (mySudokuShuJu->life == -1) {
        ShowGo(heart_, false);
        return;
    }
    --mySudokuShuJu->life;
    if (engine::GameObject* sub = heartSub_.Get()) {
        sub->SetActive(true);
        if (auto* tw = sub->GetComponent<ZinTweenBase>()) {
            // Rewinding lets a second mistake restart the animation while the first is still
            // running.
            tw->ResetToBeginning();
            tw->OnEnd = [this](ZinTweenBase*) { ShowGo(heartSub_, false); };
            tw->Play();
        }
    }
    freshHeart();
}

// Points the finger from a tile to a cell where it fits. The solution digit in num selects the
// tile, and as the loop runs to the end, the last Unkowned cell in row-major order is the one
// shown.
void SudokuWindow::ShowGuide() {
    GameInputItem* target = nullptr;
    SudokuElementItem* cell = nullptr;
    for (const SudokuElementPtr& e : elements) {
        if (e->type != SudokuElement::EleType::Unkowned) continue;
        if (GameInputItem* tile = TileOf(e->num)) {
            target = tile;
            cell = CellItem(e->index);
        }
    }
    if (!target || !cell) return;
    UIManager::inst().TargetMutually = target->gameObject();
    if (ZinDragFinger* finger = ZinDragFinger::inst()) finger->Play(target->gameObject(), cell->gameObject());
}

// Called on a correct placement. The flag is saved at once so that later windows skip the guide,
// and the early return keeps further placements from writing it again.
void SudokuWindow::EndGuide() {
    if (!isFirstPlay) return;
    UIManager::inst().TargetMutually = nullptr;
    if (ZinDragFinger* finger = ZinDragFinger::inst()) finger->Hide();
    engine::Prefs::SetInt(kFirstPlayKey, 1);
    engine::Prefs::Save();
    isFirstPlay = false;
}

// Connects a pad tile's drag events. The callbacks hold a Ref, so an event for a tile that no
// longer exists does nothing.
void SudokuWindow::WireTile(GameInputItem* tile) {
    if (!tile) return;
    GameInputButton* button = tile->button();
    if (!button) {
        engine::LogError("SudokuWindow: a pad tile without its GameInputButton");
        return;
    }
    engine::Ref<GameInputItem> ref = tile;
    button->OnDragStartEvent = [this, ref](engine::Vector2) {
        if (GameInputItem* t = ref.Get()) {
            // A tile caught on its way home must stop flying, or the flight and the drag would
            // both move it.
            if (auto* move = t->gameObject()->GetComponent<KvTransformPosition>()) move->StopTransform();
            // Only this tile's own entry is cleared; moveObj may already name another tile.
            if (moveObj.Get() == t) moveObj = nullptr;
        }
    };
    button->OnDragEndEvent = [this, ref](engine::Vector2 pos, bool) {
        if (GameInputItem* t = ref.Get()) DropTile(t, pos);
    };
}

// Returns the cell closest to the drop point, or null when none lies within dis. Cell positions
// are converted to UI positions first so that they can be compared with the pointer.
SudokuElementItem* SudokuWindow::FindNearestCell(engine::Vector2 screenPos) {
    ListView* cells = currentListView.Get();
    if (!cells || !mySudokuShuJu) {
        engine::Log("??");
        return nullptr;
    }
    minDis = dis;
    SudokuElementItem* found = nullptr;
    const engine::Vector3 pointer{screenPos.x, screenPos.y, 0};
    for (const auto& ref : cells->items) {
        auto* item = dynamic_cast<SudokuElementItem*>(ref.Get());
        if (!item) continue;
        const engine::Vector3 p = UIManager::inst().GetUIPositionByUIWorldPos(item->transform()->position());
        const float d = (pointer - p).magnitude();
        // A cell at exactly dis still counts, and on a tie the later one wins: with dis 50,
        // distances 60, 50, 30, 30 select the fourth cell.
        if (minDis >= d) {
            minDis = d;
            found = item;
        }
    }
    return found;
}

// Tries the tile's digit on the nearest cell. Solved cells refuse it and send it home, while a
// cell in the Error state accepts a new try.
void SudokuWindow::DropTile(GameInputItem* tile, engine::Vector2 screenPos) {
    SudokuElementItem* cell = FindNearestCell(screenPos);
    // Set before Comparison, because the success and fail handlers take the tile to return from
    // moveObj.
    moveObj = tile;
    if (cell && cell->element && cell->element->type != SudokuElement::EleType::Kowned) {
        int slot = 0;
        if (ListView* pad = currentInputs.Get()) slot = pad->GetItemIndex(tile);
        // The pad is filled with 1..n in order, so the tile at index 2 stands for digit 3.
        cell->element->Comparison(slot + 1);
        return;
    }
    ReturnPos(tile, 0.5f);
}

// Gives the position of the hidden slot copy for the digit, which stays put while the pad tile
// moves. Without a board or a matching slot the result is the zero vector.
engine::Vector3 SudokuWindow::HomeOf(int digit) const {
    const Size* s = CurrentSize();
    ListView* slots = s ? s->slots.Get() : nullptr;
    if (!slots) return {};
    ListItem* item = slots->GetListItem(digit - 1);
    return item ? item->transform()->position() : engine::Vector3{};
}

// Sends a tile back to its slot in a time proportional to the distance: at the same t, a tile
// twice as far away flies twice as long.
void SudokuWindow::ReturnPos(GameInputItem* tile, float t) {
    if (!tile) return;
    engine::Transform* tf = tile->transform();
    const engine::Vector3 home = HomeOf(tile->number);
    auto* move = UtilsGameObject::MayComponent<KvTransformPosition>(tile->gameObject());
    // An earlier flight is stopped before the distance is measured, so the offset starts from
    // where the tile really is.
    move->StopTransform();
    const engine::Vector3 distance = home - tf->position();
    const float seconds = t / kFlightSpeed * distance.magnitude();
    // Reached with t 0 or when the tile is already home; it is placed directly, with no flight and
    // no OnEnd.
    if (seconds <= 0) {
        tf->SetPosition(home);
        if (moveObj.Get() == tile) moveObj = nullptr;
        return;
    }
    move->Distance = distance;
    move->Time = seconds;
    engine::Ref<GameInputItem> ref = tile;
    move->OnEnd = [this, ref](engine::GameObject*) {
        // Another tile may have been dropped during the flight, and its entry must survive.
        if (moveObj.Get() == ref.Get()) moveObj = nullptr;
    };
    move->StartTransform();
}

// Puts the tile in moveObj home at once, for a new deal, a screen turn or hiding, when a flight
// could not finish properly.
void SudokuWindow::StopFlight() {
    GameInputItem* tile = moveObj.Get();
    if (!tile) return;
    if (auto* move = tile->gameObject()->GetComponent<KvTransformPosition>()) move->StopTransform();
    tile->transform()->SetPosition(HomeOf(tile->number));
    moveObj = nullptr;
}

// Locks the cell, refreshes the highlights, flashes completed lines, and either ends the game or
// plays the success sound.
void SudokuWindow::OnSetSuccess(SudokuElement& cell) {
    EndGuide();
    // Comes before everything that reads the type: the same-number test, CheckWin and
    // GetFlashGroup would otherwise still see an open cell.
    cell.type = SudokuElement::EleType::Kowned;
    for (const auto& ref : currentListView.Get()->items) {
        auto* item = dynamic_cast<SudokuElementItem*>(ref.Get());
        if (!item || !item->element) continue;
        if (item->element.get() == &cell) continue;
        // Cells with a wrong digit keep their marks until they are clicked or filled correctly.
        if (item->element->type == SudokuElement::EleType::Error) continue;
        item->Active(false);
        if (item->element->num == cell.num && item->element->type == SudokuElement::EleType::Kowned)
            item->BeSameNumber(true);
    }
    if (SudokuElementItem* item = CellItem(cell.index)) {
        item->Refresh();
        item->BeSelected();
    }
    mySudokuShuJu->CheckWin();
    if (const SudokuFlashGroup* group = SudokuMgrExt::inst().GetFlashGroup(mySudokuShuJu.get(), cell.index)) {
        // The delay starts at 0 in each list, so the flash runs outward from the placed cell in
        // all four directions at once: the third cell to the left and the third to the right both
        // wait 2 * kFlashStep.
        for (const std::vector<int>* list : {&group->left, &group->right, &group->top, &group->bottom, &group->grid})
            for (std::size_t i = 0; i < list->size(); ++i)
                if (SudokuElementItem* item = CellItem((*list)[i]))
                    if (SudokuEleFlashComponent* f = item->flash.Get()) f->Flash(static_cast<float>(i) * kFlashStep);
    }
    GameInputItem* tile = moveObj.Get();
    if (mySudokuShuJu->IsWin) {
        SoundManager::inst()->PlaySe("se/win");
        // Both timers are stopped before the win UI appears, so the countdown and the guide ticks
        // do not go on behind it.
        countdown_.Stop();
        if (CutDown2OG* ticker = updateComponent.Get()) ticker->stop();
        driver.ComplecteTask();
        driver.ShowWinUI();
    } else {
        SoundManager::inst()->PlaySe("se/right");
    }
    // With t 0 the tile is home at once, as its digit is now shown in the cell itself. A null tile
    // is ignored.
    ReturnPos(tile, 0);
}

// Marks the cell as wrong, takes a life and flies the tile home. The wrong digit goes only to the
// item for display; this handler leaves the solution in num untouched.
void SudokuWindow::OnSetFail(SudokuElement& cell, int digit) {
    cell.type = SudokuElement::EleType::Error;
    SudokuElementItem* item = CellItem(cell.index);
    if (item) {
        item->Refresh();
        item->BeSelected();
    }
    SoundManager::inst()->PlaySe("21");
    subHeart();
    // Comes after Refresh, so that the wrong digit's picture and marks are what remains visible.
    if (item) item->BeError(digit);
    ReturnPos(moveObj.Get(), 0.5f);
}

// A click on a wrong cell only clears its error and leaves other highlights alone. A click on a
// solved cell selects it and highlights equal digits; on an open cell it just removes the
// highlights.
void SudokuWindow::OnClickCell(int index) {
    SoundManager::inst()->PlaySe("sound/11");
    if (index < 0 || index >= static_cast<int>(elements.size())) return;
    SudokuElement& cell = *elements[index];
    if (cell.type == SudokuElement::EleType::Error) {
        cell.type = SudokuElement::EleType::Unkowned;
        if (SudokuElementItem* item = CellItem(index)) item->BeNoError();
        return;
    }
    ListView* cells = currentListView.Get();
    if (!cells) return;
    for (const auto& ref : cells->items) {
        auto* item = dynamic_cast<SudokuElementItem*>(ref.Get());
        if (!item || !item->element) continue;
        if (item->element->type == SudokuElement::EleType::Error) continue;
        item->Active(false);
        if (cell.type == SudokuElement::EleType::Kowned && item->element.get() != &cell &&
            item->element->type == SudokuElement::EleType::Kowned && item->element->num == cell.num)
            item->BeSameNumber(true);
    }
    if (cell.type == SudokuElement::EleType::Kowned)
        if (SudokuElementItem* item = CellItem(index)) item->BeSelected();
}

// Searches by the tile's number and not by its place in the list; null when the pad is missing or
// has no such digit.
GameInputItem* SudokuWindow::TileOf(int digit) const {
    ListView* pad = currentInputs.Get();
    if (!pad) return nullptr;
    for (const auto& ref : pad->items)
        if (auto* tile = dynamic_cast<GameInputItem*>(ref.Get()); tile && tile->number == digit) return tile;
    return nullptr;
}

// The list is filled from elements, so a cell's index is also its item's index.
SudokuElementItem* SudokuWindow::CellItem(int index) const {
    ListView* cells = currentListView.Get();
    return cells ? cells->GetItem<SudokuElementItem>(index) : nullptr;
}

// The digit is the direct index into groupContent, so digit 3 uses entry 3; a digit past the end
// has no picture. With a sprite group manager the name is first translated for the current group.
std::shared_ptr<engine::Sprite> SudokuWindow::DigitPicture(int digit) const {
    if (digit < 0 || digit >= static_cast<int>(groupContent.size())) return nullptr;
    const OtherGameGroupMgr& groups = OtherGameGroupMgr::inst();
    const std::string& name = groupContent[digit];
    const std::string shown = groups.spGroupMgr ? groups.spGroupMgr->GetSpriteName(name, groups.cur_group) : name;
    return SpriteDataMgr::inst().GetSprite(shown);
}

// Null without a board or for a side that has no entry in sizes_.
const SudokuWindow::Size* SudokuWindow::CurrentSize() const {
    const int n = mySudokuShuJu ? mySudokuShuJu->CR : 0;
    return n >= kMinSide && n <= kMaxSide ? &sizes_[n - kMinSide] : nullptr;
}

void SudokuWindow::FreshTitle() {
    SetText(title_.Get(), mySudokuShuJu ? mySudokuShuJu->GetCpName() : std::string());
}

void SudokuWindow::OnLanguageChange(const std::any&) {
    if (isShowing) FreshTitle();
}

void SudokuWindow::DoPauseKey() {
    driver.Close(3);
}

void SudokuWindow::DoShow() {
    // Guards against a second subscription, whose token would overwrite the first and leave that
    // one impossible to remove.
    if (listening_) return;
    listening_ = true;
    videoToken_ = HubSlots::AdsWrap::OnLookVideoAdd([this](int type) { OnLookVideo(type); });
}

// Undoes what play left running and then destroys the window's object, so hiding is final for this
// instance.
void SudokuWindow::DoHide() {
    if (CutDown2OG* ticker = updateComponent.Get()) ticker->stop();
    StopFlight();
    // An unfinished guide is taken down without saving the flag, so it returns in the next window.
    // The target has to be cleared because its tile goes away with this window.
    if (isFirstPlay) {
        UIManager::inst().TargetMutually = nullptr;
        if (ZinDragFinger* finger = ZinDragFinger::inst()) finger->Hide();
    }
    if (listening_) {
        HubSlots::AdsWrap::OnLookVideoRemove(videoToken_);
        listening_ = false;
    }
    engine::Destroy(gameObject());
}

void SudokuWindow::DoApplicationFocus() {
    ShowGo(numbersPanel_, true);
}

// Takes back the language subscription made in DoInit; left in place, it would call into a
// destroyed window.
void SudokuWindow::DoDestroy() {
    OtherGameGroupMgr::inst().OnDestroy();
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &SudokuWindow::OnLanguageChange);
    driver.DoDestroy();
}
