#pragma once
// The maker's remote switches for this app: downloaded once at start-up, the row of this app and version
// picked from the list. Until the answer, and whenever no row decides, the parental gate stays on.
//
//   NetParamsExtends::inst().OnGetWebBack = [](bool ok) { ... };
//   NetParamsExtends::inst().Init(appID, NetParamsExtends::Google);
//   if (NetParamsExtends::inst().data.isShowBanner == 1) ...

#include <string>
#include <string_view>

#include "core/web/NetParams.h"
#include "core/web/NetSettings.h"
#include "core/entry/SingerObject.h"
#include "engine/base/Event.h"

namespace engine {
struct HttpResponse;
}

class NetParamsExtends : public SingerObject<NetParamsExtends> {
public:
    // The same values as ProjectEntry::AndroidPlatform; the name picks the list's folder on the server.
    enum AndroidPlatform : int { Google = 0, HuaWei = 1, Vivo = 2, C360 = 3, XiaoMi = 4, SamSung = 5, MeiZu = 6 };

    // The switches in force; read it at the moment of use.
    NetParams data;
    // The extNover of the last row with this app's id in the list.
    std::string extNoVer;
    // No matching row has been received.
    bool isNoNetData = true;
    // Ends in "/".
    std::string serverUrl{NetSettings::kServerUrl};
    int appId = 3;
    // Once per answer, with whether the request itself succeeded.
    engine::Event<bool> OnGetWebBack;
    AndroidPlatform platformAndroid = Google;
    // A retry budget that nothing spends: the list is asked for once.
    int maxLoadTimes = 5;
    int curLoadTimes = 0;

    NetParamsExtends();

    void Init(int appID, AndroidPlatform androidPlatform);
    // Every switch off and the parental gate on, then the request.
    void Init(AndroidPlatform androidPlatform);
    // resServer is not used.
    void loadNetTable(const std::string* resServer, bool isAutoCall);

    // serverUrl + "table/Android/" + the platform's name + "/NetParams.txt".
    std::string ListUrl() const;
    static std::string_view PlatformName(AndroidPlatform platform);

private:
    void OnAnswer(bool ok, const engine::HttpResponse* reply);
    // The record used before the answer.
    static NetParams Closed();
    // The record used when the request failed or no row matched: adverts on, the gate on.
    static NetParams Fallback();
};
