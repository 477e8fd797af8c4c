// ListView and ListItem: set-up, items from its own pool (oldest first), selection and clicks, events.

#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/LogCapture.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/ListView.h"

namespace {

// An item that shows its number in its text.
class NumberItem : public ListItem {
    ENGINE_COMPONENT(NumberItem)

public:
    engine::Ref<engine::Text> label;
    // The label is filled from GetData<int>() and not from datum, so a label check also covers
    // that the item kept its datum for later reads.
    void OnDisplay(const std::any& datum) override {
        ListItem::OnDisplay(datum);
        SetText(label.Get(), std::to_string(GetData<int>()));
    }
    // Hands SetText a null target, the case that must end in a logged error and not in a crash.
    void SetMissingText() { SetText(nullptr, "x"); }
};

// The initialiser runs at static initialisation, before a test body can ask for a NumberItem.
// Label is registered as a field because the list shows copies of the template, and each copy must
// write to its own text.
const bool kRegistered = engine::RegisterComponent<NumberItem, ListItem>(
    [](engine::TypeBuilder<NumberItem>& type) { type.Field("label", &NumberItem::label); });

class ListViewTest : public ListsFixture {
protected:
    // MakeScroll leaves the root inactive, so the template, its label and its marker are complete
    // before SetActive lets the list start. The template goes under the content, where it stays as
    // child 0. The handlers are added after activation but before the first SetData, so they see
    // each item that a test causes.
    void SetUp() override {
        ListsFixture::SetUp();
        Scroll s = MakeScroll("list", {300, 500});
        AddColumn(s.content);
        auto* item = MakeTemplate<NumberItem>(s.content, {300, 80});
        item->label = Make<engine::Text>("label", item->transform());
        item->beSelected = Make<engine::RectTransform>("marker", item->transform())->gameObject();
        list = s.root->AddComponent<ListView>();
        s.root->SetActive(true);
        content = s.content;
        list->OnInitItemEvent.Add([this](ListItem*) { ++inits; });
        list->OnDisplayItemEvent.Add([this](ListItem*, const std::any& d) { shown.push_back(std::any_cast<int>(d)); });
        list->OnClickEvent.Add([this](int i) { clicks.push_back(i); });
    }
    // The item is dereferenced unchecked, so i must be the index of a shown NumberItem.
    std::string Label(int i) const { return list->GetItem<NumberItem>(i)->label->text(); }

    ListView* list = nullptr;
    engine::RectTransform* content = nullptr;
    // Counts items newly made; one taken back from the pool does not raise it.
    int inits = 0;
    std::vector<int> shown;
    std::vector<int> clicks;
};

TEST_F(ListViewTest, SetUpFindsItsPartsAndHidesTheTemplate) {
    EXPECT_TRUE(list->isInit);
    // The fixture assigns none of sv, itemSources, itemParent and grid, so the list must have
    // found them itself when it was activated.
    EXPECT_EQ(list->sv.Get(), list->GetComponent<engine::ScrollRect>());
    ASSERT_NE(list->itemSources.Get(), nullptr);
    EXPECT_FALSE(list->itemSources->gameObject()->activeSelf());
    EXPECT_EQ(list->itemParent.Get(), content);
    EXPECT_NE(list->grid.Get(), nullptr);
}

TEST_F(ListViewTest, ItemsShowTheirDataInOrder) {
    list->SetData(std::vector<int>{10, 20, 30, 40, 50});
    ASSERT_EQ(list->items.size(), 5u);
    EXPECT_EQ(inits, 5);
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30, 40, 50}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Label(i), std::to_string(10 * (i + 1)));
        EXPECT_TRUE(list->items[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
        // After the template (child 0), in data order.
        EXPECT_EQ(list->items[static_cast<std::size_t>(i)]->transform()->GetSiblingIndex(), i + 1);
    }
    // Laid out now: the fifth row sits 4 rows down.
    EXPECT_FLOAT_EQ(list->items[4]->transform()->localPosition().y, -4 * 80.0f);
    // Indexes on either side of 0..4 give null and do not read outside the items.
    EXPECT_EQ(list->GetListItem(5), nullptr);
    EXPECT_EQ(list->GetListItem(-1), nullptr);
}

