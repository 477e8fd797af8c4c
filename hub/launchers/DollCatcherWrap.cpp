/*
 * Creates the opener's object if the Ref is empty, then enters through LauncherKit before starting
 * it.
 */
#include "hub/launchers/DollCatcherWrap.h"

#include "hub/launchers/LauncherKit.h"

void DollCatcherWrap::Jump(int) {
    if (!dollCtrl) dollCtrl = engine::GameObject::Create("DollCatcherCtrl")->AddComponent<DollCatcherCtrl>();
    LauncherKit::Enter(OtherGameType::DollCatcher);
    dollCtrl->CheckAndShowWindow();
}
