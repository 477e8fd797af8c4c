/*
 * Turns drag events into points in the drawing surface's local space, hands them to the
 * StrokeJudge and acts on the Step it returns. Play loads a unit: the strokes go into judge.path,
 * SetStep puts out the guide and the markers, and Clean makes the blank surface the first
 * snapshot. From then on each drag passes through PointerPoint, the judge and Apply, which leads
 * to Collect, Fail or Succeed. The judge owns the stroke and point indexes, and the markers and
 * the snapshot kept here have to follow them.
 */
#include "games/english/draw/AlphabetDrawCtrl.h"

#include <algorithm>

#include "core/pools/GameObjectPoolManager.h"
#include "engine/gui/Canvas.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/hints/ZinPathMove.h"
#include "ui/painter/ZinDrawImg.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<AlphabetDrawCtrl>([](engine::TypeBuilder<AlphabetDrawCtrl>& type) {
        type.Field("drawImg", &AlphabetDrawCtrl::drawImg);
        type.Field("defaultRadius", &AlphabetDrawCtrl::defaultRadius);
        type.Field("defaultColor", &AlphabetDrawCtrl::defaultColor);
        type.Field("backIcon", &AlphabetDrawCtrl::backIcon);
        type.Field("fontIcon", &AlphabetDrawCtrl::fontIcon);
        type.Field("guideMove", &AlphabetDrawCtrl::guideMove);
        type.Field("guide", &AlphabetDrawCtrl::guide);
        type.Field("diamondSrc", &AlphabetDrawCtrl::diamondSrc);
        type.Field("diamondParent", &AlphabetDrawCtrl::diamondParent);
        type.Field("diamondSps", &AlphabetDrawCtrl::diamondSps);
    });

// An empty line still becomes an empty stroke, so stroke numbers match the positions in paths.
std::vector<StrokeJudge::Stroke> ToStrokes(const std::vector<std::vector<engine::Vector3>>& paths) {
    std::vector<StrokeJudge::Stroke> strokes;
    for (const auto& line : paths) {
        StrokeJudge::Stroke stroke;
        for (const engine::Vector3& p : line) stroke.push_back({p.x, p.y, p.z});
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}
}  // namespace

// Without a surface, temp stays unset; PointerPoint then converts nothing and the begin and drag
// handlers ignore their events.
void AlphabetDrawCtrl::Awake() {
    ZinDrawImg* painter = drawImg.Get();
    auto* surface = painter ? dynamic_cast<engine::RectTransform*>(painter->transform()) : nullptr;
    if (surface) {
        const engine::Rect r = surface->rect();
        // The size is cut to whole pixels and is at least 1, so a surface whose rect is still 0
        // wide gives a 1-pixel texture. Snapshot replaces it once the painter's texture turns out
        // to have another size.
        record = engine::Texture::Create(std::max(1, static_cast<int>(r.width)), std::max(1, static_cast<int>(r.height)));
        // A child of the surface, so that its local position reads directly in the units of the
        // strokes; PointerPoint moves it about for that.
        engine::GameObject* t = engine::GameObject::Create("temp", surface);
        t->transform()->SetLocalScale({1, 1, 1});
        temp = t->transform();
    }
    if (backIcon) backIcon->gameObject()->SetActive(true);
    if (fontIcon) fontIcon->gameObject()->SetActive(true);
    // Only the template for the pooled markers, so it is not shown itself.
    if (diamondSrc) diamondSrc->SetActive(false);
}

void AlphabetDrawCtrl::Play(std::vector<std::vector<engine::Vector3>> paths, std::shared_ptr<engine::Sprite> back,
                            std::shared_ptr<engine::Sprite> font) {
    if (engine::Image* img = backIcon.Get()) {
        img->SetSprite(std::move(back));
        img->SetNativeSize();
    }
    if (engine::Image* img = fontIcon.Get()) {
        img->SetSprite(std::move(font));
        img->SetNativeSize();
    }
    ResetPath(std::move(paths));
    // The snapshot taken in Clean has to follow the wipe: a failure in the first stroke then
    // restores a blank surface and not the ink of the previous unit.
    Clean();
}

