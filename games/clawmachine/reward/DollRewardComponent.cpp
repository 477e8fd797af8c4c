/*
 * Plays the reward for a caught egg and credits the prize when its picture lands. ShowReward
 * starts the egg animation, whose end runs OpenEgg; that asks DollMgr to open the egg, and the
 * prize comes back through OnCatchDoll or OnCatchItem. A doll waits and then flies to the
 * collection, or turns into an item if already owned; items fly to the money text. FlightEnd then
 * credits and ends the show. The flags showing_, prizeArrived_ and credited_ keep late or repeated
 * callbacks from acting twice, while Abandon and FinishNow are the early ways out.
 */
#include "games/clawmachine/reward/DollRewardComponent.h"

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/audio/SoundManager.h"
#include "core/economy/ItemManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/clawmachine/eggs/DollEggComponent.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenQueue.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<DollRewardComponent>([](engine::TypeBuilder<DollRewardComponent>& type) {
        type.Field("collections", &DollRewardComponent::collections);
        type.Field("txtMoney", &DollRewardComponent::txtMoney);
        type.Field("txtItemCount", &DollRewardComponent::txtItemCount);
        type.Field("egg", &DollRewardComponent::egg);
        type.Field("doll", &DollRewardComponent::doll);
        type.Field("item", &DollRewardComponent::item);
        type.Field("twScaleEgg", &DollRewardComponent::twScaleEgg);
        type.Field("twScaleDoll", &DollRewardComponent::twScaleDoll);
        type.Field("twScaleItem", &DollRewardComponent::twScaleItem);
        type.Field("twWait", &DollRewardComponent::twWait);
        type.Field("twPos", &DollRewardComponent::twPos);
        type.Field("twAniEgg", &DollRewardComponent::twAniEgg);
        type.Field("twAniItem", &DollRewardComponent::twAniItem);
        type.Field("twAlphaEgg", &DollRewardComponent::twAlphaEgg);
        type.Field("eff", &DollRewardComponent::eff);
        type.Field("openEggSe", &DollRewardComponent::openEggSe);
        type.Field("showEggSe", &DollRewardComponent::showEggSe);
        type.Field("catchItemSe", &DollRewardComponent::catchItemSe);
    });

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(clip);
}

void Show(AutoIconSizeComponentOG* image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}

// Puts a tween back at the start of its forward run, so a new show does not begin with the end
// state of the last one.
void StopAndReset(ZinTweenBase* tween) {
    if (!tween) return;
    tween->Stop();
    tween->isRever = false;
    tween->ResetToFrom();
}

// Plays a tween once with a fresh end handler.
void PlayWithEnd(ZinTweenBase* tween, std::function<void()> onEnd) {
    // Clear drops every listener, so this helper is only for tweens that Awake does not listen to;
    // used on twWait or twPos it would cut the chain that ends the show.
    tween->OnEnd.Clear();
    if (onEnd) tween->OnEnd.Add([onEnd = std::move(onEnd)](ZinTweenBase*) { onEnd(); });
    tween->Stop();
    tween->Play();
}

}  // namespace

void DollRewardComponent::Awake() {
    engine::Ref<DollRewardComponent> self(this);
    // Wraps a member step as a callback that does nothing once the component is gone.
    auto later = [self](void (DollRewardComponent::*step)()) {
        return [self, step] {
            if (DollRewardComponent* show = self.Get()) (show->*step)();
        };
    };
    if (ZinTweenQueue* queue = twAniEgg.Get()) queue->OnPlayEnd.Add(this, later(&DollRewardComponent::OpenEgg));
    if (ZinTweenQueue* queue = twAniItem.Get()) queue->OnPlayEnd.Add(this, later(&DollRewardComponent::ItemFly));
    if (ZinTweenAlpha* fade = twAlphaEgg.Get()) {
        fade->OnEnd.Add(this, [self](ZinTweenBase*) {
            if (DollRewardComponent* show = self.Get()) Show(show->egg.Get(), false);
        });
    }
    if (ZinTweenNumber* wait = twWait.Get())
        wait->OnEnd.Add(this, [self](ZinTweenBase*) {
            if (DollRewardComponent* show = self.Get()) show->WaitEnd();
        });
    if (ZinTweenPos* flight = twPos.Get()) {
        flight->OnEnd.Add(this, [self](ZinTweenBase*) {
            if (DollRewardComponent* show = self.Get()) show->FlightEnd();
        });
        // Taken before any flight has moved the object; each later show starts from this point.
        flightStartLocal_ = flight->transform()->localPosition();
    }
    DollMgr& mgr = DollMgr::inst();
    mgr.OnCatchDoll.Add(this, &DollRewardComponent::OnCatchDoll);
    mgr.OnCatchItem.Add(this, &DollRewardComponent::OnCatchItem);
}

