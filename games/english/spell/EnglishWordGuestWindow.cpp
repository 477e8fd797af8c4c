/*
 * Runs a round of spelling as a loop that starts in SetDataAndShow: replay resets the counters and
 * shuffles, showAnswer loads the word at curAnswer, and nextWord steps on until the list is used
 * up and showWin stores the stars. Typing and deleting change the SpellingModel first, then redraw
 * the slots and the confirm button from it. After a check, showResult waits and hands over to a
 * star bar whose OnTweenEnd calls nextWord; branches that start no bar animation call nextWord
 * themselves. The flag oneUnitOneStar decides which of the two bars is used. Leaving goes through
 * the exit dialog, and the quit handler does the actual hiding.
 */
#include "games/english/spell/EnglishWordGuestWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/utils/UtilsCollections.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/english/common/RoundEvents.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "games/english/spell/EnGuestElementListItem.h"
#include "games/english/spell/EnKeyComponent.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/progress/OtherGameStarProgress2.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishWordGuestWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void EnglishWordGuestWindow::DoInit() {
    pic = ChildBinder::Get<EnGameUnitListItem>(this, "pic");
    answers = ChildBinder::Get<ZinListView>(this, "answers");
    answersTf = ChildBinder::Get<engine::RectTransform>(this, "answers");
    keys = ChildBinder::Get<engine::RectTransform>(this, "keys");
    btnDelete = ChildBinder::Get<ZinClickComponentOG>(this, "keys2/btnDelete");
    btnSure = ChildBinder::Get<ZinClickComponentOG>(this, "keys2/btnSure");
    btnSureUEnabled = ChildBinder::Get<engine::GameObject>(this, "keys2/btnSure/btnSureUEnabled");
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    progress = ChildBinder::Get<OtherGameStarProgress>(this, "progress");
    progress2 = ChildBinder::Get<OtherGameStarProgress2>(this, "progress2");
    top = ChildBinder::Get<engine::GameObject>(this, "top");

    guideTimer = UtilsGameObject::MayComponent<GuideShowTimeOG>(gameObject());
    if (GuideShowTimeOG* guide = guideTimer.Get())
        guide->ShowGuideEvent = [this] {
            // The hand appears only while this window is on top, so a dialog above it gets no hint
            // for a button beneath.
            if (isTop() && btnSure)
                if (GuideShowTimeOG* g = guideTimer.Get()) g->ShowClickGuide(btnSure->gameObject());
        };
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    keyComs.clear();
    if (engine::RectTransform* parent = keys.Get())
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* key = parent->GetChild(i)->gameObject()->GetComponent<EnKeyComponent>()) {
                key->OnClick = [this](const std::string& letter) {
                    // Passed gaps count as entries too, so a full row swallows further taps.
                    if (static_cast<int>(spelling.inputs.size()) < spelling.slotCount()) addLetter(letter);
                };
                keyComs.emplace_back(key);
            }
    SetOnClick(btnDelete.Get(), [this] {
        // Starts from the last entry; if that is a passed gap, the model drops it together with
        // the letter before it, so the tap still takes back a letter.
        if (!spelling.inputs.empty()) remove(static_cast<int>(spelling.inputs.size()) - 1);
    });
    SetOnClick(btnSure.Get(), [this] { checkWord(); });
    if (ZinListView* view = answers.Get())
        view->OnItemClick = [this](ZinListItem* item) {
            if (!item) return;
            const int i = item->index;
            // Only typed letters react: with 3 entries, slots 0 to 2 can be tapped, and a gap
            // among them is left alone.
            if (i <= static_cast<int>(spelling.inputs.size()) - 1 && !spelling.IsGap(i)) remove(i);
        };
    RoundEvents<EnglishWordGuestWindow>{this, &EnglishWordGuestWindow::onQuit, &EnglishWordGuestWindow::onNext,
                                        &EnglishWordGuestWindow::onContinue}
        .Follow();
}

void EnglishWordGuestWindow::DoDestroy() {
    // Names the same three handlers that DoInit registered; they are dropped before the base class
    // cleans up, so that round events stop reaching this window.
    RoundEvents<EnglishWordGuestWindow>{this, &EnglishWordGuestWindow::onQuit, &EnglishWordGuestWindow::onNext,
                                        &EnglishWordGuestWindow::onContinue}
        .Drop();
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void EnglishWordGuestWindow::SetDataAndShow(OtherGameType ot, std::vector<EnglishUnitData::Ptr> words, int groupType,
                                            int smallType, bool oneStar, int stars) {
    // Null entries go first, because later code dereferences units without a test and the counts
    // taken below must match the words really played.
    std::erase(words, nullptr);
    type = ot;
    group = groupType;
    group2 = smallType;
    oneUnitOneStar = oneStar;
    units = std::move(words);
    // With one star per word the stars argument is ignored: 8 words give 8 stars.
    starCount = oneUnitOneStar ? static_cast<int>(units.size()) : stars;
    maxAnswer = static_cast<int>(units.size());
    // Reports the first word in the caller's order, since the shuffle only happens later, in
    // replay.
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(type), "words",
                             units.empty() ? std::string() : units.front()->word);
    ShowByTransform({});
    // Only the bar of the chosen mode drives the round on; without this hook the word would stay
    // on screen after the bar's animation.
    if (oneUnitOneStar) {
        if (OtherGameStarProgress2* bar = progress2.Get()) bar->OnTweenEnd = [this] { nextWord(); };
    } else if (OtherGameStarProgress* bar = progress.Get()) {
        bar->OnTweenEnd = [this] { nextWord(); };
    }
    replay();
}

