#pragma once
// A button with a normal and a pressed look (the claw machine's drop button): the click works as
// ZinClickComponentOG's (sound, then OnClick; clicks within cd ms of the last accepted one are dropped, on
// the monotonic clock); a press shows downObj and raises OnDown; lifting or leaving shows normalObj and
// raises OnUp (so a press that leaves raises OnUp too). It does not scale.

#include "ui/input/ZinClickComponentOG.h"

class ZinButtonDisplayOG : public ZinClickComponentOG {
    ENGINE_COMPONENT(ZinButtonDisplayOG)

public:
    engine::Ref<engine::GameObject> normalObj;
    engine::Ref<engine::GameObject> downObj;

    ZinButtonDisplayOG() { hasDownScale = false; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void ShowLook(bool down);
};
