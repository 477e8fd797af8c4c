// The picture book: its pages and the owned ids as saved (the integer-list format, unknown ids kept), the
// pictures per book, and the book window on its packaged layout: locked pages show "???" and ignore taps, an
// owned page zooms into the viewer and shrinks back when the viewer closes; the banner slots while it shows.

#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookPicListItem.h"
#include "hub/book/TavoBookShowWindow.h"
#include "hub/book/TavoBookWrap.h"
#include "tests/hub/HomeFixture.h"
#include "ui/lists/ListView.h"
#include "ui/window/WindowManager.h"

namespace {

constexpr const char* kPages = "UIEngine/windows/tavobookwindow/listView/Viewport/Content/page";

class BookTest : public HomeFixture {
protected:
    BookTest() : HomeFixture(Portrait()) {}
    // The book is a portrait window; a small portrait screen keeps the test quick.
    static engine::testing::HarnessOptions Portrait() {
        engine::testing::HarnessOptions options;
        options.width = 540;
        options.height = 960;
        return options;
    }

    void Start() {
        StartUi();
        TavoBookWrap::inst().Init();
        Step();
    }
    static TavoBookMgr& Book() { return TavoBookMgr::inst(); }
    static TavoBookPicListItem* Page(int i) {
        ListView* list = TavoBookWindow::inst()->listView.Get();
        return list ? list->GetItem<TavoBookPicListItem>(i) : nullptr;
    }
};

TEST_F(BookTest, OwnedIdsAreSavedOnceEachAndReadBackWithUnknownOnesKept) {
    engine::Prefs::SetString("TAVOBook", "3|99|");
    Start();
    EXPECT_EQ(Book().owned, (std::vector<int>{3, 99}));
    EXPECT_EQ(Book().GetAllTavoBook().size(), 30u);
    const auto page7 = Book().GetTavoBook(0, 7);
    ASSERT_TRUE(page7);
    EXPECT_EQ(page7->id, 7);
    Book().UnLock(page7);
    Book().UnLock(page7);
    Book().UnLock(nullptr);
    EXPECT_EQ(engine::Prefs::GetString("TAVOBook", ""), "3|99|7|");
    EXPECT_TRUE(Book().Owned(page7));
    EXPECT_FALSE(Book().Owned(nullptr));
    EXPECT_FALSE(Book().Owned(Book().GetTavoBook(0, 8)));
}

TEST_F(BookTest, PagesAndPicturesPerBook) {
    Start();
    const struct {
        int type, tid;
        bool page;
        const char* picture;
    } cases[] = {{0, 1, true, "3/1"}, {1, 10, true, "4/10"}, {2, 4, true, "5/4"}, {2, 11, false, "5/11"},
                 {3, 2, false, "2"}, {-1, 5, false, "5"}};
    for (const auto& c : cases) {
        const auto page = Book().GetTavoBook(c.type, c.tid);
        EXPECT_EQ(page != nullptr, c.page) << c.type << "/" << c.tid;
        if (page) EXPECT_EQ(page->type, c.type);
        EXPECT_EQ(TavoBookWrap::PicturePath(c.type, c.tid), c.picture);
    }
    EXPECT_EQ(Book().GetTavoBookByType(1).size(), 10u);
    EXPECT_TRUE(Book().GetTavoBookByType(7).empty());
    // Books in the order they first occur, each in table order.
    const auto all = Book().GetAllTavoBook();
    EXPECT_EQ(all.front()->id, 1);
    EXPECT_EQ(all[10]->type, 1);
    EXPECT_EQ(all.back()->type, 2);
    // Pictures come through the start-up's logic; without it, "<type>_<tid>" (none is packaged).
    EXPECT_EQ(Book().GetImg(0, 1), Book().GetImg(0, 1));
    EXPECT_TRUE(Book().GetImg(0, 1));
    EXPECT_TRUE(Book().GetImg(2, 10));
    Book().GetImgLogic = {};
    EXPECT_FALSE(Book().GetImg(0, 1));
}

TEST_F(BookTest, LockedPagesShowQuestionMarksAndOwnedOnesZoom) {
    Start();
    SlotRecorder slots;
    Book().UnLock(Book().GetTavoBook(0, 2));
    TavoBookWindow::inst()->Show();
    Step(2);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
    ASSERT_EQ(TavoBookWindow::inst()->listView->items.size(), 30u);
    TavoBookPicListItem* locked = Page(0);
    TavoBookPicListItem* owned = Page(1);
    ASSERT_TRUE(locked && owned);
    EXPECT_EQ(locked->txt->text(), "???");
    EXPECT_FALSE(locked->BeselectedTexture->gameObject()->activeSelf());
    EXPECT_FALSE(locked->forward->activeSelf());
    EXPECT_EQ(owned->txt->text(), "Kitty");
    EXPECT_TRUE(owned->BeselectedTexture->gameObject()->activeSelf());
    EXPECT_TRUE(owned->forward->activeSelf());
    EXPECT_TRUE(owned->BeselectedTexture->sprite());
    Shot("book_pages.png");

    // A locked page ignores taps.
    ASSERT_TRUE(Tap(std::string(kPages) + "0"));
    Step();
    EXPECT_EQ(WindowManager::inst().topWindow(), TavoBookWindow::inst());

    // An owned page flies from its place to the viewer's and grows.
    ASSERT_TRUE(Tap(std::string(kPages) + "1"));
    TavoBookShowWindow* viewer = TavoBookShowWindow::inst();
    EXPECT_EQ(WindowManager::inst().topWindow(), viewer);
    engine::Image* img = viewer->img.Get();
    EXPECT_EQ(img->sprite(), owned->BeselectedTexture->sprite());
    const engine::Vector3 from = owned->BeselectedTexture->transform()->position();
    EXPECT_LT(engine::Vector3::Distance(img->transform()->position(), from), 2);
    harness->StepSeconds(0.5);
    EXPECT_GT(engine::Vector3::Distance(img->transform()->position(), from), 50);
    EXPECT_GT(img->rectTransform()->sizeDelta().x, 600);
    Shot("book_viewer.png");

    // Closing shrinks it back onto the page, then the viewer goes.
    ASSERT_TRUE(Tap("UIEngine/windows/tavobookshowwindow/btnClose"));
    EXPECT_TRUE(viewer->isShowing);
    harness->StepSeconds(0.5);
    EXPECT_FALSE(viewer->isShowing);
    EXPECT_LT(engine::Vector3::Distance(img->transform()->position(), from), 2);
    EXPECT_EQ(WindowManager::inst().topWindow(), TavoBookWindow::inst());

    // The home button closes the book and its banner.
    slots.Take();
    ASSERT_TRUE(Tap("UIEngine/windows/tavobookwindow/top/btnHome"));
    EXPECT_FALSE(TavoBookWindow::inst()->isShowing);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"HideBanner"}));
}

TEST_F(BookTest, APageUnlockedMeanwhileShowsAtTheNextOpening) {
    Start();
    TavoBookWindow::inst()->Show();
    Step();
    EXPECT_EQ(Page(12)->txt->text(), "???");
    TavoBookWindow::inst()->Hide();
    Book().UnLock(Book().GetTavoBook(1, 3));
    TavoBookWindow::inst()->Show();
    Step();
    EXPECT_EQ(Page(12)->txt->text(), "Little Fox");
    EXPECT_EQ(Page(11)->txt->text(), "???");
}

}  // namespace
