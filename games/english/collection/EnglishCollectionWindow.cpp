/*
 * Shows one dinosaur at a time from the table, as a picture while locked or as a loaded figure
 * once unlocked. DoInit binds the parts and routes arrows and swipes to toShow, which steps the
 * carousel at once, slides the mask out, calls show for the new row and slides the mask back in.
 * show picks the row, decides whether it is locked and leaves the texts to freshTxt and the figure
 * to showDinasour. diansours and isLock keep the result for PlayName, while isPlaying blocks new
 * steps during a slide.
 */
#include "games/english/collection/EnglishCollectionWindow.h"

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/english/data/EnglishDinasourMgr.h"
#include "games/english/data/EnglishGameMgr.h"
#include "hub/controls/DragCheckerOG.h"
#include "hub/slots/HubSlots.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishCollectionWindow, AutoUnLoadOnDestroyWindow>();

const std::vector<std::shared_ptr<EnglishDiansours>>& Rows() {
    return EnglishDiansoursList::inst().list;
}
}  // namespace

void EnglishCollectionWindow::DoInit() {
    twScale = ChildBinder::Get<ZinTweenScale>(this, "collection/mask");
    // Both tweens sit on the same mask object, so the move and the scaling act on it together.
    twPos = ChildBinder::Get<ZinTweenPos>(this, "collection/mask");
    maskTf = ChildBinder::Get<engine::RectTransform>(this, "collection/mask");
    icon = ChildBinder::Get<AutoIconSizeComponentOG>(this, "collection/mask/icon");
    iconGo = ChildBinder::Get<engine::GameObject>(this, "collection/mask/icon");
    parent2D = ChildBinder::Get<engine::RectTransform>(this, "collection/mask/parent2D");
    uiCanvas = ChildBinder::Get<engine::Canvas>(this, "ui");
    txtDesc = ChildBinder::Get<engine::Text>(this, "ui/txtDesc");
    drager = ChildBinder::Get<DragCheckerOG>(this, "ui/drager");
    txtNameLan = ChildBinder::Get<engine::Text>(this, "ui/txtNameLan");
    txtName = ChildBinder::Get<engine::Text>(this, "ui/txtName");
    // The name label doubles as the sound button.
    btnSound = ChildBinder::Get<ZinClickComponentOG>(this, "ui/txtName");
    soundIcon = ChildBinder::Get<engine::Image>(this, "ui/txtName/soundIcon");
    txtStar = ChildBinder::Get<engine::Text>(this, "ui/star/txtStar");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "ui/btnCloseR");
    btn_right = ChildBinder::Get<ZinClickComponentOG>(this, "ui/btn_right");
    btn_left = ChildBinder::Get<ZinClickComponentOG>(this, "ui/btn_left");
    lockGo = ChildBinder::Get<engine::GameObject>(this, "ui/lock");
    itemTxt = ChildBinder::Get<engine::Text>(this, "ui/lock/Image/item/itemTxt");

    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    SetOnClick(btnSound.Get(), [this] { PlayName(); });
    SetOnClick(btn_left.Get(), [this] { toShow(-1); });
    SetOnClick(btn_right.Get(), [this] { toShow(1); });
    if (DragCheckerOG* drag = drager.Get()) {
        drag->DragToLeft = [this] { toShow(1); };
        drag->DragToRight = [this] { toShow(-1); };
    }
    OnDepthChange.Add(this, &EnglishCollectionWindow::OnDepth);
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this,
                                  &EnglishCollectionWindow::OnChangeLanguage);
}

void EnglishCollectionWindow::DoDestroy() {
    // Matches the AddEvent in DoInit, so the broadcaster keeps no listener for a destroyed window.
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                     &EnglishCollectionWindow::OnChangeLanguage);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void EnglishCollectionWindow::DoShow() {
    EnglishDinasourMgr::inst().SetCheckedRedPoint();
    StopAllRoutines();
    isHiding = false;
    // A slide cut short could leave the mask shifted or shrunk and isPlaying set, so the tweens
    // are stopped before all of these are put back.
    if (ZinTweenPos* tw = twPos.Get()) tw->Stop();
    if (ZinTweenScale* tw = twScale.Get()) tw->Stop();
    if (engine::RectTransform* mask = maskTf.Get()) {
        mask->SetLocalPosition({0, 0, 0});
        mask->SetLocalScale({1, 1, 1});
    }
    isPlaying = false;
    carousel.curIdx = 0;
    show(0);
    HubSlots::AdsWrap::ShowBanner();
}

void EnglishCollectionWindow::DoTop() {
    SetText(txtStar.Get(), EnglishGameMgr::inst().GetStars());
}

void EnglishCollectionWindow::DoHide() {
    HubSlots::AdsWrap::ShowIntersAds();
    engine::Destroy(gameObject());
}