TEST_F(ListViewTest, SelectionMarkerAndClicks) {
    list->SetData(std::vector<int>{1, 2, 3, 4, 5});
    list->SetSelected(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->GetListItem(i)->beSelected->activeSelf(), i == 2) << i;
    list->ClickItem(list->GetListItem(3));
    EXPECT_EQ(list->curIndex, 3);
    // Only the 3 is recorded: SetSelected(2) moved the marker without raising a click event.
    EXPECT_EQ(clicks, std::vector<int>{3});
    EXPECT_TRUE(list->GetListItem(3)->beSelected->activeSelf());
    EXPECT_FALSE(list->GetListItem(2)->beSelected->activeSelf());
    // The item's own button reports to the list.
    list->GetListItem(1)->clickObj->onClick.Invoke();
    EXPECT_EQ(clicks, (std::vector<int>{3, 1}));
    EXPECT_EQ(list->GetItemIndex(nullptr), -1);
    // The template is a ListItem but not a shown one, so it has no index, just like null.
    EXPECT_EQ(list->GetItemIndex(list->itemSources.Get()), -1);
}

TEST_F(ListViewTest, RebuildsReuseHiddenItemsOldestFirst) {
    list->SetData(std::vector<int>{1, 2, 3, 4, 5});
    std::vector<ListItem*> first;
    // Raw pointers are kept to compare identity later. They stay valid because a rebuild hides
    // items in the pool and does not destroy them.
    for (auto& r : list->items) first.push_back(r.Get());
    // All five items A B C D E go back first, then three are taken from the front: A B C are
    // shown, and D E wait in the pool.
    list->SetData(std::vector<int>{7, 8, 9});
    ASSERT_EQ(list->items.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->items[static_cast<std::size_t>(i)].Get(), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list->pools.size(), 2u);
    EXPECT_FALSE(first[4]->gameObject()->activeSelf());
    EXPECT_EQ(Label(2), "9");

    list->SetData(std::vector<int>{1, 2, 3, 4, 5, 6});
    // A B C join the pool behind D E, so the order taken is D E A B C. The sixth datum finds the
    // pool empty and makes one new item, which brings inits from 5 to 6.
    const std::vector<ListItem*> expected = {first[3], first[4], first[0], first[1], first[2]};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->items[static_cast<std::size_t>(i)].Get(), expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(inits, 6);  // one new item
    EXPECT_EQ(Label(0), "1");

    // Null data still returns the shown items, so all six end up in the pool.
    list->SetData<int>(nullptr);
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(list->pools.size(), 6u);
}

TEST_F(ListViewTest, ItemsAreNamedByTheirPlace) {
    list->SetData(std::vector<int>{1, 2, 3, 4, 5});
    ExpectNamedByIndex(list->items, "canvas/list/content");
    // Removing one renumbers those after it; the removed one, hidden in the pool, is "item" again.
    ListItem* removed = list->GetListItem(1);
    // From 1 2 3 4 5 the datum 2 goes, so index 1 now holds 3 and four items are left, item0 to
    // item3. The next one added is therefore item4.
    list->RemoveItem(removed, true);
    ExpectNamedByIndex(list->items, "canvas/list/content");
    EXPECT_EQ(removed->name(), "item");
    EXPECT_EQ(list->GetListItem(1)->GetData<int>(), 3);
    ListItem* added = list->GetNewItem();
    list->AddItem(added, true);
    EXPECT_EQ(added->name(), "item4");
    list->SetData(std::vector<int>{7, 8});
    ExpectNamedByIndex(list->items, "canvas/list/content");
}

TEST_F(ListViewTest, WrongTypesAndMissingTargetsAreHarmless) {
    // The capture must exist before the error is logged, so it is opened ahead of the calls it
    // checks.
    engine::testing::LogCapture log;
    list->SetData(std::vector<int>{1});
    // The datum is an int, so asking for a string gives an empty one and does not throw.
    EXPECT_EQ(list->GetItem<NumberItem>(0)->GetData<std::string>(), "");
    EXPECT_EQ(list->GetItem<ListItem>(0)->GetCustomObj<engine::Text>("none"), nullptr);
    auto* item = list->GetItem<NumberItem>(0);
    item->AddCustomObj("label", item->label.Get());
    // An empty key is ignored, which is why customObjs holds one entry after two calls.
    item->AddCustomObj("", item);
    EXPECT_EQ(item->GetCustomObj<engine::Text>("label"), item->label.Get());
    EXPECT_EQ(item->GetCustomObj<engine::Image>("label"), nullptr);
    EXPECT_EQ(item->customObjs.size(), 1u);
    item->SetMissingText();
    EXPECT_TRUE(log.HasError("ListItem: SetText"));
}

// This scroll view has neither an item template nor a layout group; SetData must return with no
// items.
TEST_F(ListViewTest, ListWithoutTemplateMakesNothing) {
    Scroll s = MakeScroll("empty", {300, 500});
    auto* empty = s.root->AddComponent<ListView>();
    s.root->SetActive(true);
    empty->SetData(std::vector<int>{1, 2});
    EXPECT_TRUE(empty->items.empty());
}

}  // namespace
