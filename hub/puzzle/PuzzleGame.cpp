/*
 * Runs a series of tile-swap pictures with a finger hint. Play draws the series and starts a turn;
 * DoNextTurn shuffles the cells and passes them to the list, whose callbacks lay out the tiles.
 * Two taps lead through OnClickItem to sweep, which slides both tiles, and OnSwapEnd then updates
 * the list and tests for the win. The hint waits as a routine on cmgr and is restarted after a tap
 * or a swap. SetCount must run before Play, as the layout depends on curCount, width and height.
 */
#include "hub/puzzle/PuzzleGame.h"

#include <memory>

#include "core/assets/AssetsManager.h"
#include "core/timers/CoroutinesManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/puzzle/PuzzleItem.h"
#include "hub/puzzle/VectorClass.h"
#include "ui/effects/EffectTweens.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/window/Window.h"

namespace {

const bool kRegistered = engine::RegisterComponent<PuzzleGame, BStudyGameBase>([](auto& type) {
    type.Field("list", &PuzzleGame::list);
    type.Field("originImg", &PuzzleGame::originImg);
    type.Field("bg", &PuzzleGame::bg);
    type.Field("top", &PuzzleGame::top);
    type.Field("clickFinger", &PuzzleGame::clickFinger);
});

void SetSize(engine::Component* c, float w, float h) {
    if (!c) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(c->transform())) rt->SetSizeDelta({w, h});
}

}  // namespace

// The folder is the number of cells per side, so picture 7 on Normal is "4/7".
std::string PuzzleGame::PicturePath(int count, int number) {
    return std::to_string(count) + "/" + std::to_string(number);
}

// turn counts from 1, so turn 1 reads datas[0]. 0 can stand for no picture because the numbers in
// g2 start at 1.
int PuzzleGame::currentPicture() const {
    if (turn < 1 || turn > static_cast<int>(datas.size())) return 0;
    return datas[static_cast<std::size_t>(turn - 1)];
}

// Tile numbers in list order. An item that is not a PuzzleItem would be left out and shift the
// rest, so positions here equal list indices only while the list holds nothing else.
std::vector<int> PuzzleGame::nums() const {
    std::vector<int> out;
    if (ZinListView* l = list.Get())
        for (const auto& ref : l->items)
            if (auto* item = dynamic_cast<PuzzleItem*>(ref.Get())) out.push_back(item->num);
    return out;
}

void PuzzleGame::DoInit() {
    cmgr = CoroutinesManager::GetMgr("puzzle");
    turnMax = PuzzleBoard::kPictures;
    g2.clear();
    for (int i = 1; i <= PuzzleBoard::kPictures; ++i) g2.push_back(i);
    ZinListView* l = list.Get();
    if (!l) {
        engine::LogError("PuzzleGame: no list view");
        return;
    }
    l->OnItemInit = [this](ZinListItem* item) { InitItem(item); };
    l->OnItemClick = [this](ZinListItem* item) { OnClickItem(item); };
    l->OnItemSetData = [this](ZinListItem* item, const std::any& datum) {
        // The pointer form of any_cast gives null for a datum that is not an int, and tile 0 is
        // laid out then.
        const int* tile = std::any_cast<int>(&datum);
        LayoutItem(item, tile ? *tile : 0);
    };
}

void PuzzleGame::SetCount(GameType type) {
    gameType = type;
    const PuzzleBoard::Grid grid = PuzzleBoard::GridOf(type);
    curCount = grid.count;
    width = grid.size;
    height = grid.size;
    if (ZinListView* l = list.Get()) l->transform()->SetLocalPosition({grid.listX, grid.listY, 0});
}

void PuzzleGame::Play() {
    BStudyGameBase::Play();
    // The series is drawn before the turn starts, because currentPicture() looks it up as soon as
    // the picture is loaded.
    datas = PuzzleBoard::NewSeries(g2);
    ToNextTurn();
    curSelected = -1;
}

void PuzzleGame::DoNextTurn() {
    hideGuide();
    // A hint still waiting from the previous picture must not appear over the new one.
    if (CoroutinesManager* host = cmgr.Get()) host->StopAllRoutines();
    Window::SetActive(top.Get(), false);
    BStudyGameBase::DoNextTurn();
    curSelected = -1;

    const std::vector<int> order = PuzzleBoard::NewOrder(curCount);
    // Loaded before SetData, since LayoutItem puts this sprite on the tiles.
    picture_ = AssetsManager::inst().Load<engine::Sprite>(PicturePath(curCount, currentPicture()));
    if (!picture_) engine::LogError("PuzzleGame: no picture " + PicturePath(curCount, currentPicture()));
    if (ZinListView* l = list.Get()) l->SetData(order, true);
    if (engine::Image* img = originImg.Get()) img->SetSprite(picture_);
    if (engine::Image* b = bg.Get())
        SetSize(b, static_cast<float>(curCount * width), static_cast<float>(curCount * height));
    waitToPlayGuideKowned(kFirstHintSeconds);
}

