#pragma once
// One step of the achievements list: its kind's title, progress bar and "progress/target", the reward icon
// and count, and the collect marks while the reward waits.

#include <memory>
#include <vector>

#include "core/table/Task.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class ZinTweenBase;

class AchievementListItem : public ZinListItem {
    ENGINE_COMPONENT(AchievementListItem)

public:
    static constexpr float kTweenStep = 0.1f;

    // Set in the layout.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<engine::GameObject>> btnGetGoList;
    engine::Ref<ZinTweenBase> tween;

    std::shared_ptr<Task> task;

    // The bar's fill: progress over target, at most 1 (0 for a target of 0 or less).
    static float BarValue(int progress, int target);

    void SetData(const std::shared_ptr<Task>& t);
    void SetData(const std::any& datum) override;
    // The entry tween, delayed by index x 0.1 s, from its start.
    void PlayTween();
};
