/*
 * Fills a start-up step that switches on the book's adverts, initialises the page manager and
 * gives it the function that loads a page's sprite.
 */
#include "hub/book/TavoBookWrap.h"

#include "core/assets/AssetsManager.h"
#include "core/entry/StartupSteps.h"
#include "engine/render/Sprite.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookWindow.h"

namespace {
const bool kSlot = StartupSteps::Fill("TavoBookWrap::Init", [](ProjectEntry&) { TavoBookWrap::inst().Init(); });
}  // namespace

std::string TavoBookWrap::PicturePath(int type, int tid) {
    // Type 1 with tid 12 gives "4/12"; type 7 with tid 12 gives "12".
    const char* prefix = type == 0 ? "3/" : type == 1 ? "4/" : type == 2 ? "5/" : "";
    return prefix + std::to_string(tid);
}

void TavoBookWrap::Init() {
    TavoBookWindow::IsOpenShowAds = true;
    TavoBookMgr& mgr = TavoBookMgr::inst();
    mgr.Init();
    mgr.GetImgLogic = [](int type, int tid) {
        return AssetsManager::inst().Load<engine::Sprite>(PicturePath(type, tid));
    };
}
