#include "ui/message/MessageTip.h"

#include "core/timers/CutDown.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/UtilsOrielUI.h"

namespace {

const bool kRegistered = engine::RegisterComponent<MessageTip>([](auto& type) {
    type.Field("cutDown", &MessageTip::cutDown);
    type.Field("txt", &MessageTip::txt);
});

}  // namespace

void MessageTip::Awake() {
    if (!cutDown) cutDown = GetComponent<CutDown>();
    if (CutDown* down = cutDown.Get()) down->OnTimeEnd.Add(this, [this](CutDown*) { Hide(); });
}

void MessageTip::ShowMessageTip(const std::string& content, float seconds) {
    UtilsOrielUI::SetText(txt.Get(), content);
    gameObject()->SetActive(true);
    if (CutDown* down = cutDown.Get()) {
        down->StartCutDown(seconds, false);
    } else {
        engine::LogError("MessageTip: the tip layout has no cutDown");
    }
}

void MessageTip::Hide() {
    if (CutDown* down = cutDown.Get()) down->Stop();
    if (GameObjectPoolManager* pool = GameObjectPoolManager::inst()) {
        pool->ReturnGameObjectPool(gameObject(), "messageTip");
    } else {
        gameObject()->SetActive(false);
    }
}
