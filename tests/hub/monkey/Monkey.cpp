/*
 * Plays the hub at random, one action for each call of Act, and offers two aimed helpers for a
 * message box and the child lock. Targets are looked up in the live scene just before they are
 * used, by walking the active objects and testing what lies on top at their centres. Over the
 * puzzle window Act favours a swap that puts a tile in its place, and otherwise falls back to a
 * general mix of taps, drags, holds and back keys. Act's actions are noted before they are sent,
 * so the history already names the action during which something goes wrong.
 */
#include "tests/hub/monkey/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/base/Log.h"
#include "engine/gui/ScrollRect.h"
#include "engine/input/EventInterfaces.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "hub/lock/LockScreenWindow.h"
#include "ui/input/FingerHoldOnComponent.h"
#include "ui/input/ZinButton.h"
#include "hub/puzzle/GamePanel.h"
#include "hub/puzzle/PuzzleItem.h"
#include "ui/lists/ZinListView.h"
#include "ui/message/MessageBox.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/window/WindowManager.h"

using engine::GameObject;
using engine::Vector2;
using engine::testing::Harness;
using engine::testing::UiDriver;

namespace {

std::string At(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// The far edges are outside: with a width of 1080, x = 1079.5 is on screen and x = 1080 is not.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

// A disabled click handler does not count, so a button that is switched off is no target.
bool TakesTaps(const GameObject& go) {
    for (const auto& c : go.components())
        if (c->enabled() && dynamic_cast<const engine::IPointerClickHandler*>(c.get())) return true;
    return false;
}

// The topmost hit is often a child, such as the label of a button, so the parents are searched
// too. An object counts as under itself, and a null hit is under nothing.
bool IsUnder(const GameObject* hit, const GameObject* target) {
    for (const GameObject* g = hit; g; g = g->parentObject())
        if (g == target) return true;
    return false;
}

// The puzzle window when it is the top window, else null (never builds it).
GamePanel* PuzzleOnTop() {
    // The cast also gives null when no window is on top.
    return dynamic_cast<GamePanel*>(WindowManager::inst().topWindow());
}

// The box on top (boxes open at the same place; the last active one is over the others).
MessageBox* TopBox() {
    GameObject* layer = MessageBoxManager::inst().parent.Get();
    if (!layer) return nullptr;
    auto boxes = layer->GetComponentsInChildren<MessageBox>(false);
    // Inactive boxes were left out above, so the last one is a box that is showing.
    return boxes.empty() ? nullptr : boxes.back();
}

}  // namespace

// Lists the objects a tap at their centre would reach, in hierarchy order. One whose centre is
// covered by another window is left out even if its edges show. The pointers are not owned and
// hold only until the scene changes, so callers use them before stepping.
std::vector<GameObject*> Monkey::Reachable(Harness& harness) {
    UiDriver ui(harness);
    std::vector<GameObject*> found;
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        if (!go.activeInHierarchy()) return;
        if (TakesTaps(go)) {
            const auto centre = ui.ScreenCenter(go);
            if (centre && OnScreen(*centre) && IsUnder(ui.TopHitAt(*centre), &go)) found.push_back(&go);
        }
        // Children are visited even if their parent was covered or is a target itself, so nested
        // buttons are found on their own.
        for (const auto& child : go.children()) walk(*child);
    };
    for (const auto& root : harness.scene().roots()) walk(*root);
    return found;
}

void Monkey::Note(std::string what) {
    // The frame number is the one Act was last called with.
    history_.push_back(engine::Concat(frame_, ": ", what));
    // Drops the oldest entry, which keeps the history at kHistory entries at most.
    if (history_.size() > kHistory) history_.pop_front();
}

Vector2 Monkey::RandomPoint() {
    return {static_cast<float>(Between(0, engine::Screen::width() - 1)),
            static_cast<float>(Between(0, engine::Screen::height() - 1))};
}

void Monkey::Act(Harness& harness, long frame) {
    frame_ = frame;
    UiDriver ui(harness);
    const double roll = Fraction();
    if (PuzzleOnTop()) {
        // A swap that cannot be made, for instance on a finished board, falls through to the
        // general mix, as does a roll of 0.42 or more. A roll of 0.41 presses back.
        if (roll < 0.40 && RightSwap(ui)) return;
        if (roll >= 0.40 && roll < 0.42) {
            Note("back");
            ui.PressEscape();
            return;
        }
    }
    // The general mix: tap 50 %, point 15 %, drag 10 %, hold 5 %, back 10 %, and 10 % idle.
    const double pick = Fraction();
    if (pick < 0.50) {
        TapSomething(harness, ui);
    } else if (pick < 0.65) {
        TapPoint(ui);
    } else if (pick < 0.75) {
        Drag(harness, ui);
    } else if (pick < 0.80) {
        Hold(harness, ui);
    } else if (pick < 0.90) {
        // Returns without a note or an input, so the mix does not raise the puzzle's 2 % share of
        // back keys.
        if (PuzzleOnTop()) return;  // the puzzle's own share of back keys is above
        Note("back");
        ui.PressEscape();
    } else {
        Note("idle");
    }
}

