#pragma once
// The common part of the hub's list rows (games of a group, levels of a game): a title shown from its text
// key in the current language, the lock with its video or price mark, and an entry tween whose duration the
// window sets so the rows arrive one after another.

#include <string>

#include "engine/scene/Ref.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Text;
}
class ZinTweenBase;

class CommonListItemBase : public ZinListItem {
    ENGINE_COMPONENT(CommonListItemBase)

public:
    engine::Ref<engine::Text> txt;
    // The price ("x20").
    engine::Ref<engine::Text> txtCount;
    // The title's text key.
    std::string txtKey;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::GameObject> videoGo;
    engine::Ref<engine::GameObject> itemGo;
    engine::Ref<ZinTweenBase> tween;

    // The title from txtKey in the current language.
    void RefreshTxt();
    // Plays the entry tween from its start over that many seconds.
    void PlayTween(float duration);
    // Stops the entry tween at its end state.
    void StopTween();

protected:
    // A locked row's mark: the video mark, or the price mark with "x" and the price.
    void ShowPrice(bool byVideo, int price);
};
