/*
 * Mirrors the state of AdsSdk and PurchaseBridge into one canvas holding an advert page, a banner
 * strip and a purchase box. Refresh is the way in: it creates the object when something first has
 * to show, then calls Sync, which builds the widgets once and afterwards only toggles and updates
 * them. Button presses change nothing here directly; they go to AdsSdk or PurchaseBridge, and a
 * later Sync shows the outcome.
 */
#include "engine/platform/StandInOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/BannerAd.h"
#include "engine/platform/FullScreenAd.h"
#include "engine/platform/PurchaseBridge.h"
#include "engine/render/Display.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

const bool kRegistered = RegisterComponent<StandInOverlay>();

// Empty until something needs the overlay; Refresh creates one whenever this reads as empty and
// there is something to show.
Ref<StandInOverlay>& Instance() {
    static Ref<StandInOverlay> overlay;
    return overlay;
}

// A child stretched between two anchor points of its parent, inset by the offsets (pixels).
RectTransform* Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    return rt;
}

GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent->transform()); }

Image* Panel(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* Label(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color) {
    GameObject* go = Child(parent, name);
    Place(go, anchorMin, anchorMax);
    auto* text = go->AddComponent<Text>();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(color);
    // Labels take no part in raycasts, so a tap on a caption lands on the button image behind it.
    text->SetRaycastTarget(false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    return text;
}

Button* MakeButton(GameObject* parent, const char* name, const char* caption, Vector2 anchorMin, Vector2 anchorMax,
                   Color color) {
    GameObject* go = Child(parent, name);
    Place(go, anchorMin, anchorMax);
    auto* image = Panel(go, color);
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    // The caption is a child of the button, which is how Sync finds it again to set its font size.
    Label(go, "label", {0, 0}, {1, 1}, Color{1, 1, 1, 1})->SetText(caption);
    return button;
}

// Without a display the fallback makes the scale in Sync exactly 1.
float ShortSide() {
    Display* d = Display::current();
    return d ? static_cast<float>(std::min(d->width(), d->height())) : 1080.0f;
}

const char* KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "Rewarded video";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::AppOpen: return "App-open advert";
        case AdKind::Banner: return "Banner";
    }
    return "";
}

// Decides only whether to create the overlay. Once it exists, Sync runs regardless, because it
// also has to hide what is no longer wanted.
bool NeedsOverlay() {
    if (AdsSdk::showing() || PurchaseBridge::pending()) return true;
    for (const BannerAd* b : AdsSdk::banners())
        if (b->isLoaded() && b->isVisible()) return true;
    return false;
}