void DollRewardComponent::OnDestroy() {
    DollMgr& mgr = DollMgr::inst();
    mgr.OnCatchDoll.RemoveOwner(this);
    mgr.OnCatchItem.RemoveOwner(this);
    // Settles a show still running, so a prize already won is not lost with the scene; true skips
    // Hide on an object that is being destroyed.
    FinishNow(true);
}

void DollRewardComponent::OnApplicationPause(bool paused) {
    // Leaving the app ends the show at once with its prize credited, so the reward does not depend
    // on the app coming back.
    if (paused) FinishNow(false);
}

// Ends an abandoned show one update later, so the ShowReward call that hit the failure can return
// before OnHide runs.
void DollRewardComponent::Update() {
    if (!endPending_) return;
    endPending_ = false;
    EndShow();
}

engine::GameObject* DollRewardComponent::FlightObject() const {
    const ZinTweenPos* flight = twPos.Get();
    return flight ? flight->gameObject() : nullptr;
}

engine::Vector3 DollRewardComponent::FlightStart() const {
    // Kept in the parent's space: the screen may turn between the display's creation and a show.
    const engine::GameObject* fly = FlightObject();
    if (!fly) return {};
    const engine::Transform* parent = fly->transform()->parent();
    return parent ? parent->TransformPoint(flightStartLocal_) : flightStartLocal_;
}

bool DollRewardComponent::ShowReward(DollEggComponent* caught) {
    dollData = nullptr;
    itemValue = 0;
    itemId = 0;
    isTransfer = false;
    eggData = nullptr;
    // These flags gate the event handlers and Credit; left over from the last show, they would
    // make this one ignore its prize or pay nothing.
    prizeArrived_ = false;
    credited_ = false;
    endPending_ = false;
    if (!caught) {
        engine::LogError("DollRewardComponent: a show without an egg");
        return false;
    }
    // Must be set before the egg is opened: the prize handlers return at once while showing_ is
    // false, and for egg 0 they run inside this very call.
    showing_ = true;
    gameObject()->SetActive(true);
    if (engine::GameObject* glow = eff.Get()) glow->SetActive(true);
    if (ZinTweenPos* flight = twPos.Get()) {
        flight->Stop();
        flight->transform()->SetPosition(FlightStart());
    }
    Show(doll.Get(), false);
    Show(item.Get(), false);
    if (ZinTweenQueue* queue = twAniItem.Get()) queue->Stop();
    StopAndReset(twAlphaEgg.Get());
    StopAndReset(twScaleEgg.Get());
    StopAndReset(twWait.Get());
    StopAndReset(twScaleDoll.Get());
    StopAndReset(twScaleItem.Get());

    std::shared_ptr<engine::AudioClip> sound;
    // Egg id 0 has no shell to open, so its prize is asked for immediately; other ids play the egg
    // animation first and open at its end.
    if (caught->id != 0) {
        if (AutoIconSizeComponentOG* image = egg.Get()) {
            image->gameObject()->SetActive(true);
            const engine::Image* icon = caught->icon.Get();
            image->SetSprite(icon ? icon->sprite() : nullptr);
        }
        // May be null for an id missing from the table; OpenEgg then abandons the show.
        eggData = DollMgr::inst().GetEgg(caught->id);
        sound = showEggSe;
        PlaySound(sound);
        if (ZinTweenQueue* queue = twAniEgg.Get()) {
            queue->Play();
        } else {
            OpenEgg();
        }
    } else {
        Show(egg.Get(), false);
        sound = catchItemSe;
        DollMgr::inst().CatchEgg(0);
        PlaySound(sound);
        if (!prizeArrived_) Abandon("egg 0 holds no prize");
    }
    return true;
}

