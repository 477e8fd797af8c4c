#pragma once
// The maker's other apps: the list downloaded from "<serverUrl>table/Android/<platform>/InterpolateNew.txt"
// (retried at once up to maxLoadTimes times, then empty until the next start), ordered by weight, rows that
// name this app in filterApp taken out. Views ask for the rows of their place.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "services/house/InterpolateNew.h"

class InterpolateNewMgr : public SingerObject<InterpolateNewMgr> {
public:
    enum PosType : int { All = 0, Parent = 1, MainPage = 2 };
    enum AndroidPlatform : int {
        Google = 0,
        HuaWei = 1,
        Vivo = 2,
        C360 = 3,
        XiaoMi = 4,
        SamSung = 5,
        MeiZu = 6,
        ALi = 7,
        BaiDu = 8
    };
    enum State : int { None = 0, New = 1, Hot = 2 };
    using Rows = std::vector<std::shared_ptr<InterpolateNew>>;

    std::function<void()> onInit;
    std::string serverUrl;  // ends with "/"
    int maxLoadTimes = 5;
    int curLoadTimes = 0;
    int appId = 0;
    bool isSortByGroup = false;
    AndroidPlatform platformAndroid = Google;
    Rows appList;
    InterpolateNewList ilist;

    // Configures and starts the list download; onInit runs once the list (or its failure) is in.
    void Init(int appId, std::function<void()> onInit, std::string serverUrl, AndroidPlatform platformAndroid,
              bool isSortByGroup);
    // Every row for All, else the rows whose places hold pos; in list order.
    Rows GetAppList(int pos) const;

    static std::string_view PlatformName(AndroidPlatform platform);
    std::string ListUrl() const;
    std::string IconUrl(int id) const;
    std::string BigPictureUrl(int id) const;

    // The usable rows of a parsed list: by weight (stable), optionally this app's group first, then without
    // the rows that filter this app out.
    static Rows Arrange(Rows rows, int appId, bool isSortByGroup);

private:
    void loadNetTable(bool retry);
};
