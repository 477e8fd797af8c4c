/*
 * Connects the run rules in flow_ with the layout: the constructor gives flow_ its callbacks, and
 * clicks, frames and countdown ends are passed into it. A question change comes back through
 * setQuesion, which lets the derived view draw first and then fills the buttons. Timer and Double
 * run on the host's bar, Endless on countdowns in the buttons. SetUI has to come before SetData,
 * because DoAwake makes the generator that SetData resets and takes the number of buttons from.
 */
#include "games/math/view/BaseGameUI.h"

#include "core/audio/ShakeManager.h"
#include "core/audio/SoundManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "games/math/view/AskBtnBase.h"
#include "games/math/view/AskBtnItem.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/lists/ListView.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/window/Window.h"

namespace {
// Registration happens in this constant's initialiser, so no other code has to call it.
const bool kRegistered = engine::RegisterComponent<BaseGameUI>([](engine::TypeBuilder<BaseGameUI>& type) {
    type.Field("playerId", &BaseGameUI::playerId);
    type.Field("listAskBtn", &BaseGameUI::listAskBtn);
    type.Field("isPianoSe", &BaseGameUI::isPianoSe);
});
}  // namespace

BaseGameUI::BaseGameUI() {
    flow_.OnQuesion = [this](int index) { setQuesion(index); };
    // The best text is redrawn with the score, since the best is live and can rise with it.
    flow_.OnScore = [this] {
        freshScore();
        freshBestTxt();
    };
    flow_.OnSound = [](std::string_view path) { SoundManager::inst()->PlaySe(path); };
    flow_.OnShake = [] { ShakeManager::inst().Shake(); };
    flow_.OnTask = [this] {
        auto& tasks = TaskManager::inst();
        const int type = static_cast<int>(gameType);
        // The stored count plus this one is passed: with 4 stored, the check is made for 5.
        tasks.NotifyCheckCanComplete(type, tasks.GetTypeValue(type) + 1);
    };
    flow_.OnInterstitial = [] { HubSlots::AdsWrap::ShowIntersAds(); };
    flow_.OnErrorTime = [this](float seconds) {
        // rightAsk is looked up at each call, so the seconds go to the right button of the
        // question now on screen.
        if (AskBtnBase* btn = rightAsk.Get()) btn->SetErrorTime(seconds);
    };
    flow_.DoOver = [this](int right, float seconds) { Over(right, seconds); };
}

void BaseGameUI::SetUI(CutDownBar* bar, engine::Text* scoreText, std::string key, engine::Text* bestText) {
    // Runs first so that the derived view has its generator before SetData needs it.
    DoAwake();
    flow_.curCompletedTimes = 0;
    cd = bar;
    score = scoreText;
    bestKey = std::move(key);
    // The flow gets the key before freshBestTxt below asks it for the best.
    flow_.bestKey = bestKey;
    txtBest = bestText;
    if (bar) bar->OnTimeEnd.Add(this, &BaseGameUI::OnBarEnd);
    freshBestTxt();
}

void BaseGameUI::SetData(Window* host, OperationGameType game, CalGameModeType mode, CalGameHardType hard) {
    // The mode and difficulty are stored before anything else uses them: HasBar reads modeType,
    // and a derived doSetData may call SetAskTime, which reads hardType.
    window = host;
    gameType = game;
    modeType = mode;
    hardType = hard;
    flow_.modeType = mode;
    flow_.isPianoSe = isPianoSe;
    if (engine::Text* text = score.Get()) Window::SetActive(text->gameObject(), mode != CalGameModeType::Timer);
    if (CutDownBar* bar = cd.Get()) Window::SetActive(bar->gameObject(), HasBar());
    if (questionMgr) {
        // Reset comes before doSetData, which reads the generator's answerCount.
        questionMgr->Reset(mode, hard);
    } else {
        engine::LogError(engine::Concat(ClassName(), ": no question generator (SetUI was not called)"));
    }
    doSetData();
    flow_.qIndex = 0;
}

