/*
 * Downloads the list of apps, arranges it for this app and hands out the rows of a place. Init
 * stores the settings and starts the request; the reply either starts another try or fills ilist
 * and appList and then calls onInit. GetAppList reads only the arranged appList, so it returns
 * nothing until a first reply is in.
 */
#include "services/house/InterpolateNewMgr.h"

#include <algorithm>

#include "core/web/NetParamsExtends.h"
#include "core/web/UtilsWebRequest.h"
#include "engine/base/Log.h"

void InterpolateNewMgr::Init(int id, std::function<void()> onInitDone, std::string url, AndroidPlatform platform,
                             bool sortByGroup) {
    appId = id;
    onInit = std::move(onInitDone);
    serverUrl = std::move(url);
    platformAndroid = platform;
    isSortByGroup = sortByGroup;
    // Must come last, because the request address is built from serverUrl and platformAndroid, and
    // the reply uses appId and isSortByGroup.
    loadNetTable(false);
}

// ALi and BaiDu are answered here, so they never reach the cast to the other enum.
std::string_view InterpolateNewMgr::PlatformName(AndroidPlatform platform) {
    // The switch list's platforms share their numbers; the house list adds two stores.
    if (platform == ALi) return "ALi";
    if (platform == BaiDu) return "BaiDu";
    return NetParamsExtends::PlatformName(static_cast<NetParamsExtends::AndroidPlatform>(platform));
}

std::string InterpolateNewMgr::ListUrl() const {
    return serverUrl + "table/Android/" + std::string(PlatformName(platformAndroid)) + "/InterpolateNew.txt";
}

std::string InterpolateNewMgr::IconUrl(int id) const {
    return serverUrl + "InterpolateIcon/" + std::to_string(id) + ".jpg";
}

std::string InterpolateNewMgr::BigPictureUrl(int id) const {
    return serverUrl + "InterpolateAdBigPic/b" + std::to_string(id) + ".jpg";
}

// A first call sets the counter to 0 and each retry adds one. With maxLoadTimes 5, failures at
// counts 0 to 4 ask again and the one at 5 gives up, which makes six requests at most. A reply
// that arrives but holds no list is not retried.
void InterpolateNewMgr::loadNetTable(bool retry) {
    curLoadTimes = retry ? curLoadTimes + 1 : 0;
    UtilsWebRequest::Get(ListUrl(),
                         [](bool ok, const std::string& error, const UtilsWebRequest::DownloadHandler* reply) {
                             InterpolateNewMgr& mgr = InterpolateNewMgr::inst();
                             if (!ok || !reply) {
                                 if (mgr.curLoadTimes < mgr.maxLoadTimes) {
                                     mgr.loadNetTable(true);
                                     return;
                                 }
                                 engine::LogError("InterpolateNewMgr: no list of other apps: " + error);
                                 mgr.ilist = {};
                             } else {
                                 mgr.ilist = InterpolateNewList::FromText(reply->text());
                             }
                             // Arrange takes its rows by value, so ilist keeps the server's order.
                             // It runs before onInit so that the callback already finds the new
                             // appList.
                             mgr.appList = Arrange(mgr.ilist.list, mgr.appId, mgr.isSortByGroup);
                             if (mgr.onInit) mgr.onInit();
                         });
}

// Sorts by ascending weight, equal weights keeping their order. With grouping, this app's group
// comes first, heaviest row leading, and the others follow in ascending order. For weights 1, 2, 3
// in groups 7, 4, 7 and an app in group 7, the result is 3, 1, 2.
InterpolateNewMgr::Rows InterpolateNewMgr::Arrange(Rows rows, int appId, bool isSortByGroup) {
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->weight < b->weight; });
    if (isSortByGroup) {
        const auto own =
            std::find_if(rows.rbegin(), rows.rend(), [appId](const auto& row) { return row->id == appId; });
        // When no row has this app's id, -1 stands in as the group.
        const int group = own == rows.rend() ? -1 : (*own)->group;
        Rows grouped;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if ((*it)->group == group) grouped.push_back(*it);
        for (const auto& row : rows)
            if (row->group != group) grouped.push_back(row);
        rows = std::move(grouped);
    }
    // Filtering waits until the group is known, since this app's own row may itself name the app
    // in filterApp.
    std::erase_if(rows, [appId](const auto& row) { return row->filterApp.Holds(appId); });
    return rows;
}

InterpolateNewMgr::Rows InterpolateNewMgr::GetAppList(int pos) const {
    if (pos == All) return appList;
    Rows rows;
    for (const auto& row : appList)
        if (row->pos.Holds(pos)) rows.push_back(row);
    return rows;
}
