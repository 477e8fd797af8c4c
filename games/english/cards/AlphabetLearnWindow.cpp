/*
 * Supplies the letter rows and the letter card to the shared browsing in EnglishLearnWindow, which
 * calls back into ShowCard with the index to show.
 */
#include "games/english/cards/AlphabetLearnWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/english/cards/AlphaCard.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetLearnWindow, EnglishLearnWindow>();
}  // namespace

void AlphabetLearnWindow::BindCard() {
    alphaCard = ChildBinder::Get<AlphaCard>(this, "alphabet_card");
}

EnglishCard* AlphabetLearnWindow::card() const {
    return alphaCard.Get();
}

void AlphabetLearnWindow::SetDataAndShow(const std::vector<std::shared_ptr<EnglishAlphabet>>& letters, int idx,
                                         const std::string& sheet) {
    // Stored before Open, since Open reaches ShowCard, which indexes datas.
    datas = letters;
    Open(static_cast<int>(datas.size()), idx, sheet);
}

void AlphabetLearnWindow::ShowCard(int index) {
    // The index stays below datas.size(), because Open was given that size as the count.
    const auto& row = datas[static_cast<std::size_t>(index)];
    if (AlphaCard* c = alphaCard.Get()) c->ShowAndSetData(row, path);
    // An empty row is neither marked learned nor reported.
    if (!row) return;
    EnglishLearnStateMgr::inst().LearnAlphabet(row->id, true);
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(OtherGameType::LearnUnit), "alphabet", row->name);
}
