#include "core/web/NetParamsExtends.h"

#include <nlohmann/json.hpp>

#include "core/entry/ProjectEntry.h"
#include "core/entry/StartupSteps.h"
#include "core/web/UtilsWebRequest.h"
#include "engine/base/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/Application.h"

using engine::Concat;

namespace {

// The entry's remote-switch steps. The home screen's refresh on the answer does nothing, so the entry's
// handler is empty; assigning it (not adding) drops the handler the hub attached while starting.
const bool kOnGetWebBackSlot = StartupSteps::Fill(
    "NetParamsExtends.OnGetWebBack", [](ProjectEntry&) { NetParamsExtends::inst().OnGetWebBack = [](bool) {}; });
const bool kInitSlot = StartupSteps::Fill("NetParamsExtends::Init", [](ProjectEntry& entry) {
    NetParamsExtends::inst().Init(entry.appID, static_cast<NetParamsExtends::AndroidPlatform>(entry.platform));
});

}  // namespace

NetParamsExtends::NetParamsExtends() : data(Closed()) {}

NetParams NetParamsExtends::Closed() {
    NetParams p;
    p.isParentCtrl = 1;
    return p;
}

NetParams NetParamsExtends::Fallback() {
    NetParams p;
    p.isShowInter = 1;
    p.isShowBanner = 1;
    p.isShowVideo = 1;
    p.isShowSelfAd = 1;
    p.isParentCtrl = 1;
    return p;
}

std::string_view NetParamsExtends::PlatformName(AndroidPlatform platform) {
    switch (platform) {
        case Google:
            return "Google";
        case HuaWei:
            return "HuaWei";
        case Vivo:
            return "Vivo";
        case C360:
            return "C360";
        case XiaoMi:
            return "XiaoMi";
        case SamSung:
            return "SamSung";
        case MeiZu:
            return "MeiZu";
    }
    return "Google";
}

void NetParamsExtends::Init(int appID, AndroidPlatform androidPlatform) {
    appId = appID;
    Init(androidPlatform);
}

void NetParamsExtends::Init(AndroidPlatform androidPlatform) {
    if (androidPlatform < Google || androidPlatform > MeiZu) {
        engine::LogError(Concat("NetParamsExtends: unknown platform ", int(androidPlatform), "; using Google"));
        androidPlatform = Google;
    }
    platformAndroid = androidPlatform;
    data = Closed();
    loadNetTable(nullptr, false);
}

std::string NetParamsExtends::ListUrl() const {
    return Concat(serverUrl, "table/Android/", PlatformName(platformAndroid), "/NetParams.txt");
}

void NetParamsExtends::loadNetTable(const std::string*, bool) {
    // The singleton outlives every request; reaching it through inst() keeps the answer safe all the same.
    UtilsWebRequest::Get(ListUrl(), [](bool ok, const std::string&, const UtilsWebRequest::DownloadHandler* reply) {
        NetParamsExtends::inst().OnAnswer(ok, reply);
    });
}

void NetParamsExtends::OnAnswer(bool ok, const engine::HttpResponse* reply) {
    if (ok && reply) {
        auto json = nlohmann::json::parse(reply->text(), nullptr, false);
        const nlohmann::json* list = nullptr;
        if (!json.is_discarded() && json.is_object()) {
            auto it = json.find("list");
            if (it != json.end() && it->is_array()) list = &*it;
        }
        if (!list) {
            engine::LogError(Concat("NetParamsExtends: the switch list from ", ListUrl(), " is not readable"));
        } else {
            const std::string& version = engine::Application::version();
            for (const auto& row : *list) {
                std::string bad;
                NetParams p = NetParams::FromJson(row, &bad);
                if (!bad.empty()) engine::LogError(Concat("NetParamsExtends: a switch row has bad members: ", bad));
                if (p.id != appId) continue;
                extNoVer = p.extNover;
                if (p.ver == version || p.ver == "0") {
                    data = std::move(p);
                    isNoNetData = false;
                    OnGetWebBack(true);
                    return;
                }
            }
        }
    }
    isNoNetData = true;
    data = Fallback();
    OnGetWebBack(ok);
}
