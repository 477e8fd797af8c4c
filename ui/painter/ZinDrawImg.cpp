/*
 * Turns pointer input into strokes on a raw image's texture. Init ties image, texture, brush and
 * press relay together and must run before drawing, since it sets the rectangle used for mapping.
 * UI drag events and the checker's callbacks are separate routes, but both convert positions with
 * isCanDraw, stamp the first point directly and pass later ones to draw, with prevPos linking
 * them. StartDraw and StopDraw set isStop, which the event route tests, and switch the checker's
 * polling.
 */
#include "ui/painter/ZinDrawImg.h"

#include <cmath>

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/PointDownElement.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinDrawImg, DrawTextureBase>([](auto& type) {
    type.Field("isUIEventMode", &ZinDrawImg::isUIEventMode);
    type.Field("img", &ZinDrawImg::img);
    type.Field("isStop", &ZinDrawImg::isStop);
});
}  // namespace

void ZinDrawImg::Init() {
    engine::RawImage* image = img.Get();
    if (!image) {
        engine::LogError("ZinDrawImg: img == null");
        return;
    }
    // Created once, so a second Init reuses the spare instead of adding another child.
    if (!temp2) {
        engine::GameObject* spare = engine::GameObject::Create("temp", image->transform());
        spare->transform()->SetLocalPosition({0, 0, 0});
        spare->transform()->SetLocalScale({1, 1, 1});
        spare->SetActive(false);
        temp2 = spare->transform();
    }
    SetRadius(radius);
    rectTf = image->rectTransform();
    SetImg(image);
    // The image's own texture wins, then one already set on the painter; only without either is
    // one made. That one is assigned directly, so OnChangeTex does not fire for it.
    if (image->texture()) texture = image->texture();
    if (!texture && rectTf) {
        texture = engine::Texture::Create(static_cast<int>(rectTf->rect().width),
                                          static_cast<int>(rectTf->rect().height));
        // Mapping and clipping need the size of a texture made here too.
        width = texture->width();
        height = texture->height();
    }
    image->SetTexture(texture);
    if (isUIEventMode) return;
    dragChecker = UtilsGameObject::MayComponent<ZinDragChecker>(gameObject());
    ZinDragChecker* checker = dragChecker.Get();
    // Presses start only from the image's press relay, never from the checker's own polling.
    checker->CheckDownLogic = [] { return false; };
    checker->OnDragStart = [this](engine::Vector2 p) { OnCheckerStart(p); };
    checker->OnDrag = [this](engine::Vector2 p) { OnCheckerDrag(p); };
    checker->OnDragEnd = [this](engine::Vector2 p) { OnCheckerEnd(p); };
    // Polling stays off until StartDraw.
    checker->SetCanCheck(false);
}

void ZinDrawImg::SetImg(engine::RawImage* image) {
    if (!image) return;
    img = image;
    auto* down = UtilsGameObject::MayComponent<PointDownElement>(image->gameObject());
    // Added only while the relay has no handler, so calling SetImg again for the same image does
    // not start two strokes per press.
    if (!down->OnDown) down->OnDown.Add(this, &ZinDrawImg::OnPress);
    if (image->texture()) SetTexture(image->texture());
}

void ZinDrawImg::SetTexture(std::shared_ptr<engine::Texture> tex2d) {
    // The image is served first because the base call moves tex2d away; in the other order it
    // would receive an empty pointer.
    if (img) img->SetTexture(tex2d);
    DrawTextureBase::SetTexture(std::move(tex2d));
}

void ZinDrawImg::ReSetTextureWH() {
    if (!img) return;
    engine::Rect r = img->rectTransform()->rect();
    DrawTextureBase::ReSetTextureWH(static_cast<int>(r.width), static_cast<int>(r.height));
}

void ZinDrawImg::StartDraw() {
    isStop = false;
    if (dragChecker) dragChecker->SetCanCheck(true);
}

void ZinDrawImg::StopDraw() {
    isStop = true;
    if (dragChecker) dragChecker->SetCanCheck(false);
}