void BaseGameUI::doSetData() {
    anses.clear();
    ListView* list = listAskBtn.Get();
    if (!list) {
        engine::LogError(engine::Concat(ClassName(), ": no answer list"));
        return;
    }
    const int count = questionMgr ? questionMgr->answerCount : 0;
    std::vector<int> cells;
    // The cell data are just the indexes: an answerCount of 4 gives cells 0, 1, 2, 3.
    for (int i = 0; i < count; ++i) cells.push_back(i);
    list->SetData(cells);
    for (int i = 0; i < count; ++i) {
        AskBtnBase* btn = nullptr;
        if (auto* item = list->GetItem<AskBtnItem>(i)) btn = item->btn.Get();
        // A cell that is not an AskBtnItem, or has no btn set, is searched for a button among its
        // children, inactive ones included.
        if (!btn)
            if (ListItem* item = list->GetListItem(i))
                btn = item->gameObject()->GetComponentInChildren<AskBtnBase>(true);
        if (!btn) {
            engine::LogError(engine::Concat(ClassName(), ": answer cell ", i, " has no button"));
            continue;
        }
        anses.emplace_back(btn);
    }
    if (!anses.empty()) {
        // One button is enough to end the game: the buttons that hold an answer all get the same
        // seconds, and a handler on each would report the same end several times.
        anses.front()->OnTimeEnd = [this] {
            engine::Log("time over(endless).");
            toOver();
        };
    }
}

void BaseGameUI::replay() {
    flow_.replay();
    if (HasBar())
        if (CutDownBar* bar = cd.Get()) bar->StartCutDown(TimeModeTime, false);
    // Lifts a pause left by an earlier Stop, so a restarted run does not stand still.
    Continue();
}

void BaseGameUI::Replay() {
    // Cleared here because replay() keeps both values; Revive relies on that to go on with the old
    // score and time.
    flow_.useTime = 0;
    flow_.rightCount = 0;
    replay();
}

void BaseGameUI::Revive() {
    if (engine::Text* text = score.Get()) Window::SetActive(text->gameObject(), modeType != CalGameModeType::Timer);
    if (CutDownBar* bar = cd.Get()) Window::SetActive(bar->gameObject(), HasBar());
    // Only the generator is reset. The buttons in anses stay, as doSetData is not called again.
    if (questionMgr) questionMgr->Reset(modeType, hardType);
    replay();
}

void BaseGameUI::Continue() {
    // When the flow refuses, the countdowns stay paused and the derived view hears nothing.
    if (!flow_.Continue()) return;
    if (HasBar()) {
        if (CutDownBar* bar = cd.Get()) bar->Continue();
    } else if (modeType == CalGameModeType::Endless) {
        ResumeButtons();
    }
    OnStopChanged(false);
}

void BaseGameUI::Stop() {
    flow_.Stop();
    if (HasBar()) {
        if (CutDownBar* bar = cd.Get()) bar->Stop();
    } else if (modeType == CalGameModeType::Endless) {
        PauseButtons();
    }
    OnStopChanged(true);
}

void BaseGameUI::setQuesion(int index) {
    OtherGameWrap::SendEvent("OtherGame_" + std::string(ToName(gameType)));
    data_ = questionMgr ? questionMgr->GetAns(index) : nullptr;
    // The derived view goes first, so anything it prepares for the question, such as a new picture
    // order, is in place when the buttons are filled below.
    _setQuesion(data_);
    // Only Endless gives each answer a time limit; -1 means no countdown.
    const float seconds = modeType == CalGameModeType::Endless ? AskTime : -1.0f;
    const std::size_t choices = data_ ? data_->answers.size() : 0;
    for (std::size_t i = 0; i < anses.size(); ++i) {
        AskBtnBase* btn = anses[i].Get();
        if (!btn) continue;
        if (i < choices) {
            const int at = static_cast<int>(i);
            // The handler holds its own pointer to the question, so a click is judged by the
            // question the button was filled for, even if data_ has moved on.
            CalGameDataPtr question = data_;
            btn->SetData(
                data_->answers[i], [this, question, at] { OnAnswerEvent(question, at); }, seconds,
                at == data_->rightIndex);
        } else {
            // Buttons past the answers are cleared: with 4 buttons and 3 answers, button 3 gets no
            // answer and no click handler.
            btn->SetData(std::nullopt, {}, 0, false);
        }
    }
    // Cleared first, so a question without a usable rightIndex does not leave the last question's
    // button marked as right.
    rightAsk = nullptr;
    if (data_ && data_->rightIndex >= 0 && data_->rightIndex < static_cast<int>(anses.size()))
        rightAsk = anses[static_cast<std::size_t>(data_->rightIndex)];
}

