#include "games/board/path/DiceComponent.h"

#include <algorithm>
#include <numeric>

#include "core/audio/SoundManager.h"
#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DiceComponent>([](engine::TypeBuilder<DiceComponent>& type) {
    type.Field("index", &DiceComponent::index);
    type.Field("icon", &DiceComponent::icon);
    type.Field("progress", &DiceComponent::progress);
    type.Field("result", &DiceComponent::result);
    type.Field("frameUpdate", &DiceComponent::frameUpdate);
    type.Field("showEndSec", &DiceComponent::showEndSec);
    type.Field("rollTimes", &DiceComponent::rollTimes);
    type.Field("rollSe", &DiceComponent::rollSe);
    type.Field("btn", &DiceComponent::btn);
});

constexpr int kFaces = 6;

engine::Routine ReportLater(engine::Ref<DiceComponent> die, float seconds, int res) {
    co_await engine::WaitSeconds{seconds};
    if (DiceComponent* d = die.Get()) d->RollEnd.Invoke(res, d->index);
}
}  // namespace

void DiceComponent::Awake() {
    if (!btn) btn = gameObject()->GetComponent<ZinClickComponentOG>();
    if (!btn) btn = gameObject()->AddComponent<ZinClickComponentOG>();
    Window::SetOnClick(btn.Get(), [this] { OnStartRoll.Invoke(index); });
}

std::vector<int> DiceComponent::RollSequence(int n) {
    std::vector<int> seq;
    for (int batches = 0; batches * kFaces < n; ++batches) {
        std::vector<int> batch(kFaces);
        std::iota(batch.begin(), batch.end(), 0);
        UtilsCollections::getRandomFromArray(batch);
        if (!seq.empty() && batch.front() == seq.back()) std::swap(batch.front(), batch.back());
        for (int i : batch) {
            if (static_cast<int>(seq.size()) >= n) break;
            seq.push_back(i);
        }
    }
    return seq;
}

void DiceComponent::ShowSprite(const std::vector<std::shared_ptr<engine::Sprite>>& list, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
        engine::LogError("DiceComponent: no picture " + std::to_string(i));
        return;
    }
    if (engine::Image* image = icon.Get()) image->SetSprite(list[static_cast<std::size_t>(i)]);
}

void DiceComponent::Show(int i) {
    StopAllRoutines();
    ShowSprite(result, i);
    isRolling = false;
}

void DiceComponent::Roll(int res) {
    StopAllRoutines();
    end = res;
    const int n = engine::Random::Range(static_cast<int>(rollTimes.x), static_cast<int>(rollTimes.y) + 1);
    p = RollSequence(n);
    curFrame = 0;
    isRolling = true;
    if (!rollSe.empty())
        if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(rollSe);
}

void DiceComponent::Update() {
    if (!isRolling) return;
    if (++curFrame < frameUpdate) return;
    curFrame = 0;
    if (!p.empty()) {
        ShowSprite(progress, p.front());
        p.erase(p.begin());
        return;
    }
    Land();
}

void DiceComponent::Land() {
    ShowSprite(result, end);
    isRolling = false;
    if (!rollSe.empty())
        if (SoundManager* sound = SoundManager::inst()) sound->StopSe(rollSe);
    StartRoutine(ReportLater(engine::Ref<DiceComponent>(this), showEndSec, end));
}