void DollRewardComponent::Hide() {
    if (ZinTweenQueue* queue = twAniEgg.Get()) queue->Stop();
    gameObject()->SetActive(false);
}

void DollRewardComponent::OpenEgg() {
    // Ignores an animation end that arrives after the show is over or after the egg has already
    // given its prize.
    if (!showing_ || prizeArrived_) return;
    if (ZinTweenAlpha* fade = twAlphaEgg.Get()) {
        fade->Stop();
        fade->Play();
    } else {
        Show(egg.Get(), false);
    }
    if (ZinTweenScale* shrink = twScaleEgg.Get()) {
        shrink->Stop();
        shrink->Play();
    }
    if (!eggData) {
        Abandon("the caught egg is not in table/DollEgg");
        return;
    }
    DollMgr::inst().CatchEgg(eggData->id);
    PlaySound(openEggSe);
    // The prize events are expected before CatchEgg returns, so a flag still unset here means
    // nothing was won.
    if (!prizeArrived_) Abandon(engine::Concat("egg ", eggData->id, " gave no prize"));
}

void DollRewardComponent::OnCatchDoll(DollMgr::DollPtr prize, bool owned) {
    // DollMgr's event reaches this display whether or not it has a show running, and only the
    // first prize of a show is taken.
    if (!showing_ || prizeArrived_ || !prize) return;
    prizeArrived_ = true;
    isTransfer = owned;
    dollData = prize;
    if (AutoIconSizeComponentOG* image = doll.Get()) {
        image->gameObject()->SetActive(true);  // awake first: the fit reads the box it finds then
        image->SetSprite(SpriteAtlaTool::LoadSprite(prize->path, prize->spName));
    }
    if (ZinTweenScale* grow = twScaleDoll.Get()) {
        grow->from = {0, 0, 1};
        grow->to = {1, 1, 1};
        grow->duration = kDollScaleSeconds;
        // The same tween later shrinks the doll with an end handler; one left from an earlier show
        // would fire when this growth ends and start the item part too soon.
        grow->OnEnd.Clear();
        grow->Stop();
        grow->Play();
    }
    if (ZinTweenNumber* wait = twWait.Get()) {
        wait->Stop();
        wait->Play();
    } else {
        WaitEnd();
    }
}

void DollRewardComponent::WaitEnd() {
    if (!showing_) return;
    if (!dollData) {
        Abandon("the doll on show is gone");
        return;
    }
    ZinTweenScale* shrink = twScaleDoll.Get();
    // An owned doll shrinks where it is and is replaced by its transfer item, which then makes the
    // flight in its place.
    if (isTransfer) {
        engine::Ref<DollRewardComponent> self(this);
        auto next = [self] {
            DollRewardComponent* show = self.Get();
            if (!show || !show->showing_) return;
            if (!show->dollData) {
                show->Abandon("the owned doll is gone before its transfer");
                return;
            }
            Show(show->doll.Get(), false);
            show->ItemPart(show->dollData->transfer_item, show->dollData->transfer_val);
        };
        if (!shrink) {
            next();
            return;
        }
        shrink->from = {1, 1, 1};
        shrink->to = {0, 0, 1};
        shrink->duration = kDollScaleSeconds;
        PlayWithEnd(shrink, next);
        return;
    }
    const ZinTweenPos* flight = twPos.Get();
    if (shrink) {
        shrink->from = {1, 1, 1};
        shrink->to = {0, 0, 1};
        // Shrinks over the length of the flight, so the doll vanishes as it arrives.
        shrink->duration = flight ? flight->duration : kDollScaleSeconds;
        PlayWithEnd(shrink, {});
    }
    Fly(collections.Get());
}

