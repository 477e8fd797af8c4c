/*
 * Finds the book window's home button, tab and list by child path; the derived DoInit calls this
 * one first, because it hooks its handlers onto these references.
 */
#include "hub/book/TavoBookWindowAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/selection/ZinTab.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TavoBookWindowAutoProduce, Window>();
}  // namespace

void TavoBookWindowAutoProduce::DoInit() {
    btnHome = ChildBinder::Get<ZinClickComponentOG>(this, "top/btnHome");
    Tab = ChildBinder::Get<ZinTab>(this, "Tab");
    listView = ChildBinder::Get<ListView>(this, "listView");
}
