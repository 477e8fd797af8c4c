#pragma once
// The identifiers of both platforms; every load uses android's, on every platform.

#include "services/ads/AdmobIdData.h"

namespace Zin::Ads {

struct AdmobIds {
    AdmobIdData android;
    AdmobIdData ios;
};

}  // namespace Zin::Ads