void Monkey::TapSomething(Harness& harness, UiDriver& ui) {
    const auto targets = Reachable(harness);
    if (targets.empty()) {
        TapPoint(ui);
        return;
    }
    GameObject* go = targets[static_cast<std::size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
    // The path is noted first, since the tap may close the window that holds the object.
    Note("tap " + go->transform()->GetPath());
    // The centre is known to exist: Reachable lists only objects that have one, and no frame has
    // run since.
    ui.TapAt(*ui.ScreenCenter(*go));
}

void Monkey::TapPoint(UiDriver& ui) {
    const Vector2 p = RandomPoint();
    Note("tap at " + At(p));
    ui.TapAt(p);
}

void Monkey::Drag(Harness& harness, UiDriver& ui) {
    std::vector<engine::ScrollRect*> lists;
    for (const auto& root : harness.scene().roots())
        for (engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>(false))
            if (list->isActiveAndEnabled()) lists.push_back(list);
    const int steps = Between(4, 14);
    if (!lists.empty() && Fraction() < 0.5) {
        engine::ScrollRect* list = lists[static_cast<std::size_t>(Between(0, static_cast<int>(lists.size()) - 1))];
        const auto centre = ui.ScreenCenter(*list->gameObject());
        if (centre && OnScreen(*centre)) {
            const float reach = static_cast<float>(Between(-400, 400));
            // A list that scrolls only sideways is dragged along x, any other along y. From a
            // centre of (540, 900) with a reach of -300, that ends at (240, 900) or (540, 600).
            const Vector2 to = list->horizontal && !list->vertical ? Vector2{centre->x + reach, centre->y}
                                                                   : Vector2{centre->x, centre->y + reach};
            Note("drag list " + list->transform()->GetPath() + " to " + At(to));
            ui.DragBetween(*centre, to, steps);
            return;
        }
    }
    // Also reached when a list was picked but its centre is off the screen.
    const Vector2 from = RandomPoint(), to = RandomPoint();
    Note("drag " + At(from) + " to " + At(to));
    ui.DragBetween(from, to, steps);
}

void Monkey::Hold(Harness& harness, UiDriver& ui) {
    const auto targets = Reachable(harness);
    const int frames = Between(18, 180);  // 0.3 to 3 s
    Vector2 at = RandomPoint();
    if (!targets.empty()) {
        GameObject* go = targets[static_cast<std::size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
        at = *ui.ScreenCenter(*go);
        Note(engine::Concat("hold ", frames, " frames on ", go->transform()->GetPath()));
    } else {
        Note(engine::Concat("hold ", frames, " frames at ", At(at)));
    }
    ui.PressAt(at);
    // The frames run inside this one action, up to 179 of them, and the scene may change under the
    // finger. From the press on, only the point is used, not the object.
    harness.Step(frames - 1);
    ui.Release();
}

// Makes one swap that brings a tile home, and returns false without tapping if there is no list,
// nothing is misplaced or a tile has no centre. If the first misplaced position is 1 and the
// number 1 lies at index 3, it taps the items 1 and 3.
bool Monkey::RightSwap(UiDriver& ui) {
    GamePanel* panel = PuzzleOnTop();
    PuzzleGame* game = panel ? panel->games.Get() : nullptr;
    ZinListView* list = game ? game->list.Get() : nullptr;
    if (!list) return false;
    const std::vector<int> nums = game->nums();
    const int home = PuzzleBoard::FirstMisplaced(nums);
    if (home < 0) return false;
    const auto at = std::find(nums.begin(), nums.end(), home) - nums.begin();
    auto centreOf = [&](int index) -> std::optional<Vector2> {
        ZinListItem* item = list->GetItem(index);
        return item ? ui.ScreenCenter(*item->gameObject()) : std::nullopt;
    };
    const auto a = centreOf(home), b = centreOf(static_cast<int>(at));
    // Both centres are settled before the first tap, so giving up here leaves the board as it was.
    if (!a || !b) return false;
    Note(engine::Concat("swap tiles ", home, " and ", at));
    // With a tile still selected, the first tap of the pair would act on that one instead of
    // starting a new selection.
    if (game->curSelected >= 0)
        if (const auto selected = centreOf(game->curSelected)) ui.TapAt(*selected);  // deselect, or swap it away
    ui.TapAt(*a);
    ui.TapAt(*b);
    return true;
}

bool Monkey::AnswerTopBoxRight(Harness& harness) {
    MessageBox* box = TopBox();
    if (!box) return false;
    UiDriver ui(harness);
    engine::Component* right = box->btn2.Get();
    // A box that shows a single button has no active second one, so the first is taken.
    if (!right || !right->gameObject()->activeInHierarchy()) right = box->btn1.Get();
    if (!right) return false;
    const auto centre = ui.ScreenCenter(*right->gameObject());
    if (!centre) return false;
    ui.TapAt(*centre);
    // Means that the button was tapped, not that the box has closed.
    return true;
}

// Returns true once the hold has been carried out, whether or not the lock opened. The time must
// reach the one the lock was shown with: for 1.5 s, a hold of 1.0 leaves it shut and 1.6 opens it.
bool Monkey::HoldChildLock(Harness& harness, double seconds) {
    auto* lock = dynamic_cast<LockScreenWindow*>(WindowManager::inst().topWindow());
    if (!lock || !lock->lockCom) return false;
    UiDriver ui(harness);
    const auto centre = ui.ScreenCenter(*lock->lockCom->gameObject());
    if (!centre) return false;
    ui.PressAt(*centre);
    harness.StepSeconds(seconds);
    ui.Release();
    return true;
}
