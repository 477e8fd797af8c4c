/*
 * Lists the letter table with the stars of the current game and routes a pick by game type. DoTop
 * builds the units anew each time it runs, so the list picks up stars won since. A clicked index
 * is used directly in the letter table, so the units must stay in table order.
 */
#include "games/english/select/AlphabetSelectWindow.h"

#include "core/table/EnglishAlphabet.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/english/cards/AlphabetLearnWindow.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/draw/AlphabetDrawWindow.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/slots/HubSlots.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetSelectWindow, AlphabetSelectWindowAutoProduce>();
}  // namespace

void AlphabetSelectWindow::SetDataAndShow(OtherGameType ogt, std::function<void(int)> onClick) {
    OnClickCustom = std::move(onClick);
    type = ogt;
    isFirstEnter = true;
    ShowByTransform({});
}

void AlphabetSelectWindow::DoShow() {
    AlphabetSelectWindowAutoProduce::DoShow();
    HubSlots::AdsWrap::ShowBanner();
}

void AlphabetSelectWindow::DoTop() {
    freshMoney();
    freshStar();
    const int game = static_cast<int>(type);
    if (ZinListView* view = list.Get())
        view->SetData(EnglishUnitData::FromEnglishAlphabet(EnglishAlphabetList::inst().list, game, "",
                                                           EnglishGameMgr::inst().GetStarTotal(game, 1, 0)),
                      isFirstEnter);
    EnterItems(kEnterStep);
}

void AlphabetSelectWindow::OnClickItem(int index) {
    const auto& letters = EnglishAlphabetList::inst().list;
    if (index < 0 || index >= static_cast<int>(letters.size())) return;
    const auto& letter = letters[static_cast<std::size_t>(index)];
    // Tracing gets just the picked letter, while the cards get the whole table and the index to
    // start from.
    if (type == OtherGameType::WriteUnit) {
        AlphabetDrawWindow::inst()->SetDataAndShow(letter, "", "");
    } else if (type == OtherGameType::LearnUnit) {
        AlphabetLearnWindow::inst()->SetDataAndShow(letters, index, "");
    }
    // Reached for every type, so where neither branch above applies the callback is the pick's
    // sole effect; the index has passed the range check by now.
    if (OnClickCustom) OnClickCustom(index);
}
