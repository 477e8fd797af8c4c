#pragma once
// The drawing surface: the painter bound to a raw image. Pointer positions (screen pixels) reach texture
// pixels through the image's rectangle (local point -> fraction of the rectangle -> x texture size), and only
// points inside the image draw. Input comes from the UI drag events on its own object (isUIEventMode) or
// from a ZinDragChecker polling the mouse or the first touch, whose presses start only from the image's
// press relay (so the guide gate applies). Another component may begin a stroke itself with OnBeginDrag.

#include <memory>

#include "engine/gui/RawImage.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "ui/painter/DrawTextureBase.h"
#include "ui/drag/ZinDragChecker.h"

class ZinDrawImg : public DrawTextureBase,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
    ENGINE_COMPONENT(ZinDrawImg)

public:
    bool isUIEventMode = false;
    engine::Ref<engine::RawImage> img;
    // A hidden spare transform under the image.
    engine::Ref<engine::Transform> temp2;
    engine::Ref<engine::RectTransform> rectTf;
    engine::Ref<ZinDragChecker> dragChecker;
    bool isStop = false;
    // A UI-event stroke is under way.
    bool isFromBegin = false;

    // Prepares the surface: the image's texture, or a new one of the image's size; logs "img == null"
    // without an image.
    void Init() override;
    void SetTexture(std::shared_ptr<engine::Texture> tex2d) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    virtual void SetImg(engine::RawImage* image);

    // Resizes the texture to the image's size.
    void ReSetTextureWH();
    void StartDraw();
    // Stops drawing and, in checker mode, polling and the press under way.
    void StopDraw();

    // The texture pixel under a screen point; false when it lies outside the image (pixel still set, as if
    // the image went on) or there is no image rectangle or texture (pixel (0, 0)).
    bool isCanDraw(engine::Vector2 screenPos, engine::Vector2& pixel) const;

private:
    void BeginStroke(engine::Vector2 screenPos);
    void OnPress(engine::PointerEventData* eventData);
    void OnCheckerStart(engine::Vector2 pos);
    void OnCheckerDrag(engine::Vector2 pos);
    void OnCheckerEnd(engine::Vector2 pos);
};