void AlphabetDrawCtrl::ResetPath(std::vector<std::vector<engine::Vector3>> paths) {
    judge.path = ToStrokes(paths);
    SetStep(0);
}

void AlphabetDrawCtrl::Clean() {
    if (ZinDrawImg* painter = drawImg.Get()) painter->Clean();
    Snapshot();
}

// Leaves the painter stopped, so a caller that wants to draw at once resets the pen before Play,
// whose SetStep starts the painter again.
void AlphabetDrawCtrl::ResetDrawPen() {
    ZinDrawImg* painter = drawImg.Get();
    if (!painter) return;
    painter->Init();
    painter->SetColor(defaultColor);
    painter->SetRadius(defaultRadius);
    // The default radius of 40 gives 6 here and 5 below; a radius of 8 gives 2 and 1. A radius of
    // exactly 10 takes the larger pair.
    painter->drawDistance = defaultRadius < 10 ? 2 : 6;
    painter->proFillRadius = defaultRadius < 10 ? 1 : 5;
    SetDrawing(false);
}

// Starts stroke idx from its first point, also when the same stroke is tried again after a
// failure. An idx outside the path only hides the guide.
void AlphabetDrawCtrl::SetStep(int idx) {
    if (!judge.SetStep(idx)) {
        if (guide) guide->SetActive(false);
        return;
    }
    const StrokeJudge::Stroke& stroke = *judge.Current();
    std::vector<engine::Vector3> points;
    for (const StrokePoint& p : stroke) points.push_back({p.x, p.y, p.z});
    if (guide) {
        guide->transform()->SetLocalPosition({0, 0, 0});
        guide->SetActive(true);
    }
    if (ZinPathMove* mover = guideMove.Get()) {
        mover->ResetPaths(points);
        mover->StartMove();
    }
    GameObjectPoolManager& pool = *GameObjectPoolManager::inst();
    // Markers of the previous stroke or attempt go before new ones are made. Both lists are
    // emptied with them, since they refer to the same objects.
    pool.CleanAllObjs(DiamondPoolKey, true);
    diamonds.clear();
    collecting.clear();
    for (std::size_t i = 0; i < points.size() && diamondSrc; ++i) {
        engine::GameObject* marker = pool.GetGameObjectFromPool(diamondSrc.Get(), DiamondPoolKey, diamondParent.Get());
        if (!marker) continue;
        marker->SetActive(true);
        marker->transform()->SetLocalPosition(points[i]);
        if (!diamondSps.empty())
            if (auto* img = marker->GetComponent<engine::Image>()) {
                // Sprites repeat in turn: with 3 of them, point 4 takes sprite 1.
                img->SetSprite(diamondSps[i % diamondSps.size()]);
                img->SetNativeSize();
            }
        // Each marker moves ahead of those made before it, so the first point's marker ends up as
        // the last of them among the siblings.
        marker->transform()->SetAsFirstSibling();
        diamonds.emplace_back(marker);
    }
    SetDrawing(true);
}

// The screen point becomes a world point on the root canvas's rectangle, temp is put there, and
// its local position is the result. hasLast_ stays true after the first success, so a later failed
// conversion repeats the previous point.
StrokePoint AlphabetDrawCtrl::PointerPoint(const engine::PointerEventData& eventData) {
    ZinDrawImg* painter = drawImg.Get();
    engine::Canvas* canvas = painter ? painter->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (canvas) canvas = canvas->rootCanvas();
    auto* root = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    engine::Vector3 world;
    if (root && temp &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*root, eventData.position,
                                                                         eventData.pressEventCamera(), world)) {
        temp->SetPosition(world);
        const engine::Vector3 local = temp->localPosition();
        last_ = {local.x, local.y, local.z};
        hasLast_ = true;
    }
    return last_;
}

void AlphabetDrawCtrl::OnBeginDrag(engine::PointerEventData& eventData) {
    const StrokePoint p = PointerPoint(eventData);
    if (!hasLast_) return;
    // A failed stroke leaves the painter stopped, so it is started again before a new attempt is
    // judged.
    if (judge.HasStroke()) SetDrawing(true);
    Apply(judge.Begin(p), &eventData);
}

void AlphabetDrawCtrl::OnDrag(engine::PointerEventData& eventData) {
    const StrokePoint p = PointerPoint(eventData);
    if (!hasLast_) return;
    Apply(judge.Drag(p), &eventData);
}

