/*
 * Connects a list of word rows and the word card to the shared browsing, recording each shown word
 * as learned and sending an event for it.
 */
#include "games/english/cards/WordLearnWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/english/cards/EnglishWordCard.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {
const bool kRegistered = engine::RegisterComponent<WordLearnWindow, EnglishLearnWindow>();
}  // namespace

void WordLearnWindow::BindCard() {
    wordCard = ChildBinder::Get<EnglishWordCard>(this, "word_card");
}

EnglishCard* WordLearnWindow::card() const {
    return wordCard.Get();
}

void WordLearnWindow::SetDataAndShow(const std::vector<std::shared_ptr<EnglishWords>>& words, int idx,
                                     const std::string& sheet) {
    // Filled first, because Open shows the first card through ShowCard before it returns.
    datas = words;
    Open(static_cast<int>(datas.size()), idx, sheet);
}

void WordLearnWindow::ShowCard(int index) {
    const auto& row = datas[static_cast<std::size_t>(index)];
    // The window's sheet is not passed on: the card takes the sheet from the row's own path.
    if (EnglishWordCard* c = wordCard.Get()) c->ShowAndSetData(row);
    if (!row) return;
    EnglishLearnStateMgr::inst().LearnWord(row->id, true);
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(OtherGameType::LearnWord), "word", row->name);
}
