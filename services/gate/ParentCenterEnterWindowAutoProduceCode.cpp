/*
 * Finds the gate's controls by their paths in the layout and stores them in the fields that
 * ParentCenterEnterWindow works with. The paths must match the layout's object names.
 */
#include "services/gate/ParentCenterEnterWindowAutoProduceCode.h"

#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ParentCenterEnterWindowAutoProduceCode, Window>();
}  // namespace

void ParentCenterEnterWindowAutoProduceCode::DoInit() {
    btn_Close = ChildBinder::Get<ZinClickComponentOG>(this, "btn_Close");
    // The index is the digit the key types, so btn_digits[7] is "Sprite/Grid/btn_7". The zero key
    // lies outside the grid and is bound on its own below.
    for (int digit = 1; digit <= 9; ++digit)
        btn_digits[digit] = ChildBinder::Get<ZinClickComponentOG>(this, "Sprite/Grid/btn_" + std::to_string(digit));
    btn_digits[0] = ChildBinder::Get<ZinClickComponentOG>(this, "Sprite/btn_0");
    btn_x = ChildBinder::Get<ZinClickComponentOG>(this, "Sprite/btn_x");
    btn_yes = ChildBinder::Get<ZinClickComponentOG>(this, "Sprite/btn_yes");
    lab_question = ChildBinder::Get<engine::Text>(this, "Sprite/lab_question");
    lab_title = ChildBinder::Get<engine::Text>(this, "Sprite/lab_title");
    lab_answer = ChildBinder::Get<engine::Text>(this, "Sprite/sp_input/lab_answer");
    sp_input = ChildBinder::Get<engine::Image>(this, "Sprite/sp_input");
    // The tween sits on the object that holds every part bound above except btn_Close.
    tw = ChildBinder::Get<ZinTweenScale>(this, "Sprite");
}