bool ZinDrawImg::isCanDraw(engine::Vector2 screenPos, engine::Vector2& pixel) const {
    pixel = {0, 0};
    engine::RectTransform* rect = rectTf.Get();
    if (!rect || !texture) return false;
    const engine::Camera* camera = nullptr;
    if (engine::RawImage* image = img.Get())
        if (engine::Canvas* canvas = image->canvas()) camera = canvas->rootCanvas()->eventCamera();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPos, camera, local)) return false;
    engine::Rect r = rect->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    engine::Rect uv = img ? img->uvRect() : engine::Rect{0, 0, 1, 1};
    // With r.x = -100, a width of 200 and local.x = 50, the fraction is 0.75; under a full uvRect
    // and a 512-pixel texture that is column 384.
    float u = uv.x + (local.x - r.x) / r.width * uv.width;
    float v = uv.y + (local.y - r.y) / r.height * uv.height;
    // Rounding down sends -0.3 to -1, which fails the range test; truncation would make it pixel
    // 0.
    pixel = {std::floor(u * static_cast<float>(texture->width())), std::floor(v * static_cast<float>(texture->height()))};
    // Both tests are needed: a uvRect reaching past 0..1 can put a point inside the image yet off
    // the texture.
    return r.Contains(local) && pixel.x >= 0 && pixel.y >= 0 && pixel.x < texture->width() &&
           pixel.y < texture->height();
}

void ZinDrawImg::BeginStroke(engine::Vector2 screenPos) {
    engine::Vector2 pixel;
    // A miss leaves isFromBegin false, so OnDrag keeps coming back here and the stroke starts at
    // the first point inside the image.
    if (!isCanDraw(screenPos, pixel)) return;
    isFromBegin = true;
    SetPrevPos(pixel);
    drawCurTexture(pixel);
    Apply();
}

void ZinDrawImg::OnBeginDrag(engine::PointerEventData& eventData) {
    if (isStop || !isUIEventMode) return;
    BeginStroke(eventData.position);
}

void ZinDrawImg::OnDrag(engine::PointerEventData& eventData) {
    if (isStop || !isUIEventMode) return;
    if (!isFromBegin) {
        BeginStroke(eventData.position);
        return;
    }
    engine::Vector2 pixel;
    // Points outside are skipped without touching prevPos, so with isPro a pointer that returns is
    // joined to the last point inside.
    if (!isCanDraw(eventData.position, pixel)) return;
    draw(pixel, true);
    // Stroke moves prevPos itself, but a single stamp with isPro off does not, so it is set here
    // for both.
    SetPrevPos(pixel);
}

void ZinDrawImg::OnEndDrag(engine::PointerEventData& eventData) {
    // Cleared before the tests, so a stroke cut short by StopDraw does not leave the next drag
    // believing it has already begun.
    bool under = isFromBegin;
    isFromBegin = false;
    if (isStop || !isUIEventMode || !under) return;
    engine::Vector2 pixel;
    if (isCanDraw(eventData.position, pixel)) draw(pixel, true);
}

// The position comes from Input, not from the event: the first touch with its finger id, or the
// mouse with -1.
void ZinDrawImg::OnPress(engine::PointerEventData*) {
    ZinDragChecker* checker = dragChecker.Get();
    if (!checker || isUIEventMode) return;
    engine::Vector2 pos;
    int finger = -1;
    if (engine::Input::touchCount() > 0) {
        engine::Touch touch = engine::Input::GetTouch(0);
        pos = touch.position;
        finger = touch.fingerId;
    } else {
        engine::Vector3 mouse = engine::Input::mousePosition();
        pos = {mouse.x, mouse.y};
    }
    // What the checker's own start of a press does: its finger, the start handlers, then the press is on.
    checker->downFingerId = finger;
    checker->OnDragStart.Invoke(pos);
    checker->isDown = true;
}

void ZinDrawImg::OnCheckerStart(engine::Vector2 pos) {
    engine::Vector2 pixel;
    if (!isCanDraw(pos, pixel)) return;
    SetPrevPos(pixel);
    drawCurTexture(pixel);
    Apply();
}

void ZinDrawImg::OnCheckerDrag(engine::Vector2 pos) {
    engine::Vector2 pixel;
    bool inside = isCanDraw(pos, pixel);
    if (!rectTf || !texture) return;
    // Both points in texture pixels.
    curDrawDistance += engine::Vector2::Distance(prevPos.ToV2(), pixel);
    // Each step adds its distance from prevPos, not from the step before. With drawDistance 6 and
    // prevPos at x = 100, steps to 102 and 104 add 2 and 4, so the second one draws.
    if (curDrawDistance < static_cast<float>(drawDistance)) return;
    curDrawDistance = 0.0f;
    if (inside) draw(pixel, true);
}

void ZinDrawImg::OnCheckerEnd(engine::Vector2 pos) {
    engine::Vector2 pixel;
    if (!isCanDraw(pos, pixel)) return;
    if (isAllCircle) {
        draw(pixel, true);
    } else {
        draw(pixel, false);
        drawCurTexture(pixel);
    }
}
