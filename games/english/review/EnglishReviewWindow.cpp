/*
 * Plays the daily review, in which each right answer sends a bomb at a monster. SetDataAndShow
 * keeps the cards, DoShow plays the opening wipe, and replay fills the queue with shuffled
 * positions into unitsOrigin. Each question then runs from showAnswer through a tap in showResult
 * to the bomb's end in showProgressAnimal. A right answer goes on through the bar's animation to
 * addLvl, while a wrong one returns to showAnswer at once. When the queue is done, showWin flies
 * the stars, GiveReward pays, and the end of the reward text's tween closes the window.
 */
#include "games/english/review/EnglishReviewWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/table/EnglishAlphabet.h"
#include "core/table/EnglishWords.h"
#include "core/utils/UtilsCollections.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "games/english/review/EnglishGameWrap.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "ui/widgets/GameStarOG.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/effects/BombComponent.h"
#include "ui/effects/BoomEffect.h"
#include "ui/effects/TransitionAnimation.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishReviewWindow, AutoUnLoadOnDestroyWindow>();

// Turns a table id into a row position, skipping null rows. The first match wins, and -1 means the
// id has no row.
int PositionOfId(const auto& rows, int id) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->id == id) return static_cast<int>(i);
    return -1;
}
}  // namespace

void EnglishReviewWindow::DoInit() {
    content = ChildBinder::Get<engine::GameObject>(this, "content");
    monsterPos = ChildBinder::Get<engine::GameObject>(this, "content/scene/monsterPos");
    bombCanvas = ChildBinder::Get<engine::Canvas>(this, "content/scene/bombCanvas");
    bombEff = ChildBinder::Get<BoomEffect>(this, "content/scene/bombCanvas/bombEff");
    btnSound = ChildBinder::Get<ZinClickComponentOG>(this, "content/scene/bombCanvas/btnSound");
    tnt = ChildBinder::Get<BombComponent>(this, "content/scene/bombCanvas/tnt");
    tntPos = ChildBinder::Get<engine::Transform>(this, "content/scene/bombCanvas/tntPos");
    targetPos = ChildBinder::Get<engine::GameObject>(this, "content/scene/targetPos");
    answersList = ChildBinder::Get<ZinListView>(this, "content/answersList");
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "content/topMenu/top/btnGuide");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "content/topMenu/top/btnCloseR");
    starGo = ChildBinder::Get<engine::GameObject>(this, "content/topMenu/top/star/starGo");
    txtStar = ChildBinder::Get<engine::Text>(this, "content/topMenu/top/star/txtStar");
    txtStarAdd = ChildBinder::Get<engine::Text>(this, "content/topMenu/top/star/txtStarAdd");
    progress = ChildBinder::Get<OtherGameStarProgress>(this, "content/progress");
    effCanvas = ChildBinder::Get<engine::Canvas>(this, "eff");
    effAinamtion = ChildBinder::Get<TransitionAnimation>(this, "eff");
    top = ChildBinder::Get<engine::GameObject>(this, "top");
    topCanvas = ChildBinder::Get<engine::Canvas>(this, "top");
    for (int k = 0; k < ReviewQueue::kMonsters; ++k) monstersPath.push_back("monster_" + std::to_string(k));

    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    SetOnClick(btnSound.Get(), [this] { PlayCardSound(); });
    if (ZinListView* view = answersList.Get())
        view->OnItemClick = [this](ZinListItem* item) {
            if (item) showResult(item->index);
        };
    OnDepthChange.Add(this, &EnglishReviewWindow::SetSortingOrders);

    task = OtherGameDailyTaskMgr::inst().GetTaskTableData(OtherGameDailyTaskType::EnglishGame);
    // Without the task row none of the hooks below are set, and replay returns at once too, so no
    // question is asked.
    if (!task) {
        engine::LogError("错误！！");
        return;
    }
    // The monster goes when the bomb arrives. Clearing the ref leaves showMonster nothing to
    // destroy a second time.
    if (BombComponent* bomb = tnt.Get())
        bomb->OnTweenToPos = [this] {
            if (engine::GameObject* m = monster.Get()) engine::Destroy(m);
            monster = {};
        };
    // A right answer moves on only here, after the bar has finished its animation.
    if (OtherGameStarProgress* bar = progress.Get()) bar->OnTweenEnd = [this] { addLvl(); };
    // The close has to be forced: showWin has already set isHiding, and an unforced hide would
    // return without doing anything.
    if (engine::Text* add = txtStarAdd.Get())
        if (auto* tw = add->gameObject()->GetComponent<ZinTweenPos>())
            tw->OnEnd.Add(this, [this](ZinTweenBase*) { hide(true); });
    EnglishGameMgr::inst().OnStarChange.Add(this, &EnglishReviewWindow::OnStarChange);
    auto& bus = EventBroader::inst();
    bus.AddEvent(ExitGameWindow::CloseEvent, this, &EnglishReviewWindow::onQuit);
    bus.AddEvent(ExitGameWindow::ContinueEvent, this, &EnglishReviewWindow::onContinue);
}