// Also answers the next-round event, so it must reset whatever a finished round leaves behind; the
// words, the mode and maxAnswer stay as SetDataAndShow stored them.
void EnglishWordGuestWindow::replay() {
    curAnswer = 0;
    getStar = 0;
    rightCount = 0;
    UtilsCollections::getRandomFromArray(units);
    SetActive(progress.Get(), !oneUnitOneStar);
    SetActive(progress2.Get(), oneUnitOneStar);
    if (oneUnitOneStar) {
        if (OtherGameStarProgress2* bar = progress2.Get()) {
            bar->SetStar(0);
            bar->SetValue(0);
        }
    } else if (OtherGameStarProgress* bar = progress.Get()) {
        bar->SetStarCount(starCount);
        bar->SetValue(0);
    }
    showAnswer();
}

void EnglishWordGuestWindow::nextWord() {
    ++curAnswer;
    showAnswer();
}

void EnglishWordGuestWindow::showAnswer() {
    // Passing the last index ends the round. An empty list arrives here at once and opens the
    // result with no stars, so the divisions by maxAnswer are not reached with 0.
    if (curAnswer >= static_cast<int>(units.size())) {
        showWin();
        return;
    }
    spelling.inputs.clear();
    // A restart can come during the wait in showResult; ending the routine and both bars' tweens
    // keeps the old word from advancing the new one.
    StopAllRoutines();
    if (OtherGameStarProgress* bar = progress.Get()) bar->StopAllTw();
    if (OtherGameStarProgress2* bar = progress2.Get()) bar->StopAllTw();
    const EnglishUnitData::Ptr& record = units[static_cast<std::size_t>(curAnswer)];
    // Recorded when the word appears, not when it is spelled correctly.
    if (type == OtherGameType::GuestWord) EnglishLearnStateMgr::inst().LearnWord(record->idOrigin, true);
    if (OtherGameStarProgress* bar = progress.Get()) bar->ShowTop(false);
    if (EnGameUnitListItem* picture = pic.Get()) picture->SetData(record);
    spelling.SetWord(record->word);
    if (ZinListView* view = answers.Get()) view->SetData(spelling.slots);
    const float scale = SpellingModel::RowScale(spelling.slotCount());
    if (engine::RectTransform* row = answersTf.Get()) row->SetLocalScale({scale, scale, scale});
    freshSureBtn();
}

// One tap can add two entries: with a gap in slot 3, the model stores " " there and the letter in
// slot 4. Drawing starts at the old entry count, so both slots are refreshed and earlier ones stay
// untouched.
void EnglishWordGuestWindow::addLetter(const std::string& letter) {
    const std::size_t before = spelling.inputs.size();
    switch (spelling.AddLetter(letter)) {
        case SpellingModel::Added::Ignored:
            return;
        case SpellingModel::Added::GapAtEnd:
            engine::LogError("Error!!,怎么存在 是最后？？word=" + OtherGameTypeName(type));
            return;
        case SpellingModel::Added::Placed:
            break;
    }
    if (ZinListView* view = answers.Get())
        for (std::size_t k = before; k < spelling.inputs.size(); ++k)
            if (auto* slot = view->GetItem<EnGuestElementListItem>(static_cast<int>(k)))
                slot->ShowLetter(spelling.inputs[k] == SpellingModel::kEmpty ? std::string() : spelling.inputs[k]);
    freshSureBtn();
}

void EnglishWordGuestWindow::remove(int i) {
    if (!spelling.Remove(i)) return;
    freshInputs();
    freshSureBtn();
}

// Redraws the whole row, because removing a letter from the middle shifts those after it. Each
// slot is emptied first, so the one vacated at the end loses its old letter.
void EnglishWordGuestWindow::freshInputs() {
    ZinListView* view = answers.Get();
    if (!view) return;
    for (int k = 0; k < spelling.slotCount(); ++k) {
        auto* slot = view->GetItem<EnGuestElementListItem>(k);
        if (!slot) continue;
        slot->ShowEmpty();
        if (k < static_cast<int>(spelling.inputs.size())) slot->ShowLetter(spelling.Shown(k));
    }
}

