/*
 * Looks up the rules window's children by path and keeps them in the members.
 * PlayRuleOgOgWindow::DoInit calls this DoInit first and then wires up what was found, so a path
 * changed in the layout must change here too.
 */
#include "hub/rules/PlayRuleOGWindowAutoProduce.h"

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/selection/ZinGridCenterOnChildOG.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/widgets/PointBar.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PlayRuleOGWindowAutoProduce, Window>();
}  // namespace

void PlayRuleOGWindowAutoProduce::DoInit() {
    tw = ChildBinder::Get<ZinTweenScale>(this, "tw");
    listCenter = ChildBinder::Get<ZinGridCenterOnChildOG>(this, "tw/content/list");
    // Content carries both the size fitter and the grid, so its path is looked up twice, once for
    // each component type.
    ContentFitter = ChildBinder::Get<engine::ContentSizeFitter>(this, "tw/content/list/Viewport/Content");
    ContentLayer = ChildBinder::Get<engine::GridLayoutGroup>(this, "tw/content/list/Viewport/Content");
    points = ChildBinder::Get<PointBar>(this, "tw/content/points");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/btnClose");
}
