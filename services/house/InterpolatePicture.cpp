/*
 * Loads a picture in the background and shows it on the image when it arrives. The image is
 * switched off first, so an earlier entry's picture does not stay visible while the new one loads
 * or after it fails.
 */
#include "services/house/InterpolatePicture.h"

#include "engine/base/Log.h"
#include "engine/gui/RawImage.h"
#include "engine/net/TextureDownload.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

void InterpolatePicture::Load(engine::Component& host, std::string url, engine::RawImage* target) {
    if (!target) return;
    // The placeholder shows until this entry's own picture came.
    target->SetEnabled(false);
    if (!host.gameObject()->activeInHierarchy()) return;
    // The image is held through a Ref and looked up again after the wait, because it may be
    // destroyed during the download.
    host.StartRoutine([url = std::move(url), image = engine::Ref<engine::RawImage>(target)]() -> engine::Routine {
        engine::TextureResult picture = co_await engine::TextureDownload(url);
        if (!picture.ok()) {
            engine::LogWarning("InterpolatePicture: " + url + ": " + picture.error);
            co_return;
        }
        if (engine::RawImage* raw = image.Get()) {
            raw->SetTexture(picture.texture);
            raw->SetEnabled(true);
        }
    });
}