void EnglishReviewWindow::DoDestroy() {
    // The star manager and the event bus outlive this window, so handlers left on them would be
    // called on a destroyed object.
    EnglishGameMgr::inst().OnStarChange.Remove(this, &EnglishReviewWindow::OnStarChange);
    auto& bus = EventBroader::inst();
    bus.RemoveEvent(ExitGameWindow::CloseEvent, this, &EnglishReviewWindow::onQuit);
    bus.RemoveEvent(ExitGameWindow::ContinueEvent, this, &EnglishReviewWindow::onContinue);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void EnglishReviewWindow::SetDataAndShow(std::vector<EnglishUnitData::Ptr> datas, int count, int star) {
    answerCount = std::max(count, 0);
    unitsOrigin = std::move(datas);
    // Nulls go before maxAnswer is taken, so each position in the queue stands for a real card and
    // the bar's share counts only cards that can be asked.
    std::erase(unitsOrigin, nullptr);
    // Used only for the "+N" text. The stars actually paid come from the task row in
    // EnglishGameWrap::SetComplectedDailyTask.
    canGetStar = star;
    maxAnswer = static_cast<int>(unitsOrigin.size());
    Show();
}

void EnglishReviewWindow::DoShow() {
    if (BoomEffect* eff = bombEff.Get()) eff->Hide();
    SetText(txtStar.Get(), EnglishGameMgr::inst().GetStars());
    SetActive(txtStarAdd.Get(), false);
    isHiding = false;
    originTouch = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
    if (TransitionAnimation* wipe = effAinamtion.Get()) {
        // The first callback hides the content; the second shows it again and starts the round.
        // Without a wipe the round starts directly.
        wipe->Show([this] { SetActive(content.Get(), false); },
                   [this] {
                       SetActive(content.Get(), true);
                       replay();
                   },
                   {});
    } else {
        replay();
    }
    HubSlots::AdsWrap::ShowBanner();
}

void EnglishReviewWindow::DoHide() {
    engine::Input::SetMultiTouchEnabled(originTouch);
    engine::Destroy(gameObject());
}

void EnglishReviewWindow::replay() {
    if (!task) return;
    if (OtherGameStarProgress* bar = progress.Get()) {
        bar->SetStarCount(task->rewardCount);
        bar->SetValue(0);
    }
    // The queue holds positions, not cards, so unitsOrigin keeps its order and CurrentCard looks
    // the card up by position.
    std::vector<int> order = UtilsCollections::GetSortIntArray(maxAnswer);
    UtilsCollections::getRandomFromArray(order);
    queue.Start(std::move(order));
    // Shuffled anew for each round, so the same monster index can bring a different monster.
    UtilsCollections::getRandomFromArray(monstersPath);
    showAnswer();
}

EnglishUnitData::Ptr EnglishReviewWindow::CurrentCard() const {
    const int at = queue.Current();
    return at < 0 || at >= static_cast<int>(unitsOrigin.size()) ? nullptr : unitsOrigin[static_cast<std::size_t>(at)];
}

void EnglishReviewWindow::showAnswer() {
    if (queue.empty()) return;
    // Has to come before CurrentCard and showMonster, which both read the queue's current state.
    queue.NextQuestion();
    // Stops the delayed sound of the previous question, which would otherwise play the new card
    // early and lower the bar's top too soon.
    StopAllRoutines();
    OtherGameStarProgress* bar = progress.Get();
    if (bar) bar->StopAllTw();
    const EnglishUnitData::Ptr card = CurrentCard();
    showMonster();
    if (BombComponent* bomb = tnt.Get(); bomb && tntPos) bomb->Show(tntPos->position());
    if (card) FillAnswers(*card);
    if (ZinListView* view = answersList.Get()) {
        view->SetData(answers);
        // Puts back the normal colour, so that a right or wrong colour from the last question
        // doesn't show on the new answers.
        for (const auto& ref : view->items)
            if (auto* item = dynamic_cast<EnGameUnitListItem*>(ref.Get())) item->SetColor(item->normal);
    }
    // The bar's top stays up until the card's sound has been started, then goes down to let the
    // player answer.
    if (bar) bar->ShowTop(true);
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{kSoundDelay};
        PlayCardSound();
        if (OtherGameStarProgress* b = progress.Get()) b->ShowTop(false);
    });
}

