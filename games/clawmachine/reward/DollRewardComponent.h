#pragma once
// What follows a catch: the egg is shown and opens, the prize (a doll or coins) is shown, then it flies to
// the collection button (a new doll) or to the coin counter (coins, or the transfer item of a doll already
// owned), and is credited when the flight lands; then the display hides and raises OnHide. Driven by the
// machine (ShowReward) and by DollMgr's catch events.
//
// A show always ends: one that cannot fly (an egg without a prize, a broken table) logs and ends on the next
// frame without crediting anything. A show cut short (the app paused, or the display destroyed) finishes at
// once: an egg not yet opened is opened, the prize is credited, and the display hides. Each prize is credited
// exactly once.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "games/clawmachine/data/DollMgr.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class DollEggComponent;
class ZinTweenAlpha;
class ZinTweenBase;
class ZinTweenNumber;
class ZinTweenPos;
class ZinTweenQueue;
class ZinTweenScale;

class DollRewardComponent : public engine::Component {
    ENGINE_COMPONENT(DollRewardComponent)

public:
    static constexpr float kDollScaleSeconds = 0.3f;

    // After the display hid itself at the end of a show.
    std::function<void()> OnHide;
    engine::Ref<engine::Transform> collections;
    engine::Ref<engine::Transform> txtMoney;
    engine::Ref<engine::Text> txtItemCount;  // not used
    engine::Ref<AutoIconSizeComponentOG> egg;
    engine::Ref<AutoIconSizeComponentOG> doll;
    engine::Ref<AutoIconSizeComponentOG> item;
    engine::Ref<ZinTweenScale> twScaleEgg;
    engine::Ref<ZinTweenScale> twScaleDoll;
    engine::Ref<ZinTweenScale> twScaleItem;
    engine::Ref<ZinTweenNumber> twWait;
    // The flight; its object carries the prize.
    engine::Ref<ZinTweenPos> twPos;
    engine::Ref<ZinTweenQueue> twAniEgg;
    engine::Ref<ZinTweenQueue> twAniItem;
    engine::Ref<ZinTweenAlpha> twAlphaEgg;
    engine::Ref<engine::GameObject> eff;
    std::shared_ptr<engine::AudioClip> openEggSe;
    std::shared_ptr<engine::AudioClip> showEggSe;
    std::shared_ptr<engine::AudioClip> catchItemSe;

    std::shared_ptr<DollEggData> eggData;
    bool isTransfer = false;
    DollMgr::DollPtr dollData;
    int itemValue = 0;
    int itemId = 0;

    // Starts the show of a caught egg; false (nothing shown) for none.
    bool ShowReward(DollEggComponent* caught);
    // Stops the egg's queue and hides the display.
    void Hide();
    // While a show runs.
    bool showing() const { return showing_; }

    void OnCatchDoll(DollMgr::DollPtr doll, bool owned);
    void OnCatchItem(int id, int count);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OpenEgg();
    void WaitEnd();
    void ItemPart(int id, int count);
    void ItemFly();
    void Fly(engine::Transform* target);
    void FlightEnd();
    void Credit();
    // The show ends: hidden (unless the display is going), then OnHide.
    void EndShow(bool destroying = false);
    // A show that cannot go on: logged, ended on the next frame, nothing credited.
    void Abandon(const std::string& why);
    // The rest of the show at once, for a show cut short.
    void FinishNow(bool destroying);
    engine::Vector3 FlightStart() const;
    engine::GameObject* FlightObject() const;

    bool showing_ = false;
    bool prizeArrived_ = false;
    bool credited_ = false;
    bool endPending_ = false;
    engine::Vector3 flightStartLocal_{};
};