// The last turn leads straight into a newly shuffled series.
void PuzzleGame::DoTurnToMax() {
    BStudyGameBase::DoTurnToMax();
    Play();
}

// Looks up the tile's parts once and files them under string keys. LayoutItem and sweep fetch them
// by the same keys, so a key changed here must change there too.
void PuzzleGame::InitItem(ZinListItem* item) {
    engine::Transform* t = item->transform();
    auto child = [t](std::string_view name) -> engine::GameObject* {
        engine::Transform* c = t->Find(name);
        return c ? c->gameObject() : nullptr;
    };
    item->oc.AddObj("startPos", std::make_shared<VectorClass>());
    engine::GameObject* image = child("Image");
    engine::GameObject* line = child("line");
    item->AddElement("icon", image ? image->GetComponent<engine::Image>() : nullptr);
    item->AddElement("mask", item->GetComponent<engine::Image>());
    item->AddElement("selected", child("selected"));
    item->AddElement("line", line ? line->GetComponent<engine::Image>() : nullptr);
    item->AddElement("tw", item->GetComponent<ZinTweenPos>());
    if (!image || !line || !child("selected") || !item->GetComponent<ZinTweenPos>())
        engine::LogError("PuzzleGame: the tile template lacks Image, line, selected or its position tween");
}

void PuzzleGame::LayoutItem(ZinListItem* li, int tile) {
    auto* item = dynamic_cast<PuzzleItem*>(li);
    if (!item) return;
    // A tile laid out again in the middle of a swap would otherwise go on moving away from its new
    // place.
    if (auto* tw = item->GetElement<ZinTweenPos>("tw")) tw->Stop();
    item->num = tile;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    auto* icon = item->GetElement<engine::Image>("icon");
    if (icon) icon->SetSprite(picture_);
    SetSize(item->GetElement<engine::Image>("mask"), w, h);
    SetSize(item->GetElement<engine::Image>("line"), w, h);
    auto* selected = item->GetElement<engine::GameObject>("selected");
    if (selected)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(selected->transform())) rt->SetSizeDelta({w, h});
    if (icon) {
        // The icon is as large as the whole grid, 990 x 990 on Easy, and is shifted so that one
        // cell of it lies over the tile.
        SetSize(icon, curCount * w, curCount * h);
        const auto p = PuzzleBoard::PicturePosition(tile, curCount, width, height);
        icon->transform()->SetLocalPosition({p.x, p.y, 0});
    }
    // The slice above follows the tile's number, the place follows its list index: tile 5 at index
    // 0 shows the picture's cell 5 in the top left corner.
    const auto at = PuzzleBoard::TilePosition(item->index, curCount, width, height);
    item->transform()->SetLocalPosition({at.x, at.y, 0});
    if (auto start = item->oc.GetObj<std::shared_ptr<VectorClass>>("startPos")) *start = {at.x, at.y, 0};
    Window::SetActive(selected, false);
}

void PuzzleGame::SetSelected(ZinListItem* item, bool selected) {
    if (item) Window::SetActive(item->GetElement<engine::GameObject>("selected"), selected);
}

// curSelected is -1 or the list index of the marked tile, and it decides what a tap means: with
// none marked the tile is marked, a tap on the marked tile clears it, and a tap on another starts
// the swap. The swap returns early because OnSwapEnd restarts the hint timer after the move.
void PuzzleGame::OnClickItem(ZinListItem* item) {
    ZinListView* l = list.Get();
    if (!item || !l) return;
    const int i = item->index;
    if (curSelected < 0) {
        curSelected = i;
        SetSelected(item, true);
        // The player followed the finger to the first tile, so it moves on to the second at once,
        // without a new wait.
        if (isCtrlGuide && i == curGuideIndex) {
            showGuide2(gItems.size() == 2 ? gItems[1].Get() : nullptr);
            return;
        }
    } else if (curSelected == i) {
        SetSelected(item, false);
        curSelected = -1;
    } else {
        sweep(l->GetItem(curSelected), item);
        return;
    }
    waitToPlayGuideKowned(kHintSeconds);
}