// Acts only on a change, so calling it each frame does not switch an object that is already in the
// right state.
void SetActive(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void StandInOverlay::Refresh() {
    if (!Scene::Active()) return;
    if (!Instance() && NeedsOverlay()) {
        GameObject* go = GameObject::Create("StandInOverlay");
        // The purchase state shown here is static and outlives a scene, so the overlay has to
        // survive scene changes as well.
        DontDestroyOnLoad(go);
        Instance() = go->AddComponent<StandInOverlay>();
    }
    if (StandInOverlay* overlay = Instance().Get()) overlay->Sync();
}

StandInOverlay* StandInOverlay::instance() { return Instance().Get(); }

void StandInOverlay::Build() {
    built_ = true;
    GameObject* root = gameObject();
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<GraphicRaycaster>();

    // Full-screen advert: a dark page that swallows every tap, marked as a test advert.
    GameObject* advert = Child(root, "advert");
    // Anchors run from 0,0 at the bottom left to 1,1 at the top right, so this page fills the
    // canvas and the Close button's range puts it near the top right corner.
    Place(advert, {0, 0}, {1, 1});
    Panel(advert, Color{0.12f, 0.14f, 0.22f, 0.96f});
    advertTitle_ = Label(advert, "title", {0.05f, 0.55f}, {0.95f, 0.75f}, Color{1, 0.85f, 0.2f, 1});
    advertTitle_->SetText("Test advert");
    advertDetail_ = Label(advert, "detail", {0.05f, 0.3f}, {0.95f, 0.5f}, Color{1, 1, 1, 1});
    close_ = MakeButton(advert, "btnClose", "Close", {0.72f, 0.88f}, {0.97f, 0.97f}, Color{0.75f, 0.2f, 0.2f, 1});
    close_->onClick.Add(Event<>::Function([] { AdsSdk::PressClose(); }));
    advert_ = advert;

    GameObject* banner = Child(root, "banner");
    // Both anchors lie on the bottom edge, so the strip has no height until Sync sizes it from the
    // banner being shown.
    Place(banner, {0, 0}, {1, 0});
    Panel(banner, Color{0.95f, 0.95f, 0.95f, 1})->SetRaycastTarget(true);
    bannerText_ = Label(banner, "label", {0, 0}, {1, 1}, Color{0.2f, 0.2f, 0.2f, 1});
    bannerText_->SetText("Test advert \xC2\xB7 banner");
    banner_ = banner;

    // Purchase confirmation: a dimmed screen with a box asking to buy.
    GameObject* purchase = Child(root, "purchase");
    Place(purchase, {0, 0}, {1, 1});
    Panel(purchase, Color{0, 0, 0, 0.6f});
    GameObject* box = Child(purchase, "box");
    Place(box, {0.1f, 0.3f}, {0.9f, 0.7f});
    Panel(box, Color{1, 1, 1, 1});
    purchaseText_ = Label(box, "text", {0.05f, 0.45f}, {0.95f, 0.95f}, Color{0.1f, 0.1f, 0.1f, 1});
    buy_ = MakeButton(box, "btnBuy", "Buy", {0.55f, 0.08f}, {0.92f, 0.35f}, Color{0.2f, 0.6f, 0.25f, 1});
    // Answer clears the pending purchase, and the next Sync then hides the box.
    buy_->onClick.Add(Event<>::Function([] { PurchaseBridge::Answer(PurchaseAnswer::Buy); }));
    cancel_ = MakeButton(box, "btnCancel", "Cancel", {0.08f, 0.08f}, {0.45f, 0.35f}, Color{0.5f, 0.5f, 0.5f, 1});
    cancel_->onClick.Add(Event<>::Function([] { PurchaseBridge::Answer(PurchaseAnswer::Cancel); }));
    purchase_ = purchase;
}

void StandInOverlay::Sync() {
    if (!built_) Build();
    // Font sizes are written for a short side of 1080 pixels. At 720 the unit is about 0.667, so
    // size(60) gives 40 and size(110) gives 73; the floor of 8 keeps text from shrinking to
    // nothing in a tiny window.
    float unit = ShortSide() / 1080.0f;
    auto size = [unit](float px) { return std::max(8, static_cast<int>(std::lround(px * unit))); };

    auto ad = AdsSdk::showing();
    // An advert can be the showing one without being open, and the page stays hidden until it is.
    bool advertOn = ad && ad->isOpen();
    SetActive(advert_, advertOn);
    if (advertOn) {
        advertTitle_->SetFontSize(size(110));
        advertDetail_->SetFontSize(size(60));
        std::string detail = KindName(ad->kind());
        if (ad->kind() == AdKind::Rewarded) {
            // Rounded up, so 4.2 seconds left reads as 5 s and the count does not reach 0 early.
            detail += ad->rewardEarned() ? "\nReward earned" : "\nReward in " + std::to_string(static_cast<int>(std::ceil(ad->secondsLeft()))) + " s";
        }
        advertDetail_->SetText(detail);
        if (Text* caption = close_->GetComponentInChildren<Text>()) caption->SetFontSize(size(50));
    }

    // There is a single strip, so when several banners are loaded and visible the last in the list
    // is the one shown.
    const BannerAd* shown = nullptr;
    for (const BannerAd* b : AdsSdk::banners())
        if (b->isLoaded() && b->isVisible()) shown = b;
    // An open advert hides the strip, but its layout below is still kept up to date.
    SetActive(banner_, shown != nullptr && !advertOn);
    if (shown) {
        auto* rt = static_cast<RectTransform*>(banner_->transform());
        // Anchors and pivot move to the same edge, so the strip hangs down from the top at y 1 or
        // rises from the bottom at y 0. As the two anchors share one height, the size delta's y is
        // the full height, and its x of 0 keeps the full width.
        bool top = shown->position() == AdPosition::Top;
        rt->SetAnchorMin({0, top ? 1.0f : 0.0f});
        rt->SetAnchorMax({1, top ? 1.0f : 0.0f});
        rt->SetPivot({0.5f, top ? 1.0f : 0.0f});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({0, static_cast<float>(shown->size().height)});
        bannerText_->SetFontSize(size(40));
    }

    auto pending = PurchaseBridge::pending();
    // Independent of the advert, so the box and the advert page can both be active.
    SetActive(purchase_, pending.has_value());
    if (pending) {
        purchaseText_->SetFontSize(size(60));
        purchaseText_->SetText("Test purchase:\n" + pending->id + " " + pending->price);
        for (Button* b : {buy_.Get(), cancel_.Get()})
            if (Text* caption = b->GetComponentInChildren<Text>()) caption->SetFontSize(size(55));
    }
}

bool StandInOverlay::showsAdvert() const { return advert_ && advert_->activeSelf(); }
bool StandInOverlay::showsBanner() const { return banner_ && banner_->activeSelf(); }
bool StandInOverlay::showsPurchase() const { return purchase_ && purchase_->activeSelf(); }
// Checking visibility first also guards the text references, which are empty before Build.
std::string StandInOverlay::advertText() const {
    return showsAdvert() ? advertTitle_->text() + "\n" + advertDetail_->text() : std::string{};
}
std::string StandInOverlay::purchaseText() const { return showsPurchase() ? purchaseText_->text() : std::string{}; }

}  // namespace engine