void AlphabetDrawCtrl::OnEndDrag(engine::PointerEventData&) {
    // No event is needed here: a Step from End reports a failure or a success, not a start.
    Apply(judge.End(), nullptr);
    // Comes after Apply, because Fail stops the painter. The painter sees the next press before
    // this controller does, so it has to be running by then.
    SetDrawing(true);
}

// The collected point is handled before the outcome. On the last point of a 3-point stroke the
// Step holds collected 2 and succeeded together: marker 2 must be in collecting before Succeed
// empties that list, and Succeed then replaces diamonds with the next stroke's markers.
void AlphabetDrawCtrl::Apply(const StrokeJudge::Step& step, engine::PointerEventData* eventData) {
    if (step.began) {
        if (guide) guide->SetActive(false);
        // The start may be reached only by a later drag event; that event is then passed on as the
        // beginning of the painter's line.
        if (ZinDrawImg* painter = drawImg.Get(); painter && eventData) painter->OnBeginDrag(*eventData);
    }
    if (step.collected >= 0) Collect(step.collected);
    if (step.failed) Fail();
    if (step.succeeded) Succeed();
}

// The point number serves as the index into diamonds, which SetStep fills in point order.
void AlphabetDrawCtrl::Collect(int point) {
    if (point < 0 || point >= static_cast<int>(diamonds.size())) return;
    engine::GameObject* marker = diamonds[static_cast<std::size_t>(point)].Get();
    if (!marker) return;
    collecting.emplace_back(marker);
    // Hidden but not yet given back to the pool, because the stroke can still fail and the marker
    // would be shown again.
    marker->SetActive(false);
}

// Wipes the failed ink and starts the same stroke over. The judge reports a failure once per drag,
// so this does not run again for each further movement.
void AlphabetDrawCtrl::Fail() {
    Restore();
    for (const auto& ref : collecting)
        if (engine::GameObject* marker = ref.Get()) marker->SetActive(true);
    collecting.clear();
    SetStep(judge.pathIdx);
    // Must follow SetStep, which starts the painter; in the other order the finger, still down,
    // would go on leaving ink.
    SetDrawing(false);
}

// The judge has already moved pathIdx on when this runs, so HasStroke and SetStep below concern
// the next stroke.
void AlphabetDrawCtrl::Succeed() {
    SetDrawing(false);
    // Makes the finished stroke part of what a later failure restores.
    Snapshot();
    // Back in the pool before the next stroke's markers are made, and out of collecting, so a later
    // failure shows none of them again.
    GameObjectPoolManager& pool = *GameObjectPoolManager::inst();
    for (const auto& ref : collecting)
        if (engine::GameObject* marker = ref.Get()) pool.ReturnGameObjectPool(marker, DiamondPoolKey);
    collecting.clear();
    if (judge.HasStroke()) {
        if (guide) guide->SetActive(true);
        SetStep(judge.pathIdx);
    } else {
        if (guide) guide->SetActive(false);
        // Called last, when the markers, the snapshot and the guide are settled, so the handler
        // may load another unit.
        if (OnDrawSuccess) OnDrawSuccess();
    }
}

void AlphabetDrawCtrl::Snapshot() {
    ZinDrawImg* painter = drawImg.Get();
    if (!painter || !painter->texture) return;
    const auto& tex = *painter->texture;
    if (!record || record->width() != tex.width() || record->height() != tex.height())
        record = engine::Texture::Create(tex.width(), tex.height());
    record->SetPixels32(tex.pixels());
}

void AlphabetDrawCtrl::Restore() {
    ZinDrawImg* painter = drawImg.Get();
    if (!painter || !painter->texture || !record) return;
    engine::Texture& tex = *painter->texture;
    // Pixels of another size would not fit the texture, so the ink is then left as it is.
    if (record->width() != tex.width() || record->height() != tex.height()) return;
    tex.SetPixels32(record->pixels());
    painter->Apply();
}

void AlphabetDrawCtrl::SetDrawing(bool on) {
    if (ZinDrawImg* painter = drawImg.Get()) on ? painter->StartDraw() : painter->StopDraw();
}
