/*
 * Extends the shared view with a second, larger picture. The base class picks the entry and calls
 * ShowPictures, which loads the icon first and then the banner image, both addressed by the same
 * row id.
 */
#include "services/house/InterpolateNewInterAd.h"

#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/scene/GameObject.h"
#include "services/house/InterpolateNewMgr.h"
#include "services/house/InterpolatePicture.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterpolateNewInterAd, InterpolateNewView>(
    [](engine::TypeBuilder<InterpolateNewInterAd>& type) { type.Field("banner", &InterpolateNewInterAd::banner); });
}  // namespace

void InterpolateNewInterAd::Hide() {
    gameObject()->SetActive(false);
}

// Reads data without a check, because ShowNext calls this only after it has found an entry.
void InterpolateNewInterAd::ShowPictures() {
    InterpolateNewView::ShowPictures();
    InterpolatePicture::Load(*this, InterpolateNewMgr::inst().BigPictureUrl(data->id), banner.Get());
}
