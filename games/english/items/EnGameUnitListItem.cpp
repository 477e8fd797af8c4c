/*
 * Presents a single unit as a list row or quiz answer and speaks it on request. SetData stores the
 * unit in eud, which the sound button and RefreshName read later, then fills stars, picture and
 * name, and leaves the lock to DisplayLockLogic. That callback gets the item itself and can answer
 * through ShowLock. The sound gate is static, so a press on one item also holds back the others.
 */
#include "games/english/items/EnGameUnitListItem.h"

#include <string>

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/audio/SoundManager.h"
#include "core/economy/ItemManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/language/LanguageManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "games/english/common/EntryTween.h"
#include "games/english/common/UnitName.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<EnGameUnitListItem, ZinListItem>([](engine::TypeBuilder<EnGameUnitListItem>& type) {
        type.Field("img", &EnGameUnitListItem::img);
        type.Field("goStar", &EnGameUnitListItem::goStar);
        type.Field("btnImg", &EnGameUnitListItem::btnImg);
        type.Field("right", &EnGameUnitListItem::right);
        type.Field("wrong", &EnGameUnitListItem::wrong);
        type.Field("normal", &EnGameUnitListItem::normal);
        type.Field("name", &EnGameUnitListItem::name);
        type.Field("txtStar", &EnGameUnitListItem::txtStar);
        type.Field("btnSound", &EnGameUnitListItem::btnSound);
        type.Field("tw", &EnGameUnitListItem::tw);
        type.Field("content", &EnGameUnitListItem::content);
        type.Field("lockGo", &EnGameUnitListItem::lockGo);
        type.Field("videoGo", &EnGameUnitListItem::videoGo);
        type.Field("itemGo", &EnGameUnitListItem::itemGo);
        type.Field("imgItemLock", &EnGameUnitListItem::imgItemLock);
        type.Field("txtLock", &EnGameUnitListItem::txtLock);
    });
}  // namespace

// Built on the first call, with soundCd as its interval, and the same object is returned from then
// on.
ClickGate& EnGameUnitListItem::soundGate() {
    static ClickGate gate(soundCd);
    // A static initialiser runs once, so the reset is registered a single time however often the
    // gate is asked for. The comma expression only turns the call into a bool that can be stored.
    static const bool tracked = (SingletonRegistry::TrackAlways([] { gate.Reset(); }), true);
    (void)tracked;
    return gate;
}

// The handler is bound once and looks up eud at the moment of the press, so an item given a new
// unit speaks the new one without binding again.
void EnGameUnitListItem::Awake() {
    ZinListItem::Awake();
    if (ZinClickComponentOG* btn = btnSound.Get()) Window::SetOnClick(btn, [this] { PlaySound(); });
}

void EnGameUnitListItem::PlaySound() {
    // eud is tested first, so a press on an item without a unit doesn't use up the shared gate.
    // After a sound at 1000 ms, a press at 1300 is dropped and one at 1600 passes, even on another
    // item.
    if (!eud || !soundGate().Accept(UtilsTime::GetMonotonicMilSecond())) return;
    if (SoundManager* sound = SoundManager::inst())
        sound->PlaySeMust(AssetsManager::inst().Load<engine::AudioClip>(eud->sePath));
}

void EnGameUnitListItem::SetData(const std::any& datum) {
    const auto* unit = std::any_cast<EnglishUnitData::Ptr>(&datum);
    // Covers both a datum of another type and a pointer that holds no unit; eud therefore never
    // becomes null through this method.
    if (!unit || !*unit) return;
    ZinListItem::SetData(datum);
    eud = *unit;
    // Cleared first because a unit with an empty starKey skips the block below and would otherwise
    // keep the count of the unit before it.
    star = 0;
    hasStar = !eud->starKey.empty();
    Window::SetActive(goStar.Get(), hasStar);
    if (hasStar) {
        // A key that was never saved reads as 0. With 2 saved and a totalStar of 3 the text is
        // "2/3"; with a totalStar of 0 it is "2".
        star = engine::Prefs::GetInt(eud->starKey, 0);
        std::string text = std::to_string(star);
        if (eud->totalStar > 0) text += "/" + std::to_string(eud->totalStar);
        Window::SetText(txtStar.Get(), text);
    }
    if (AutoIconSizeComponentOG* icon = img.Get()) icon->SetSprite(SpriteAtlaTool::LoadSprite(eud->iconPath, eud->word));
    RefreshName();
    // Runs last, so the callback finds eud, star and hasStar already set for the new unit.
    if (DisplayLockLogic)
        DisplayLockLogic(this);
    else
        Window::SetActive(lockGo.Get(), false);
}

// Kept apart from SetData so the name can be written again on its own. It does nothing before the
// first unit is set.
void EnGameUnitListItem::RefreshName() {
    if (!eud) return;
    Window::SetActive(name.Get(), eud->showWord);
    if (eud->showWord) Window::SetText(name.Get(), UnitName::Of(*eud));
}

void EnGameUnitListItem::ShowLock(bool isLock, int itemId, int itemCount) {
    Window::SetActive(lockGo.Get(), isLock);
    if (!isLock) return;
    // The two marks exclude each other: itemId 0 shows the video mark and ignores itemCount, while
    // itemId 5 with itemCount 3 shows that item's icon and "x3".
    const bool byVideo = itemId <= 0;
    Window::SetActive(videoGo.Get(), byVideo);
    Window::SetActive(itemGo.Get(), !byVideo);
    if (byVideo) return;
    if (engine::Image* icon = imgItemLock.Get()) {
        icon->SetSprite(AssetsManager::inst().Load<engine::Sprite>(ItemManager::GetIcon(itemId)));
        // Follows SetSprite so that the size is taken from the new icon.
        icon->SetNativeSize();
    }
    Window::SetText(txtLock.Get(), "x" + std::to_string(itemCount));
}

// Tints the button picture only. The listen quiz passes in the item's own right, wrong or normal
// colour.
void EnGameUnitListItem::SetColor(engine::Color color) {
    if (engine::Image* image = btnImg.Get()) image->SetColor(color);
}

void EnGameUnitListItem::PlayTween(float delay) {
    EntryTween::Play(this, content.Get(), tw.Get(), delay);
}

void EnGameUnitListItem::StopTween() {
    EntryTween::Stop(this, content.Get(), tw.Get());
}
