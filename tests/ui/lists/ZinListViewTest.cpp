// ZinListView and its items: pool keys per list, callbacks at every use, isInit kept across reuse, null
// data, scrolling back to the start, swaps, the scroll-to helpers and the catalogue picture item.

#include <gtest/gtest.h>

#include "core/pools/GameObjectPoolManager.h"
#include "core/assets/SpriteDataMgr.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/Image.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Sprite.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/SpriteDataListItem.h"
#include "ui/lists/ZinListView.h"
#include "ui/lists/ZinListViewExt.h"

namespace {

class ZinListViewTest : public ListsFixture {
protected:
    // The template goes under the scroll root and not under the content, so the content's children
    // are list items alone and the first has sibling index 0. As the root is inactive until the
    // end, the list starts with its template and column in place. Pass out when the test needs the
    // content, for example to set its scroll position.
    ZinListView* MakeList(const std::string& name, Scroll* out = nullptr) {
        Scroll s = MakeScroll(name, {300, 400});
        AddColumn(s.content);
        MakeTemplate<ZinListItem>(s.root->transform(), {300, 100});
        auto* list = s.root->AddComponent<ZinListView>();
        s.root->SetActive(true);
        if (out) *out = s;
        return list;
    }
};

TEST_F(ZinListViewTest, PoolKeysInTheOrderListsAsk) {
    ZinListView* a = MakeList("a");
    ZinListView* b = MakeList("b");
    // A key is given at the first call of listName(), not at creation: b asks first and gets 0
    // although a was made first. The third check shows that a key, once given, stays with its
    // list.
    EXPECT_EQ(b->listName(), "defaultList0");
    EXPECT_EQ(a->listName(), "defaultList1");
    EXPECT_EQ(b->listName(), "defaultList0");
    a->SetData(std::vector<int>{1, 2});
    b->SetData(std::vector<int>{1, 2, 3});
    // Both lists use the same pool manager, and separate keys keep their counts apart: 2 and 3,
    // not 5 in one pool.
    EXPECT_EQ(GameObjectPoolManager::inst()->usedCount("defaultList1"), 2u);
    EXPECT_EQ(GameObjectPoolManager::inst()->usedCount("defaultList0"), 3u);
}

TEST_F(ZinListViewTest, ReusedItemsKeepTheirInitButTakeNewDataAndCallbacks) {
    Scroll s;
    ZinListView* list = MakeList("list", &s);
    int inits = 0;
    std::vector<std::string> set;
    list->OnItemInit = [&](ZinListItem*) { ++inits; };
    // The index is read inside the callback, so it must be set on the item before OnItemSetData
    // runs.
    list->OnItemSetData = [&](ZinListItem* item, const std::any& d) {
        set.push_back(std::to_string(item->index) + ":" + std::any_cast<std::string>(d));
    };
    list->SetData(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(inits, 3);
    EXPECT_EQ(set, (std::vector<std::string>{"0:a", "1:b", "2:c"}));
    ZinListItem* first = list->GetItem(0);

    std::vector<std::string> second;
    // The callback is replaced between two uses of the same items. They must call the one the list
    // holds now, so nothing more may reach set.
    list->OnItemSetData = [&](ZinListItem* item, const std::any& d) { second.push_back(std::any_cast<std::string>(d)); };
    list->SetData(std::vector<std::string>{"x", "y"});
    EXPECT_EQ(inits, 3);  // no DoInit or OnInit again
    EXPECT_EQ(second, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(list->GetItem(0), first);
    EXPECT_TRUE(first->isInit);
    EXPECT_EQ(list->GetItem(1)->GetData<std::string>(), "y");
    EXPECT_EQ(list->GetItem(2), nullptr);
    // Items are children of the layout group's object in data order, the fitter sizes the content.
    EXPECT_EQ(first->transform()->parent(), s.content);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    // MakeList adds no fitter, so the list must have put it on the content itself.
    ASSERT_NE(s.content->gameObject()->GetComponent<engine::ContentSizeFitter>(), nullptr);
    EXPECT_EQ(s.content->gameObject()->GetComponent<engine::ContentSizeFitter>()->verticalFit(),
              engine::ContentSizeFitter::FitMode::PreferredSize);

    list->SetData(std::vector<std::string>{"1", "2", "3", "4"});
    // The pool can supply three items for four data, so just one is new: 3 + 1 = 4.
    EXPECT_EQ(inits, 4);
    EXPECT_EQ(list->items.size(), 4u);
}

TEST_F(ZinListViewTest, ItemsAreNamedByIndexThroughSwapsAndRebuilds) {
    ZinListView* list = MakeList("list");
    list->SetData(std::vector<int>{1, 2, 3, 4});
    ExpectNamedByIndex(list->items, "canvas/list/content");
    // Held by pointer so that its new name can be checked after it has left index 3.
    ZinListItem* last = list->GetItem(3);
    list->Swapper(0, 3);
    ExpectNamedByIndex(list->items, "canvas/list/content");
    EXPECT_EQ(last->name(), "item0");
    // Fewer data: the items back in the pool take the template's name again.
    list->SetData(std::vector<int>{5, 6});
    ExpectNamedByIndex(list->items, "canvas/list/content");
    int idle = 0;
    // Idle items stay children of the content. Four items less the two in use leaves two called
    // "item"; the template has that name too, but it sits under the scroll root and is not
    // counted.
    for (const auto& child : harness->Find("canvas/list/content")->children()) idle += child->name() == "item";
    EXPECT_EQ(idle, 2);
}

TEST_F(ZinListViewTest, NullDataShowsAnEmptyListAtTheStart) {
    Scroll s;
    ZinListView* list = MakeList("list", &s);
    list->SetData(std::vector<int>{1, 2, 3, 4, 5, 6});
    s.content->SetLocalPosition({0, 250, 0});
    // Null data must do the whole rebuild: the items go back to the pool, count drops to 0, and
    // the true for refresh still moves the content from 250 to the start.
    list->SetData(nullptr, true);
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(s.content->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(GameObjectPoolManager::inst()->usedCount(list->listName()), 0u);
    EXPECT_EQ(GameObjectPoolManager::inst()->idleCount(list->listName()), 6u);

    // Without refresh the scroll position stays.
    list->SetData(std::vector<int>{1, 2, 3, 4, 5, 6});
    s.content->SetLocalPosition({0, 120, 0});
    list->SetData(std::vector<int>{1, 2}, false);
    EXPECT_FLOAT_EQ(s.content->localPosition().y, 120.0f);
}

TEST_F(ZinListViewTest, ClicksSwapsAndTypes) {
    ZinListView* list = MakeList("list");
    std::vector<int> clicked;
    list->OnItemClick = [&](ZinListItem* item) { clicked.push_back(item->index); };
    list->SetData(std::vector<int>{5, 6, 7});
    engine::PointerEventData data;
    // The handler is called directly, so no pointer position or raycast takes part in the test.
    list->GetItem(2)->OnPointerClick(data);
    EXPECT_EQ(clicked, std::vector<int>{2});
    ZinListItem* a = list->GetItem(0);
    ZinListItem* c = list->GetItem(2);
    // A swap exchanges the places in the list and also the index stored in each item, so a later
    // click reports the new place. Index 1 lies between them and keeps its datum 6.
    list->Swapper(0, 2);
    EXPECT_EQ(list->GetItem(0), c);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(a->index, 2);
    EXPECT_EQ(list->GetItem<ZinListItem>(1)->GetData<int>(), 6);
    EXPECT_EQ(list->GetItem<SpriteDataListItem>(1), nullptr);  // another type: none
    EXPECT_EQ(list->GetItem<ZinListItem>(9), nullptr);
    list->GetItem(1)->AddElement("self", list->GetItem(1));
    EXPECT_EQ(list->GetItem(1)->GetElement<ZinListItem>("self"), list->GetItem(1));
    EXPECT_EQ(list->GetItem(1)->GetElement<ZinListItem>("missing"), nullptr);
}

TEST_F(ZinListViewTest, ScrollHelpersBringAnItemToTheFirstPlace) {
    Scroll s;
    ZinListView* list = MakeList("list", &s);
    list->SetData(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
    list->Fresh();
    // Rows are 100 high without spacing, so bringing item 3 to the top moves the content by 3 x
    // 100 = 300. Eight rows in a view of 400 can scroll by 400, so both targets used here lie
    // within reach.
    ZinListViewExt::SetTo(list, 3);
    EXPECT_FLOAT_EQ(s.content->localPosition().y, 300.0f);
    ZinListViewExt::MoveTo(list, 1);
    // MoveTo runs over time, so frames must pass; the extra 0.05 seconds makes sure the move has
    // ended before the position is read.
    harness->StepSeconds(ZinListViewExt::kMoveSeconds + 0.05);
    EXPECT_NEAR(s.content->localPosition().y, 100.0f, 1e-3f);
    ZinListViewExt::MoveTo(list, 20);  // no such item: nothing
    // No move is running by now, and the null list below is accepted too. The content must stay at
    // 100 after all three calls.
    ZinListViewExt::StopMove(list);
    ZinListViewExt::MoveTo(nullptr, 1);
    EXPECT_NEAR(s.content->localPosition().y, 100.0f, 1e-3f);
}

TEST_F(ZinListViewTest, CataloguePictureFitsItsBox) {
    engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    // The catalogue has to be loaded before SetData, because the item finds its picture by the
    // name in its datum.
    SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
    Scroll s = MakeScroll("pictures", {600, 600});
    AddColumn(s.content);
    auto* item = MakeTemplate<SpriteDataListItem>(s.root->transform(), {150, 150});
    // The picture and the box are set on the template before the list starts, so that the shown
    // copy has them.
    item->img = Make<engine::Image>("img", item->transform());
    item->maxSize = {120, 60};
    auto* list = s.root->AddComponent<ZinListView>();
    s.root->SetActive(true);
    SpriteData cat;
    cat.name = "cat";
    list->SetData(std::vector<SpriteData>{cat});
    auto* shown = list->GetItem<SpriteDataListItem>(0);
    ASSERT_NE(shown, nullptr);
    auto sprite = shown->img->sprite();
    ASSERT_NE(sprite, nullptr);
    const engine::Vector2 native = sprite->nativeSize();
    // The smaller ratio makes both sides fit and keeps the proportions. A picture of 240 x 240
    // gives min(0.5, 0.25) = 0.25 and is shown at 60 x 60.
    const float scale = std::min(120.0f / native.x, 60.0f / native.y);
    // The rectangle keeps the native size; the fitting is done by the local scale alone.
    EXPECT_EQ(shown->img->rectTransform()->sizeDelta(), native);
    EXPECT_FLOAT_EQ(shown->img->transform()->localScale().x, scale);
    EXPECT_LE(native.y * scale, 60.0f + 1e-3f);
    EXPECT_EQ(shown->spd.name, "cat");
}

}  // namespace
