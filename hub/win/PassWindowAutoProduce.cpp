/*
 * Looks up the win window's children by path and keeps them as references. A failed lookup is
 * logged and leaves a null reference, so users must check Get() before using one. A derived DoInit
 * has to call this one before it touches them.
 */
#include "hub/win/PassWindowAutoProduce.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/balloons/AirBallProductor.h"
#include "hub/windows/ChildBinder.h"
#include "ui/effects/MoveToTargetEff.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PassWindowAutoProduce, Window>();
}  // namespace

void PassWindowAutoProduce::DoInit() {
    thing = ChildBinder::Get<engine::Image>(this, "thing");
    thing2 = ChildBinder::Get<engine::Image>(this, "thing2");
    // The same object as above, bound a second time for its flight component.
    effMove = ChildBinder::Get<MoveToTargetEff>(this, "thing2");
    txt = ChildBinder::Get<engine::Text>(this, "txt");
    // Paths must match the layout's object names exactly, spaces and brackets included.
    gameStarShow = ChildBinder::Get<GameStarsShowOG>(this, "stars (1)/starList");
    top = ChildBinder::Get<engine::GameObject>(this, "top");
    ballProductor = ChildBinder::Get<AirBallProductor>(this, "airBall/balls");
    balls = ChildBinder::Get<engine::GameObject>(this, "airBall/balls");
    start = ChildBinder::Get<engine::GameObject>(this, "airBall/start");
    end = ChildBinder::Get<engine::GameObject>(this, "airBall/end");
    btnNext = ChildBinder::Get<ZinClickComponentOG>(this, "btns/btnNext");
    btnHome = ChildBinder::Get<ZinClickComponentOG>(this, "btns/btnHome");
    btnTuJian = ChildBinder::Get<ZinClickComponentOG>(this, "btnTuJian");
}