void PuzzleGame::sweep(ZinListItem* selected, ZinListItem* tapped) {
    if (!selected || !tapped) {
        curSelected = -1;
        return;
    }
    SetSelected(selected, false);
    Window::SetActive(top.Get(), true);
    // Indices and both positions are read before anything moves; once the first tile has jumped,
    // its old place could no longer be read from it.
    const int a = selected->index;
    const int b = tapped->index;
    const engine::Vector3 from = selected->transform()->position();
    const engine::Vector3 to = tapped->transform()->position();
    if (auto* tw = selected->GetElement<ZinTweenPos>("tw")) {
        // Both end points are world positions, so the tween has to run in world space.
        tw->spaceType = ZinTweenBase::SpaceType::World;
        tw->from = from;
        tw->to = to;
        EffectTweens::SetEnd(tw, this, [this, a, b] { OnSwapEnd(a, b); });
        tw->Play();
    } else {
        // Without a tween the tiles jump.
        selected->transform()->SetPosition(to);
        tapped->transform()->SetPosition(from);
        // Here OnSwapEnd runs inside this call, so the selection is cleared first;
        // findGuidesKowned and the win listeners then see no marked tile.
        curSelected = -1;
        OnSwapEnd(a, b);
        return;
    }
    if (auto* tw = tapped->GetElement<ZinTweenPos>("tw")) {
        tw->spaceType = ZinTweenBase::SpaceType::World;
        tw->from = to;
        tw->to = from;
        // Only the first tile's tween reports the end. A second OnSwapEnd for the same pair would
        // swap the list entries back.
        EffectTweens::SetEnd(tw, this, {});
        tw->Play();
    } else {
        tapped->transform()->SetPosition(from);
    }
    curSelected = -1;
}

void PuzzleGame::OnSwapEnd(int a, int b) {
    Window::SetActive(top.Get(), false);
    // The list is swapped before the win test, since checkWin reads the tile numbers in list
    // order. A solved picture starts no new hint.
    if (ZinListView* l = list.Get()) l->Swapper(a, b);
    if (!checkWin()) waitToPlayGuideKowned(kHintSeconds);
}

bool PuzzleGame::checkWin() {
    if (!PuzzleBoard::IsSolved(nums())) return false;
    OnSuccess.Invoke(currentPicture());
    return true;
}

void PuzzleGame::waitToPlayGuideKowned(float sec) {
    hideGuide();
    CoroutinesManager* host = cmgr.Get();
    if (!host) return;
    // Stops whatever runs on the cmgr host, so at most one hint is waiting; other routines started
    // there would be cut off as well.
    host->StopAllRoutines();
    host->WaitToDo(
        this, [this] { findGuidesKowned(); }, sec);
}

void PuzzleGame::findGuidesKowned() {
    ZinListView* l = list.Get();
    if (!l) return;
    if (curSelected < 0) {
        findGuides();
        return;
    }
    ZinListItem* selected = l->GetItem(curSelected);
    auto* item = dynamic_cast<PuzzleItem*>(selected);
    if (!item) return;
    // With a tile already marked, the finger goes straight to that tile's home cell: if tile 7 is
    // marked, to list index 7.
    gItems = {selected, l->GetItem(item->num)};
    showGuide2(gItems[1].Get());
}

void PuzzleGame::findGuides() {
    gItems.clear();
    ZinListView* l = list.Get();
    if (!l) return;
    const int i = PuzzleBoard::FirstMisplaced(nums());
    if (i >= 0) {
        auto* item = l->GetItem<PuzzleItem>(i);
        // Swapping this pair brings at least one tile home. For an order starting 0, 2, 1 the
        // first misplaced index is 1, it holds tile 2, and the pair is indices 1 and 2. A solved
        // order leaves gItems empty, and showGuide1 then does nothing.
        if (item) gItems = {item, l->GetItem(item->num)};
    }
    showGuide1();
}

void PuzzleGame::showGuide1() {
    if (gItems.size() != 2 || !gItems[0] || !gItems[1]) return;
    // Together with curGuideIndex this tells OnClickItem that a tap on the first tile follows the
    // hint.
    isCtrlGuide = true;
    ZinListItem* first = gItems[0].Get();
    if (engine::GameObject* finger = clickFinger.Get()) {
        finger->SetActive(true);
        finger->transform()->SetPosition(first->transform()->position());
    }
    curGuideIndex = first->index;
}

void PuzzleGame::showGuide2(ZinListItem* item) {
    if (!item) return;
    if (engine::GameObject* finger = clickFinger.Get()) {
        finger->SetActive(true);
        finger->transform()->SetPosition(item->transform()->position());
    }
    curGuideIndex = item->index;
}

void PuzzleGame::hideGuide() {
    // curGuideIndex and gItems keep their old values; OnClickItem reads them only while this flag
    // is set.
    isCtrlGuide = false;
    Window::SetActive(clickFinger.Get(), false);
}
