/*
 * Turns a question's ascending list of numbers into moving balloons and checks that they are
 * clicked in that order. _setQuesion refills balls, reusing the children of ballPar before it
 * clones the template, and each balloon's click comes back to OnBallClick. There indexCur is both
 * the count of correct pops and the list index of the number expected next. Each DoUpdate moves
 * the balloons, then corrects speeds and positions for contacts. The wrong-pop sign and its
 * countdown run beside this and lead to the next question through OnErrEnd.
 */
#include "games/math/sort/SortGameUI.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "games/math/sort/Balloon.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SortGameUI, BaseGameUI>([](engine::TypeBuilder<SortGameUI>& type) {
    type.Field("colors", &SortGameUI::colors);
    type.Field("lt", &SortGameUI::lt);
    type.Field("rb", &SortGameUI::rb);
    type.Field("ballPar", &SortGameUI::ballPar);
    type.Field("ballSrc", &SortGameUI::ballSrc);
    type.Field("errCd", &SortGameUI::errCd);
    type.Field("errGo", &SortGameUI::errGo);
    type.Field("posesTf3", &SortGameUI::posesTf3);
    type.Field("posesTf4", &SortGameUI::posesTf4);
    type.Field("posesTf5", &SortGameUI::posesTf5);
    type.Field("posesTf6", &SortGameUI::posesTf6);
});

// One group of start positions per layout object: its children's local positions.
SortGameUI::PosGroups ReadGroups(const std::vector<engine::Ref<engine::Transform>>& sets) {
    SortGameUI::PosGroups out;
    for (const auto& ref : sets) {
        engine::Transform* set = ref.Get();
        // An unset reference is skipped, so the result can hold fewer groups than there are
        // references.
        if (!set) continue;
        std::vector<engine::Vector3> group;
        for (int i = 0; i < set->childCount(); ++i) group.push_back(set->GetChild(i)->localPosition());
        out.push_back(std::move(group));
    }
    return out;
}
}  // namespace

// The two corner objects give the limits of the play area. Edges compares them with the balloons'
// local positions, so corners and balloons must share one coordinate space. The start positions
// are read here once, so layout objects moved later have no effect.
void SortGameUI::DoAwake() {
    if (engine::Transform* corner = lt.Get()) {
        left = corner->localPosition().x;
        top = corner->localPosition().y;
    }
    if (engine::Transform* corner = rb.Get()) {
        right = corner->localPosition().x;
        bottom = corner->localPosition().y;
    }
    questionMgr = std::make_unique<SortQuesionMgr>();
    if (CutDownBar* bar = errCd.Get()) bar->OnTimeEnd.Add(this, &SortGameUI::OnErrEnd);
    poses3 = ReadGroups(posesTf3);
    poses4 = ReadGroups(posesTf4);
    poses5 = ReadGroups(posesTf5);
    poses6 = ReadGroups(posesTf6);
    if (engine::GameObject* go = ballSrc.Get()) go->SetActive(false);
}

void SortGameUI::doSetData() {
    StopErr();
}

void SortGameUI::StopErr() {
    Window::SetActive(errGo.Get(), false);
    if (CutDownBar* bar = errCd.Get()) bar->Stop();
}

// Once the game is over this just hides the sign; otherwise the end of the countdown is what moves
// the game on.
void SortGameUI::OnErrEnd(CutDown* /*down*/) {
    Window::SetActive(errGo.Get(), false);
    if (!flow().isOver()) toNext();
}

void SortGameUI::OnGameEnd() {
    StopErr();
}

void SortGameUI::OnStopChanged(bool stopped) {
    CutDownBar* bar = errCd.Get();
    engine::GameObject* sign = errGo.Get();
    if (!bar) return;
    if (stopped) {
        // The sign stays visible while paused, and that is how the resume branch below knows a
        // countdown was interrupted.
        bar->Stop();
    } else if (sign && sign->activeSelf()) {
        bar->Continue();
    }
}

// Picks among the layouts made for at least this many balloons, so no position has to be shared.
// The upper bound of Range is exclusive: 5 balloons draw index 2 or 3 (poses5 or poses6), 3
// balloons draw any of the four. Other counts, 0 included, get poses6.
const SortGameUI::PosGroups& SortGameUI::PositionsFor(int count) const {
    const PosGroups* sets[] = {&poses3, &poses4, &poses5, &poses6};
    switch (count) {
        case 5:
            return *sets[engine::Random::Range(2, 4)];
        case 4:
            return *sets[engine::Random::Range(1, 4)];
        case 3:
            return *sets[engine::Random::Range(0, 4)];
        default:
            return poses6;
    }
}

