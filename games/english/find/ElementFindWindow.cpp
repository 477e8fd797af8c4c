/*
 * Runs the rounds of the game. SetDataAndShow stores the target and calls replay, which zeroes the
 * count of finished boards; show then returns the old items to the pool, has FindBoard deal the
 * letters and lays them over the scattered places. OnTap counts found copies in curRight, and the
 * last copy plays the progress bar, whose end callback leads to addLvl for the next board or the
 * result window. A wrong tap comes back to show after a wait, with times unchanged. Quit, next and
 * continue arrive as round events, followed in DoInit and dropped in DoDestroy.
 */
#include "games/english/find/ElementFindWindow.h"

#include <algorithm>
#include <string>

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/gameplay/ColorList.h"
#include "core/language/LanguageManager.h"
#include "core/utils/UtilsCollections.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/english/common/RoundEvents.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/find/AlphabetText.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/slots/HubSlots.h"
#include "hub/widgets/ScatterComponent.h"
#include "hub/windows/ChildBinder.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ElementFindWindow, Window>();
}  // namespace

void ElementFindWindow::DoInit() {
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    title = ChildBinder::Get<engine::Text>(this, "title");
    elements = ChildBinder::Get<ScatterComponent>(this, "Image/elements");
    elementsPar = ChildBinder::Get<engine::Transform>(this, "Image/elements");
    src = ChildBinder::Get<engine::GameObject>(this, "Image/elements/src");
    err = ChildBinder::Get<engine::GameObject>(this, "Image/err");
    progress = ChildBinder::Get<OtherGameStarProgress>(this, "progress");
    top = ChildBinder::Get<engine::GameObject>(this, "top");
    colors = ChildBinder::Get<ColorList>(this, "colors");

    // The board holds its own vector of the shared rows, so its shuffles do not disturb the order
    // of the table's list.
    board.alphabet = EnglishAlphabetList::inst().list;
    // DealBoard would treat a null row as a blank, which would add blanks beyond the rate set by
    // noElementRate.
    std::erase(board.alphabet, nullptr);
    if (src && elementsPar) {
        pool = std::make_unique<SimplePool>(
            src.Get(), elementsPar.Get(),
            [this](const SimplePool::Item& item) {
                AlphabetText* text = item->gameObject ? item->gameObject->GetComponent<AlphabetText>() : nullptr;
                if (!text) return;
                // The handler is assigned, not added, so running this again on the same item still
                // leaves one call to OnTap for a tap.
                text->OnClick = [this](AlphabetText* tapped) { OnTap(tapped); };
                txts.emplace_back(text);
            },
            nullptr, true, false);
    }
    // Where there is a bar, the step to the next board hangs on this callback; without one OnTap
    // calls addLvl itself.
    if (progress) progress->OnTweenEnd = [this] { addLvl(); };
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    auto& bus = EventBroader::inst();
    bus.AddEvent(LanguageManager::OnLanguageChangeKey, this, &ElementFindWindow::OnLanguageChange);
    RoundEvents<ElementFindWindow>{this, &ElementFindWindow::onQuit, &ElementFindWindow::onNext,
                                   &ElementFindWindow::onContinue}
        .Follow();
}

void ElementFindWindow::DoDestroy() {
    auto& bus = EventBroader::inst();
    bus.RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &ElementFindWindow::OnLanguageChange);
    // Names the same object and handlers as in DoInit, so these are the subscriptions taken back;
    // the bus would otherwise keep calling a destroyed window.
    RoundEvents<ElementFindWindow>{this, &ElementFindWindow::onQuit, &ElementFindWindow::onNext,
                                   &ElementFindWindow::onContinue}
        .Drop();
    Window::DoDestroy();
}

void ElementFindWindow::SetDataAndShow(std::shared_ptr<EnglishAlphabet> letter) {
    if (!letter) {
        engine::LogError("ElementFindWindow: no letter to find");
        // The window object exists by now, so without a letter it is destroyed instead of staying
        // behind unshown.
        engine::Destroy(gameObject());
        return;
    }
    EnglishLearnStateMgr::inst().LearnAlphabet(letter->id, true);
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(OtherGameType::FindUnit), "alphabet_f", letter->name);
    // The pointer is moved away here, so the learning record and the event, which read the letter,
    // have to come before.
    target = std::move(letter);
    replay();
    ShowByTransform({});
}

void ElementFindWindow::replay() {
    if (!target) return;
    // A letter worth no stars still plays one board.
    max = std::max(target->find_star_get, 1);
    times = 0;
    show();
    if (progress) {
        progress->SetValue(0);
        progress->SetStarCount(target->find_star_get);
    }
}