// The unnamed argument plays no part: the row comes from carousel.curIdx, so the carousel must be
// stepped before show runs.
void EnglishCollectionWindow::show(int) {
    const auto& rows = Rows();
    const int at = carousel.Shown(static_cast<int>(rows.size()));
    diansours = at < 0 ? nullptr : rows[static_cast<std::size_t>(at)];
    if (!diansours) {
        // Nothing to show: an empty card.
        SetActive(lockGo.Get(), false);
        SetActive(iconGo.Get(), false);
        SetActive(parent2D.Get(), false);
        SetActive(txtNameLan.Get(), false);
        SetActive(soundIcon.Get(), false);
        SetText(txtName.Get(), "");
        SetText(txtDesc.Get(), "");
        return;
    }
    isLock = DinosaurCarousel::IsLocked(EnglishGameMgr::inst().GetStars(), diansours->unlock);
    SetActive(lockGo.Get(), isLock);
    // The icon and parent2D exclude each other: the flat picture for a locked row, the figure for
    // an unlocked one.
    SetActive(iconGo.Get(), isLock);
    SetActive(parent2D.Get(), !isLock);
    if (isLock) {
        if (AutoIconSizeComponentOG* pic = icon.Get())
            pic->SetSprite(SpriteAtlaTool::LoadSprite(diansours->path, diansours->name), 0, 0);
    } else {
        showDinasour(*diansours);
    }
    SetText(itemTxt.Get(), "x" + std::to_string(diansours->unlock));
    // A locked name takes no taps; PlayName checks isLock as well.
    if (engine::Text* name = txtName.Get()) name->SetRaycastTarget(!isLock);
    SetActive(txtNameLan.Get(), !isLock && LanguageManager::inst().languageType() != LanguageType::EN);
    SetActive(soundIcon.Get(), !isLock);
    freshTxt();
}

void EnglishCollectionWindow::showDinasour(const EnglishDiansours& row) {
    // A loaded figure is kept under its row's name for later showings; a failed load leaves the
    // entry empty, so the next showing tries again.
    engine::GameObject* figure = dinasour2ds[row.name].Get();
    if (!figure) {
        figure = AssetsManager::inst().Load<engine::GameObject>("dinasour/" + row.name, true);
        if (figure && parent2D) {
            UtilsGameObject::SetParent(figure, parent2D->gameObject(), false, false);
            dinasour2ds[row.name] = figure;
        } else {
            engine::LogError("EnglishCollectionWindow: no figure \"dinasour/" + row.name + "\"");
        }
    }
    // Every kept figure is switched off first, as they share one parent and the last one shown may
    // still be active.
    for (auto& [name, ref] : dinasour2ds) SetActive(ref.Get(), false);
    curSpRender = {};
    if (!figure) return;
    figure->SetActive(true);
    if (auto* sprite = figure->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        curSpRender = sprite;
        // With depth 10 the figure draws at 11 and, through OnDepth, the ui canvas at 12, which
        // keeps texts and buttons in front of it.
        sprite->SetSortingOrder(depth + 1);
    }
}

void EnglishCollectionWindow::freshTxt() {
    if (!diansours) return;
    // The translated name is left alone here, as show hides its label for a locked row.
    if (EnglishGameMgr::inst().GetStars() < diansours->unlock) {
        SetText(txtName.Get(), "???");
        SetText(txtDesc.Get(), "???");
        return;
    }
    auto& lang = LanguageManager::inst();
    SetText(txtNameLan.Get(), lang.GetTxt(diansours->name));
    SetText(txtName.Get(), diansours->name);
    SetText(txtDesc.Get(), lang.GetTxt(diansours->desc));
}

void EnglishCollectionWindow::PlayName() {
    if (!diansours || isLock) return;
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(diansours->sePath + "/" + diansours->name);
}

void EnglishCollectionWindow::toShow(int p) {
    if (isPlaying) return;
    isPlaying = true;
    // Stepped before the animation; the visible row changes only in the first callback below, once
    // the old one has slid out.
    carousel.Step(p, static_cast<int>(Rows().size()));
    ZinTweenPos* pos = twPos.Get();
    ZinTweenScale* scale = twScale.Get();
    // The slide needs both tweens; without one of them the row changes at once.
    if (!pos || !scale) {
        show(carousel.curIdx);
        isPlaying = false;
        return;
    }
    // For p = 1 the old row leaves towards -kSlide and the new one enters from +kSlide; p = -1
    // mirrors this.
    const float x = kSlide * static_cast<float>(p);
    scale->Scale({1, 1, 1}, {0, 0, 0}, scale->duration);
    pos->To({0, 0, 0}, {-x, 0, 0}, pos->duration, [this, x](ZinTweenBase*) {
        show(carousel.curIdx);
        ZinTweenPos* in = twPos.Get();
        if (ZinTweenScale* grow = twScale.Get()) grow->Scale({0, 0, 0}, {1, 1, 1}, grow->duration);
        // If the tween is gone by now, isPlaying is cleared here, as no second slide will do it.
        if (!in) {
            isPlaying = false;
            return;
        }
        in->To({x, 0, 0}, {0, 0, 0}, in->duration, [this](ZinTweenBase* tw) {
            isPlaying = false;
            tw->OnEnd.Clear();
        });
    });
}

void EnglishCollectionWindow::toHide() {
    if (isHiding) return;
    // Stays set until the next DoShow, so repeated presses start the hiding once.
    isHiding = true;
    HideByTransform({});
}

void EnglishCollectionWindow::OnDepth(int d) {
    if (engine::SpriteRenderer* sprite = curSpRender.Get()) sprite->SetSortingOrder(d + 1);
    if (engine::Canvas* c = uiCanvas.Get()) c->SetSortingOrder(d + 2);
}