void SortGameUI::_setQuesion(const CalGameDataPtr& data) {
    // The wrong-pop countdown belongs to the question it started on.
    StopErr();
    indexCur = 0;
    // The pointer form of any_cast gives null when ext holds another type, so such data leads to
    // an empty question instead of an exception.
    const auto* numbers = data ? std::any_cast<SortQuesionMgr::Numbers>(&data->ext) : nullptr;
    numFenShus = numbers ? *numbers : SortQuesionMgr::Numbers{};
    balls.clear();
    ballTfs.clear();
    engine::Transform* parent = ballPar.Get();
    const engine::GameObject* src = ballSrc.Get();
    if (!parent || !src) {
        engine::LogError("SortGameUI: no balloon parent or balloon template");
        return;
    }
    // Children left from a larger question must stay hidden: after 5 balloons, a question with 3
    // reactivates just the first three.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    std::vector<engine::Vector3> group;
    if (const PosGroups& set = PositionsFor(static_cast<int>(numFenShus.size())); !set.empty())
        group = set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))];
    // Works on the local copy, so the stored layout keeps its order. Mixing the places matters
    // because the numbers arrive sorted and would otherwise give away the answer by position.
    UtilsCollections::getRandomFromArray(group);
    if (group.size() < numFenShus.size())
        engine::LogError(
            engine::Concat("SortGameUI: ", group.size(), " start positions for ", numFenShus.size(), " balloons"));
    for (std::size_t i = 0; i < numFenShus.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject* go =
            index < parent->childCount() ? parent->GetChild(index)->gameObject() : engine::Instantiate(src, parent);
        // Named by place, so a finger (or a test) finds balloon i as "ball" + i.
        go->SetName("ball" + std::to_string(i));
        auto* balloon = go->GetComponent<Balloon>();
        if (!balloon) {
            engine::LogError("SortGameUI: the balloon template has no Balloon");
            continue;
        }
        balloon->Init();
        balloon->ShowNumber(numFenShus[i]);
        // A balloon without a start position of its own is placed at the parent's origin.
        go->transform()->SetLocalPosition(i < group.size() ? group[i] : engine::Vector3{});
        go->SetActive(true);
        balloon->OnClick = [this](const FenShuPtr& number, Balloon* clicked) { OnBallClick(number, clicked); };
        balls.emplace_back(balloon);
        ballTfs.emplace_back(go->transform());
    }
    // Play starts in a second pass, after the whole set has been placed and registered. Colours
    // are drawn independently, so two balloons may share one.
    for (const auto& ref : balls) {
        Balloon* balloon = ref.Get();
        if (!balloon) continue;
        const engine::Color color =
            colors.empty()
                ? engine::Color::white()
                : colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
        balloon->StartPlay(color);
    }
}

void SortGameUI::OnBallClick(const FenShuPtr& number, Balloon* balloon) {
    if (flow().isOver() || !balloon || balloon->isDead) return;
    // Shared pointers compare by identity, so the clicked balloon must hand back the same object
    // that is in numFenShus; an equal copy would count as wrong. With 2, 5, 9 and indexCur 1,
    // clicking 5 finds index 1 and pops it, while clicking 9 finds index 2 and is a wrong pop.
    const auto at = std::find(numFenShus.begin(), numFenShus.end(), number);
    if (at != numFenShus.end() && at - numFenShus.begin() == indexCur) {
        ++indexCur;
        balloon->Bomb();
        if (indexCur == static_cast<int>(numFenShus.size())) SortDone();
        return;
    }
    // A false result means this mistake brings neither sign nor countdown, and the same question
    // goes on.
    if (!SortWrong()) return;
    if (CutDownBar* bar = errCd.Get()) bar->StartCutDown(WrongTime, false);
    Window::SetActive(errGo.Get(), true);
}

// The order matters: contacts are tested on the positions after this frame's move, and Edges comes
// last so that a balloon that crossed a border is put back before the frame ends.
void SortGameUI::DoUpdate() {
    for (const auto& ref : balls)
        if (Balloon* balloon = ref.Get()) balloon->Step();
    Collide();
    Edges();
}

// Visits each pair of live balloons once. Touching ones get new directions along the line between
// their centres, each at its own lineSpeed; positions are left alone, so they part over the next
// frames. With radii of 90, centres at x 100 and 0 are 100 apart, less than 180, so a goes right
// and b goes left.
void SortGameUI::Collide() {
    for (std::size_t i = 0; i < balls.size(); ++i) {
        Balloon* a = balls[i].Get();
        if (!a || a->isDead) continue;
        for (std::size_t j = i + 1; j < balls.size(); ++j) {
            Balloon* b = balls[j].Get();
            if (!b || b->isDead) continue;
            const engine::Vector3 pa = a->transform()->localPosition();
            const engine::Vector3 pb = b->transform()->localPosition();
            const float dx = pa.x - pb.x;
            const float dy = pa.y - pb.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance >= a->radius + b->radius) continue;
            engine::Vector3 d{};
            if (distance > 1e-5f) d = {dx / distance, dy / distance, 0};
            a->speed = {d.x * a->lineSpeed, d.y * a->lineSpeed, 0};
            b->speed = {-d.x * b->lineSpeed, -d.y * b->lineSpeed, 0};
            a->PlayCollision();
            b->PlayCollision();
        }
    }
}

// Horizontal and vertical borders are handled separately, so a corner hit turns both axes but
// plays one collision. Taking abs instead of flipping the sign makes the speed point inward
// whatever it was before. With left -300 and radius 90, a balloon at x -215 reaches -305, so it is
// put at -210 and moves right.
void SortGameUI::Edges() {
    for (const auto& ref : balls) {
        Balloon* balloon = ref.Get();
        if (!balloon || balloon->isDead) continue;
        engine::Vector3 p = balloon->transform()->localPosition();
        const float r = balloon->radius;
        bool touched = false;
        if (p.x - r < left) {
            balloon->speed.x = std::abs(balloon->speed.x);
            p.x = left + r;
            touched = true;
        } else if (p.x + r > right) {
            balloon->speed.x = -std::abs(balloon->speed.x);
            p.x = right - r;
            touched = true;
        }
        if (p.y - r < bottom) {
            balloon->speed.y = std::abs(balloon->speed.y);
            p.y = bottom + r;
            touched = true;
        } else if (p.y + r > top) {
            balloon->speed.y = -std::abs(balloon->speed.y);
            p.y = top - r;
            touched = true;
        }
        if (touched) {
            balloon->transform()->SetLocalPosition({p.x, p.y, 0});
            balloon->PlayCollision();
        }
    }
}