// Replaces the whole board but leaves times alone, so the same method serves the next step and the
// retry after a wrong tap.
void ElementFindWindow::show() {
    if (pool) pool->ReturnPools();
    txts.clear();
    // Drops a pending wrong-tap wait. Two wrong taps within the second start two waits; the first
    // to end comes here and cancels the other, so one new board is dealt.
    StopAllRoutines();
    SetActive(err.Get(), false);
    curRight = 0;
    if (progress) progress->ShowTop(false);
    if (!target) return;

    const std::vector<engine::Vector3> places = elements ? elements->Scatter() : std::vector<engine::Vector3>{};
    std::vector<engine::Color> all;
    if (ColorList* list = colors.Get()) all = UtilsCollections::getRandomFromArray(list->colors);
    const int c = board.DrawColorCount(static_cast<int>(all.size()));
    // The list was shuffled, so its first c colours are a random choice. DrawColorCount keeps c
    // within the list: with the default range, 6 colours give 4, 3 give 3, and none gives 0, when
    // white stands in.
    useColor.assign(all.begin(), all.begin() + c);
    if (useColor.empty()) useColor.push_back(engine::Color::white());

    // c is passed, not the size of useColor: with no colours it is 0, each index is then 0, and
    // that finds the white pushed above. The deal has one letter and one colour for each place, so
    // k can index all three lists.
    const FindBoard::Deal deal = board.DealBoard(*target, static_cast<int>(places.size()), c);
    rightCountTotal = deal.rightCountTotal;
    for (std::size_t k = 0; k < places.size() && pool; ++k) {
        SimplePool::Item item = pool->GetFromPool();
        AlphabetText* text = item && item->gameObject ? item->gameObject->GetComponent<AlphabetText>() : nullptr;
        if (!text) continue;
        const int colour = std::clamp(deal.colors[k], 0, static_cast<int>(useColor.size()) - 1);
        text->Show(deal.letters[k], useColor[static_cast<std::size_t>(colour)], places[k]);
    }
    RefreshTitle();
}

// Also runs on a language change, which can come before a target is set; the title is then left as
// it is.
void ElementFindWindow::RefreshTitle() {
    if (!target) return;
    SetText(title.Get(), UnlockDialog::Fill(LanguageManager::inst().GetTxt("Find the letter {0},{1}"),
                                            {target->name, target->small}));
}

void ElementFindWindow::OnTap(AlphabetText* text) {
    if (!text || !target) return;
    const engine::Vector3 at = text->transform()->position();
    if (FindBoard::IsTarget(*target, text->letter)) {
        ++curRight;
        // A hidden copy cannot be tapped again, so each one raises curRight once.
        text->Hide();
        // With rightCountTotal 4, the first three copies play the letter's sound here; the fourth
        // goes on to the bar or to addLvl.
        if (curRight < rightCountTotal) {
            if (SoundManager* sound = SoundManager::inst())
                sound->PlaySeMust(AssetsManager::inst().Load<engine::AudioClip>("se/" + target->name));
        } else if (progress) {
            // times is raised later, in addLvl, so the board just finished counts as times + 1:
            // with max 3 the bar is sent to 1/3, 2/3 and then 1.
            progress->PlayAnimal(static_cast<float>(times + 1) / static_cast<float>(max), at);
        } else {
            addLvl();
        }
        return;
    }
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/error");
    if (engine::GameObject* mark = err.Get()) {
        mark->SetActive(true);
        mark->transform()->SetPosition(at);
    }
    // Stays on during the wait; show turns it off again when it deals the new board.
    if (progress) progress->ShowTop(true);
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{kWrongSeconds};
        show();
    });
}

void ElementFindWindow::addLvl() {
    // With max 3, the first two calls deal another board and the third opens the result window.
    ++times;
    if (times < max)
        show();
    else
        showWin();
}

void ElementFindWindow::showWin() {
    auto& mgr = EnglishGameMgr::inst();
    // The total is read before and after ChangeStar, so the gain passed on is what the total
    // really rose by, which may differ from find_star_get: 40 before and 42 after gives 2.
    const int origin = mgr.GetStars();
    mgr.ChangeStar(EnglishGameType::FindUnit, target->id, 0, target->find_star_get, false);
    EnglishGamePassWindow::inst()->SetDataAndShow(target->find_star_get, origin, mgr.GetStars() - origin);
}

// Opens the exit dialog and hides nothing yet; the hiding is done in onQuit when the quit event
// comes.
void ElementFindWindow::toHide() {
    if (isHiding) return;
    ExitGameWindow::inst()->SetDataAndShow(std::any(3));
}

void ElementFindWindow::onQuit(const std::any&) {
    if (isHiding) return;
    // Set before the hide starts, so a second quit event or another press of the close button does
    // nothing.
    isHiding = true;
    // Without this a wrong-tap wait could end during the hide and deal a new board.
    StopAllRoutines();
    HideByTransform({});
}

void ElementFindWindow::DoShow() {
    // The setting found here is kept for DoHide, which puts it back instead of assuming it was on.
    originTouch = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
    isHiding = false;
}

void ElementFindWindow::DoTop() {
    HubSlots::AdsWrap::ShowBanner();
}

void ElementFindWindow::DoHide() {
    engine::Input::SetMultiTouchEnabled(originTouch);
    engine::Destroy(gameObject());
}
