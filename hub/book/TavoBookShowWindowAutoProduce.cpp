/*
 * Looks up the viewer's close button and picture by child path. The picture and both tweens come
 * from the same child, "img", so the tweens act on the picture's own object.
 */
#include "hub/book/TavoBookShowWindowAutoProduce.h"

#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenSize.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TavoBookShowWindowAutoProduce, Window>();
}  // namespace

void TavoBookShowWindowAutoProduce::DoInit() {
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "btnClose");
    img = ChildBinder::Get<engine::Image>(this, "img");
    imgPos = ChildBinder::Get<ZinTweenPos>(this, "img");
    imgSize = ChildBinder::Get<ZinTweenSize>(this, "img");
}