// Replaces the monster on the stage. After a wrong answer the old one is still there and is
// destroyed here; after a right one the bomb has normally removed it already.
void EnglishReviewWindow::showMonster() {
    if (engine::GameObject* old = monster.Get()) engine::Destroy(old);
    monster = {};
    spRender = {};
    if (monstersPath.empty() || !monsterPos) return;
    // The index wraps round: with 8 paths, index 9 takes path 1. The empty check above also keeps
    // the modulo from dividing by zero.
    const std::string& path = monstersPath[static_cast<std::size_t>(queue.MonsterIndex() % monstersPath.size())];
    engine::GameObject* placed = AssetsManager::inst().Load<engine::GameObject>(path, true, monsterPos->transform());
    if (placed) {
        placed->transform()->SetLocalPosition({0, 0, 0});
        placed->transform()->SetLocalScale({1, 1, 1});
        monster = placed;
        if (auto* sprite = placed->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            spRender = sprite;
            // The same layer that SetSortingOrders gives. It is set here as well because a monster
            // loaded after the last depth change would miss it.
            sprite->SetSortingOrder(depth + 1);
        }
    } else {
        engine::LogError("EnglishReviewWindow: no monster \"" + path + "\"");
    }
    // Range leaves out its upper end, so the sound is one of monster1 to monster3.
    if (SoundManager* sound = SoundManager::inst())
        sound->PlaySe("se/monster" + std::to_string(engine::Random::Range(1, 4)));
}

