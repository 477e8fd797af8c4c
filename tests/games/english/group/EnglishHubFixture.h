#pragma once
// The running app on the English hub: from the hub's window through its English group, and a tap on one of
// the hub's games; the daily review won from the hub's panel.

#include <gtest/gtest.h>

#include <string>

#include "games/english/group/EnglishGameGroupWindow.h"
#include "games/english/items/EnglishGameListItem.h"
#include "games/english/review/EnglishReviewWindow.h"
#include "hub/morefun/MoreFunWindow.h"
#include "tests/games/english/scene/EnglishSceneFixture.h"
#include "ui/lists/ZinListView.h"

class EnglishHubFixture : public EnglishSceneFixture {
protected:
    static constexpr const char* kHub = "UIEngine/windows/englishgamegroupwindow/";
    static constexpr const char* kChoiceItem = "Scroll View/Viewport/content/item";

    explicit EnglishHubFixture(engine::testing::HarnessOptions options = AsMain())
        : EnglishSceneFixture(std::move(options)) {}

    // From the hub's window to the English hub.
    void OpenEnglishHub() {
        MoreFunWindow::inst()->SetDataAndShow("test");
        harness->StepSeconds(0.5);
        ASSERT_TRUE(Tap("UIEngine/windows/morefunwindow/tw/bg/groups/group3"));
        harness->StepSeconds(0.8);
        ASSERT_TRUE(Showing<EnglishGameGroupWindow>());
    }
    // The hub's list item of that game.
    int GameItem(OtherGameType game) {
        ZinListView* view = EnglishGameGroupWindow::inst()->list.Get();
        for (std::size_t k = 0; k < view->items.size(); ++k)
            if (auto* item = dynamic_cast<EnglishGameListItem*>(view->items[k].Get());
                item && item->game && item->game->id == static_cast<int>(game))
                return static_cast<int>(k);
        return -1;
    }
    void TapGame(OtherGameType game) {
        const int k = GameItem(game);
        ASSERT_GE(k, 0);
        ASSERT_TRUE(Tap(std::string(kHub) + kChoiceItem + std::to_string(k)));
        harness->StepSeconds(0.8);
    }
    // From the hub's open monster panel: every question answered right until the review goes.
    void WinReviewFromPanel(bool screenshot, int& questions) {
        ASSERT_TRUE(Tap(std::string(kHub) + "killVirus/common/btnKill"));
        harness->StepSeconds(1.2);
        ASSERT_TRUE(Showing<EnglishReviewWindow>());
        EnglishReviewWindow* review = EnglishReviewWindow::inst();
        harness->StepSeconds(0.6);
        if (screenshot) Shot("english_review_question.png");
        questions = 0;
        while (Showing<EnglishReviewWindow>() && !review->isHiding && questions < 20) {
            harness->StepSeconds(0.6);
            const int asked = review->queue.curAnswered;
            ASSERT_GE(review->rightIdx, 0);
            ASSERT_TRUE(Tap(std::string(kWindows) + "englishreviewwindow/content/answersList/content/item" +
                            std::to_string(review->rightIdx)));
            ++questions;
            ASSERT_TRUE(StepUntilShowing([&] { return review->queue.curAnswered != asked || review->isHiding; }, 8));
        }
    }
};
