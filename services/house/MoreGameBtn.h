#pragma once
// The entry to the more-games list: shown only while the remote switch isShowSelfAd is exactly 1 (read once,
// when created); a tap opens the list behind the parental gate, unless a custom action takes it.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZinClickComponentOG;

class MoreGameBtn : public engine::Component {
    ENGINE_COMPONENT(MoreGameBtn)

public:
    engine::Ref<ZinClickComponentOG> btn;
    std::function<void()> DoClickBtn;
    std::function<void()> OnCustomClickBtn;

    void Awake() override;
    void Click();
};
