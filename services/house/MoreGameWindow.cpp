/*
 * Shows the main-page app list. DoInit looks up the children and wires the close button; DoShow
 * then asks for the list again.
 */
#include "services/house/MoreGameWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/windows/ChildBinder.h"
#include "services/house/InterpolateNewMgr.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoreGameWindow, Window>();
}  // namespace

void MoreGameWindow::DoInit() {
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR");
    sv = ChildBinder::Get<ListView>(this, "sv");
    noApps = ChildBinder::Get<engine::GameObject>(this, "noApps");
    SetOnClick(btnClose.Get(), [this] { Hide(); });
}

void MoreGameWindow::DoShow() {
    const auto apps = InterpolateNewMgr::inst().GetAppList(InterpolateNewMgr::MainPage);
    // The note and the list are both set at each show, so an empty result also replaces the rows
    // of an earlier show.
    SetActive(noApps.Get(), apps.empty());
    if (ListView* list = sv.Get()) list->SetData(apps);
}