void BaseGameUI::OnAnswerEvent(const CalGameDataPtr& data, int index) {
    // Clicks during the right-answer display or after the end are ignored, so one question cannot
    // be answered twice.
    if (flow_.isErroring || flow_.isOver()) return;
    if (!data) {
        engine::LogError("数据错误");
        return;
    }
    // Lit before the flow judges the click, because a question change replaces rightAsk.
    if (AskBtnBase* btn = rightAsk.Get()) btn->OpenLight();
    const auto result = flow_.OnAnswer(index == data->rightIndex);
    if (result != CalGameFlow::AnswerResult::Wrong) return;
    if (index >= 0 && index < static_cast<int>(anses.size()))
        if (AskBtnBase* btn = anses[static_cast<std::size_t>(index)].Get()) btn->OpenLight();
    // Stops the countdowns during the right-answer display; otherwise the first button's time
    // could run out and end the run.
    if (modeType == CalGameModeType::Endless) PauseButtons();
}

void BaseGameUI::toNext() {
    flow_.toNext();
}

void BaseGameUI::toOver() {
    flow_.toOver();
}

void BaseGameUI::Over(int right, float seconds) {
    // All countdowns are stopped before the end is reported, so none runs on behind the host's
    // DoOver. The derived view hears of the end first, then the host.
    PauseButtons();
    if (CutDownBar* bar = cd.Get()) bar->Stop();
    OnGameEnd();
    if (DoOver) DoOver(playerId, right, seconds);
}

void BaseGameUI::OnBarEnd(CutDown* /*down*/) {
    // The bar is the host's: only the view whose mode runs it ends by it.
    if (HasBar()) toOver();
}

void BaseGameUI::freshScore() {
    Window::SetText(score.Get(), flow_.rightCount);
}

void BaseGameUI::freshBestTxt() {
    Window::SetText(txtBest.Get(), flow_.GetBest());
}

int BaseGameUI::setBest(int value) {
    return flow_.setBest(value);
}

void BaseGameUI::PlaySe() {
    SoundManager::inst()->PlaySe(flow_.PlaySe());
}

void BaseGameUI::ClearDatas() {
    if (questionMgr) questionMgr->ClearDatas();
}

void BaseGameUI::ReturnMgrPools() {
    if (questionMgr) questionMgr->ReturnDatasToPool();
}

void BaseGameUI::SetAskTime(const std::array<float, 4>& secondsByHard) {
    const int row = static_cast<int>(hardType);
    // A difficulty outside the four rows gets no countdown; row 2 takes the third entry. hardType
    // must be set before the call.
    AskTime = row >= 0 && row < 4 ? secondsByHard[static_cast<std::size_t>(row)] : -1.0f;
}

void BaseGameUI::PauseButtons() {
    for (const auto& btn : anses)
        if (AskBtnBase* b = btn.Get()) b->Stop();
}

void BaseGameUI::ResumeButtons() {
    for (const auto& btn : anses)
        if (AskBtnBase* b = btn.Get()) b->Continue();
}

void BaseGameUI::SortDone() {
    flow_.OnSortDone();
}

bool BaseGameUI::SortWrong() {
    return flow_.OnSortWrong();
}

bool BaseGameUI::HasBar() const {
    // The one place that says which modes use the bar; showing, starting, pausing and ending by it
    // all ask here.
    return modeType == CalGameModeType::Timer || modeType == CalGameModeType::Double;
}

void BaseGameUI::Update() {
    // The flow steps first and decides whether the derived view gets its own step this frame.
    if (flow_.Update(engine::Time::deltaTime())) DoUpdate();
}

void BaseGameUI::OnDestroy() {
    questionMgr.reset();
}