// Builds the answers from the same table as the card, so a letter is asked among letters and a
// word among words. answerIdx holds row positions, and answers holds the units in the same order.
// For example, with rightPos 4 and answerIdx {12, 4, 30, 7}, rightIdx becomes 1.
void EnglishReviewWindow::FillAnswers(const EnglishUnitData& card) {
    // BuildReviewCards puts true in extObj for letters. The pointer form of any_cast gives null
    // for another type instead of throwing, so the value cast after it can't throw, and such a
    // card counts as a word.
    const bool isLetter = card.extObj.has_value() && std::any_cast<bool>(&card.extObj) &&
                          std::any_cast<bool>(card.extObj);
    const auto& letters = EnglishAlphabetList::inst().list;
    const auto& words = EnglishWordsList::inst().list;
    const int poolCount = static_cast<int>(isLetter ? letters.size() : words.size());
    const int rightPos = isLetter ? PositionOfId(letters, card.idOrigin) : PositionOfId(words, card.idOrigin);
    answerIdx = ReviewQueue::DrawAnswers(rightPos, poolCount, answerCount,
                                         [](int n) { return engine::Random::Range(0, n); });
    // Shuffled again so that the right answer's place doesn't depend on the order in which
    // DrawAnswers returns the positions.
    UtilsCollections::getRandomFromArray(answerIdx);
    // While this is -1 no tap can count as right, because showResult accepts only indexes from 0
    // up.
    rightIdx = -1;
    answers.clear();
    for (std::size_t i = 0; i < answerIdx.size(); ++i) {
        const int pos = answerIdx[i];
        EnglishUnitData::Ptr unit;
        if (pos >= 0 && pos < poolCount) {
            if (isLetter) {
                if (const auto& row = letters[static_cast<std::size_t>(pos)])
                    unit = EnglishUnitData::FromEnglishAlphabet(*row, EnglishGameType::NONE, "", 0);
            } else if (const auto& row = words[static_cast<std::size_t>(pos)]) {
                unit = EnglishUnitData::FromEnglishWord(*row, EnglishGameType::NONE, 0);
            }
        }
        // A position outside the table or a null row still gets an empty unit. Leaving it out
        // would shift the later answers against answerIdx and the list.
        if (!unit) unit = std::make_shared<EnglishUnitData>();
        if (unit->idOrigin == card.idOrigin && pos == rightPos) rightIdx = static_cast<int>(i);
        answers.push_back(std::move(unit));
    }
}

// Serves both the delayed start of a question and the sound button, so the player can hear the
// card again. Without a current card it stays silent.
void EnglishReviewWindow::PlayCardSound() {
    const EnglishUnitData::Ptr card = CurrentCard();
    if (!card) return;
    if (SoundManager* sound = SoundManager::inst())
        sound->PlaySeMust(AssetsManager::inst().Load<engine::AudioClip>(card->sePath));
}

void EnglishReviewWindow::showResult(int i) {
    ZinListView* view = answersList.Get();
    BombComponent* bomb = tnt.Get();
    // isHiding also turns away taps made after the win or during the closing wipe.
    if (!view || !bomb || i < 0 || i >= static_cast<int>(answers.size()) || isHiding) return;
    const engine::Vector3 target = targetPos ? targetPos->transform()->position() : engine::Vector3{};
    const bool right = i == rightIdx;
    auto* item = view->GetItem<EnGameUnitListItem>(i);
    if (right) {
        // Recorded at the tap, before the bomb flies, while queue.Wrong waits until the bomb has
        // ended.
        queue.Right();
        if (item) item->SetColor(item->right);
        bomb->Move(target);
    } else {
        if (item) item->SetColor(item->wrong);
        if (auto* good = view->GetItem<EnGameUnitListItem>(rightIdx)) good->SetColor(good->right);
        if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/error");
        bomb->SelfBoom();
    }
    // Replaced at each accepted tap. The verdict and target are captured by value, so the end of
    // the bomb acts on this tap's result.
    bomb->OnBombEnd = [this, right, target] { showProgressAnimal(right, target); };
    if (OtherGameStarProgress* bar = progress.Get()) bar->ShowTop(true);
}

void EnglishReviewWindow::showProgressAnimal(bool isRight, engine::Vector3 target) {
    OtherGameStarProgress* bar = progress.Get();
    if (bar) bar->ShowTop(true);
    // A wrong answer leaves the bar where it is and skips addLvl, so it can't end the round.
    if (!isRight) {
        queue.Wrong();
        showAnswer();
        return;
    }
    // The share of cards answered right: 3 of 9 moves the bar to a third. With no cards it counts
    // as full, which avoids dividing by zero.
    const float value = maxAnswer > 0 ? static_cast<float>(queue.rightCount) / static_cast<float>(maxAnswer) : 1.0f;
    if (bar) {
        bar->PlayAnimal(value, target);
    } else {
        // Without a bar no tween would end, so the step that OnTweenEnd makes is taken directly.
        addLvl();
    }
}

