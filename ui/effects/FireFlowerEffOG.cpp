/*
 * Restarts the child objects one after another on a timer. Play collects the children at its first
 * call, hides them and fills the timer; Update then does the timing and placing until Stop clears
 * isPlaying.
 */
#include "ui/effects/FireFlowerEffOG.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<FireFlowerEffOG>([](auto& type) { type.Field("space", &FireFlowerEffOG::space); });
}  // namespace

void FireFlowerEffOG::Init() {
    // The children are listed once, so later additions are not used. A child destroyed since is
    // skipped in Update but still takes up its turn.
    if (isInit) return;
    isInit = true;
    effs.clear();
    for (const auto& child : gameObject()->children()) effs.emplace_back(child.get());
}

void FireFlowerEffOG::Play() {
    Init();
    if (effs.empty()) {
        if (!warned_) engine::LogWarning("FireFlowerEffOG: no fireworks under " + transform()->GetPath());
        warned_ = true;
        return;
    }
    isPlaying = true;
    curTime = space;
    curIndex = 0;
    // Without a RectTransform the half sizes stay as they were, 0 at first. A width of 400 gives x
    // from -200 to 200.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        widthHalf = rect->rect().width / 2.0f;
        heightHalf = rect->rect().height / 2.0f;
    }
    for (const auto& eff : effs)
        if (eff) eff->SetActive(false);
}

void FireFlowerEffOG::Stop(bool rightNow) {
    isPlaying = false;
    if (!rightNow) return;
    for (const auto& eff : effs)
        if (eff) eff->SetActive(false);
}

void FireFlowerEffOG::Update() {
    if (!isPlaying || effs.empty()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < space) return;
    if (curIndex < 0 || curIndex >= static_cast<int>(effs.size())) curIndex = 0;
    if (engine::GameObject* eff = effs[static_cast<std::size_t>(curIndex)].Get()) {
        // Showing it again restarts its own animation.
        eff->SetActive(false);
        eff->SetActive(true);
        eff->transform()->SetLocalPosition(
            {engine::Random::Range(-widthHalf, widthHalf), engine::Random::Range(-heightHalf, heightHalf), 0.0f});
    }
    curIndex = (curIndex + 1) % static_cast<int>(effs.size());
    // The time beyond `space` is dropped, so a slow frame starts one firework at most.
    curTime = 0.0f;
}