void DollRewardComponent::OnCatchItem(int id, int count) {
    if (!showing_ || prizeArrived_) return;
    prizeArrived_ = true;
    ItemPart(id, count);
}

// Shared by item prizes and owned dolls. For an owned doll dollData stays set, so these two values
// do not lead to a second payment in Credit.
void DollRewardComponent::ItemPart(int id, int count) {
    if (AutoIconSizeComponentOG* image = item.Get()) {
        image->gameObject()->SetActive(true);
        image->SetSprite(AssetsManager::inst().Load<engine::Sprite>(ItemManager::GetIcon(id)));
    }
    itemValue = count;
    itemId = id;
    if (ZinTweenQueue* queue = twAniItem.Get()) {
        queue->Play();
    } else {
        ItemFly();
    }
}

void DollRewardComponent::ItemFly() {
    if (!showing_) return;
    if (ZinTweenScale* shrink = twScaleItem.Get()) {
        const ZinTweenPos* flight = twPos.Get();
        shrink->from = {1, 1, 1};
        shrink->to = {0, 0, 1};
        shrink->duration = flight ? flight->duration : kDollScaleSeconds;
        PlayWithEnd(shrink, {});
    }
    Fly(txtMoney.Get());
}

// Common last leg for dolls and items. It runs in world space because the target need not share
// the flying object's parent, and a missing target makes it fly to its own start, so the end
// handler still runs and the prize is still credited.
void DollRewardComponent::Fly(engine::Transform* target) {
    if (engine::GameObject* glow = eff.Get()) glow->SetActive(false);
    ZinTweenPos* flight = twPos.Get();
    if (!flight) {
        FlightEnd();
        return;
    }
    flight->Stop();
    flight->spaceType = ZinTweenBase::SpaceType::World;
    flight->from = FlightStart();
    flight->to = target ? target->position() : flight->from;
    flight->transform()->SetPosition(flight->from);
    flight->Play();
}

void DollRewardComponent::FlightEnd() {
    if (!showing_) return;
    Credit();
    EndShow();
}

// Pays at most once per show, the doll taking precedence. An owned doll with transfer_val 50 has
// also set itemValue to 50 in ItemPart, but only the first branch runs, so 50 is added and not
// 100. An item with a zero id or count adds nothing.
void DollRewardComponent::Credit() {
    if (credited_) return;
    credited_ = true;
    if (dollData) {
        if (isTransfer) {
            ItemMgrWrap::AddItem(dollData->transfer_item, dollData->transfer_val);
        } else {
            DollMgr::inst().AddDoll(dollData->id);
        }
    } else if (itemValue > 0 && itemId > 0) {
        ItemMgrWrap::AddItem(itemId, itemValue);
    }
}

void DollRewardComponent::EndShow(bool destroying) {
    if (!showing_) return;
    // Cleared before OnHide, so a callback that starts the next show does not have its flag wiped
    // afterwards.
    showing_ = false;
    endPending_ = false;
    if (!destroying) Hide();
    if (OnHide) OnHide();
}

void DollRewardComponent::Abandon(const std::string& why) {
    engine::LogError("DollRewardComponent: " + why + "; the show ends with nothing credited");
    // Marks the show as paid without paying, which turns any later Credit into a no-op.
    credited_ = true;
    endPending_ = true;
}

// Ends a running show without waiting for its tweens. A prize that has arrived is credited, an
// unopened egg is drawn first, and an abandoned show or one without egg data ends with nothing.
void DollRewardComponent::FinishNow(bool destroying) {
    if (!showing_) return;
    // The egg opened here and now: a display that is going no longer hears DollMgr's events.
    if (!prizeArrived_ && !endPending_ && eggData) {
        if (auto prize = DollMgr::inst().DrawEgg(eggData->id)) {
            prizeArrived_ = true;
            // Filled in as the event handlers would have done, so Credit applies the same rules: a
            // new doll is added, an owned one pays its transfer item, and with no doll the item
            // fields count.
            dollData = prize->doll;
            isTransfer = prize->owned;
            itemId = prize->itemId;
            itemValue = prize->count;
        }
    }
    if (prizeArrived_) Credit();
    EndShow(destroying);
}