void EnglishReviewWindow::addLvl() {
    // A true result means the round is over; otherwise the next question follows.
    if (queue.Advance()) {
        showWin();
        return;
    }
    showAnswer();
}

void EnglishReviewWindow::showWin() {
    // Set before the stars fly, so neither a tap on an answer nor the close button can interrupt
    // the ending.
    isHiding = true;
    OtherGameWrap::SendEvent("OtherGame_English_Review");
    std::vector<GameStarOG*> flying;
    if (OtherGameStarProgress* bar = progress.Get())
        for (const auto& ref : bar->stars)
            if (GameStarOG* star = ref.Get()) flying.push_back(star);
    // Without a bar star nothing would announce the end of a flight: the reward comes at once.
    if (flying.empty() || !starGo) {
        GiveReward();
        return;
    }
    const engine::Vector3 to = starGo->transform()->position();
    for (std::size_t k = 0; k < flying.size(); ++k) {
        engine::GameObject* go = flying[k]->gameObject();
        ZinTweenBase::EndAction onEnd;
        // Only the first star carries the callback. The flights share one duration, so the reward
        // comes once, as the stars land, however many there are.
        if (k == 0) onEnd = [this](ZinTweenBase*) { GiveReward(); };
        ZinTweenPos::ToWorld(go, go->transform()->position(), to, kStarFlight, std::move(onEnd), 0.0f,
                             ZinTweenBase::EaseType::EaseIn);
    }
}

// Shows the reward, then completes the daily task, which adds the stars. The window stays open
// until the text's tween ends.
void EnglishReviewWindow::GiveReward() {
    SetText(txtStarAdd.Get(), "+" + std::to_string(canGetStar));
    SetActive(txtStarAdd.Get(), true);
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("starGet");
    EnglishGameWrap::SetComplectedDailyTask();
    // A reward text without its tween would never close the window.
    engine::Text* add = txtStarAdd.Get();
    if (!add || !add->gameObject()->GetComponent<ZinTweenPos>()) hide(true);
}

// An unforced call does nothing once closing or the win has begun. The calls that follow a win
// pass true, because showWin has set isHiding by then.
void EnglishReviewWindow::hide(bool force) {
    if (isHiding && !force) return;
    isHiding = true;
    if (TransitionAnimation* wipe = effAinamtion.Get()) {
        // The content is hidden in the second callback and the window itself goes in the third,
        // after the wipe has made use of it.
        wipe->Show({}, [this] { SetActive(content.Get(), false); }, [this] { Hide(); });
    } else {
        Hide();
    }
}

// Opens the exit question only. The answer comes back over the event bus, as CloseEvent to onQuit
// or ContinueEvent to onContinue.
void EnglishReviewWindow::toHide() {
    if (isHiding) return;
    ExitGameWindow::inst()->SetDataAndShow(std::any(3));
}

void EnglishReviewWindow::onContinue(const std::any&) {
    HubSlots::AdsWrap::ShowBanner();
}

// Keeps the layers in a fixed order above the window's depth: at depth 10 the monster is at 11,
// the bomb at 12, the wipe at 13 and the top at 14. The wipe has to stay above the monster and the
// bomb to cover them.
void EnglishReviewWindow::SetSortingOrders(int d) {
    if (engine::SpriteRenderer* sprite = spRender.Get()) sprite->SetSortingOrder(d + 1);
    if (engine::Canvas* c = bombCanvas.Get()) c->SetSortingOrder(d + 2);
    if (engine::Canvas* c = effCanvas.Get()) c->SetSortingOrder(d + 3);
    if (engine::Canvas* c = topCanvas.Get()) c->SetSortingOrder(d + 4);
}

// Ignores the event's numbers and reads the total again, so the text matches the manager whatever
// kind of change was reported.
void EnglishReviewWindow::OnStarChange(int, int, int) {
    SetText(txtStar.Get(), EnglishGameMgr::inst().GetStars());
}
