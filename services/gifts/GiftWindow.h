#pragma once
// The gift box ("giftwindow"): while a daily gift is due, a closed box that shakes every 3 s until it is opened
// (its scale pops, the halves slide apart and the reward panel shows the gift and the collect button); while the
// next one is waiting, the reward panel with its countdown. With no daily gift coming it closes itself. Close
// and back slide the content out; hidden, the window destroys its object.

#include <cstdint>
#include <memory>

#include "core/table/Gift.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class GuideShowTimeOG;
class ZinClickComponentOG;
class ZinTweenPos;
class ZinTweenQueue;
namespace engine {
class Image;
class Text;
}  // namespace engine

class GiftWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(GiftWindow)

public:
    static GiftWindow* inst() { return Window::Inst<GiftWindow>(); }
    static constexpr std::int64_t kShakeEveryMs = 3000;

    engine::Ref<engine::GameObject> content;
    engine::Ref<ZinTweenPos> twContent;
    engine::Ref<ZinTweenQueue> twShake;
    engine::Ref<ZinTweenQueue> twOpen;
    engine::Ref<engine::GameObject> boxBottom;
    engine::Ref<engine::GameObject> boxTop;
    engine::Ref<ZinClickComponentOG> btnOpen;
    engine::Ref<engine::GameObject> tw;
    engine::Ref<engine::Text> txtDate;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<ZinClickComponentOG> btnCollect;
    engine::Ref<ZinClickComponentOG> btnCollectNext;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> icon;
    engine::Ref<GuideShowTimeOG> guide;

    bool isOpened = false;
    bool isClosing = false;
    // The gift the panel shows; cleared when a gift was taken or became due.
    std::shared_ptr<Gift> shownGift;

    void Fresh();
    // Pops the box open, then shows the reward.
    void OpenBox();
    // Slides the content out, then hides.
    void toClose();
    void DoPauseKey() override { toClose(); }

    void Update() override;

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void StopTweens();
    void Shake();
    void ShowGuide();

    std::int64_t lastShake_ = 0;
};