// The overlay object is active exactly when the button is not enabled. The idle guide restarts on
// each refresh of a full row and stops once a letter is missing.
void EnglishWordGuestWindow::freshSureBtn() {
    const bool full = spelling.IsFull();
    if (ZinClickComponentOG* sure = btnSure.Get()) sure->SetEnabled(full);
    SetActive(btnSureUEnabled.Get(), !full);
    if (GuideShowTimeOG* guide = guideTimer.Get()) full ? guide->Replay() : guide->Stop();
}

void EnglishWordGuestWindow::checkWord() {
    ZinListView* view = answers.Get();
    if (!view) return;
    bool allRight = true;
    // Each slot item judges itself, and the right letter is written only after that test. The
    // model keeps what was typed; a slot without an item is skipped and does not count as wrong.
    for (int k = 0; k < spelling.slotCount(); ++k) {
        auto* slot = view->GetItem<EnGuestElementListItem>(k);
        if (!slot) continue;
        if (slot->IsRight()) {
            slot->SetColor(slot->rightC);
        } else {
            slot->ShowLetter(slot->right);
            slot->SetColor(slot->errorC);
            allRight = false;
        }
    }
    showResult(allRight);
}

void EnglishWordGuestWindow::showResult(bool right) {
    if (GuideShowTimeOG* guide = guideTimer.Get()) guide->Stop();
    SoundManager* sound = SoundManager::inst();
    if (right) {
        ++rightCount;
        if (sound)
            sound->PlaySeMust(
                AssetsManager::inst().Load<engine::AudioClip>(units[static_cast<std::size_t>(curAnswer)]->sePath));
    } else if (sound) {
        sound->PlaySe("se/error");
    }
    if (OtherGameStarProgress* bar = progress.Get()) bar->ShowTop(true);
    const float wait = right ? kRightWait : kWrongWait;
    StartRoutine([this, right, wait]() -> engine::Routine {
        co_await engine::WaitSeconds{wait};
        const engine::Vector3 from = pic ? pic->transform()->position() : engine::Vector3{};
        // Every answered word moves this bar, right or wrong: the third of 10 words gives 0.3,
        // with 1 or 0 stars.
        if (oneUnitOneStar) {
            getStar = rightCount;
            if (OtherGameStarProgress2* bar = progress2.Get()) {
                bar->PlayAnimal(static_cast<float>(curAnswer + 1) / static_cast<float>(maxAnswer), right ? 1 : 0, from);
            } else {
                nextWord();
            }
        } else if (right) {
            if (OtherGameStarProgress* bar = progress.Get()) {
                // This bar advances with right answers only: 2 right out of 10 gives 0.2. The
                // result of PlayAnimal decides whether the run earns another star, and OnTweenEnd
                // then brings the next word.
                if (bar->PlayAnimal(static_cast<float>(rightCount) / static_cast<float>(maxAnswer), from)) ++getStar;
            } else {
                nextWord();
            }
        } else {
            // A wrong word starts no animation on this bar, so no tween end would come to move the
            // round on.
            nextWord();
        }
    });
}

void EnglishWordGuestWindow::showWin() {
    auto& mgr = EnglishGameMgr::inst();
    // Read before ChangeStar, since the result window gets both the earlier total and the gain,
    // which is a difference of totals rather than getStar itself.
    const int origin = mgr.GetStars();
    mgr.ChangeStar(static_cast<int>(type), group, group2, getStar, false);
    EnglishGamePassWindow::inst()->SetDataAndShow(getStar, origin, mgr.GetStars() - origin);
}

void EnglishWordGuestWindow::toHide() {
    // Nothing closes here, it only asks; a window already on its way out ignores the close button
    // and the pause key.
    if (isHiding) return;
    ExitGameWindow::inst()->SetDataAndShow(std::any(3));
}

void EnglishWordGuestWindow::onQuit(const std::any&) {
    if (isHiding) return;
    // Set before hiding so that a second quit event is ignored. Stopping the routines keeps a
    // pending wait from bringing up another word during the hide.
    isHiding = true;
    StopAllRoutines();
    HideByTransform({});
}

void EnglishWordGuestWindow::DoShow() {
    // The earlier setting is kept for DoHide; single touch makes the letters arrive one at a time.
    originTouch = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
    isHiding = false;
}

void EnglishWordGuestWindow::DoTop() {
    HubSlots::AdsWrap::ShowBanner();
}

void EnglishWordGuestWindow::DoHide() {
    // Multi-touch is a global input setting, so it is put back before this object goes away.
    engine::Input::SetMultiTouchEnabled(originTouch);
    engine::Destroy(gameObject());
}
