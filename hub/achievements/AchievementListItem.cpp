/*
 * Fills one row of the achievements list from a task and plays the row's entry tween. The list
 * hands over a std::any, which is unpacked for the typed SetData; that one reads progress and
 * reward state from TaskManager and redraws the widgets. Nothing here listens for changes, so a
 * row shows the state as of its last SetData.
 */
#include "hub/achievements/AchievementListItem.h"

#include <algorithm>
#include <string>

#include "core/assets/AssetsManager.h"
#include "core/language/LanguageManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/dialogs/UnlockDialog.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<AchievementListItem, ZinListItem>([](engine::TypeBuilder<AchievementListItem>& type) {
        type.Field("slider", &AchievementListItem::slider);
        type.Field("txtTitle", &AchievementListItem::txtTitle);
        type.Field("txtProgress", &AchievementListItem::txtProgress);
        type.Field("txtCount", &AchievementListItem::txtCount);
        type.Field("icon", &AchievementListItem::icon);
        type.Field("btnGetGoList", &AchievementListItem::btnGetGoList);
        type.Field("tween", &AchievementListItem::tween);
    });
}  // namespace

float AchievementListItem::BarValue(int progress, int target) {
    // A target of 0 or less is reached by any report.
    if (target <= 0) return 1.0f;
    // The cast comes before the division, so 3 of 10 gives 0.3 instead of 0, and 15 of 10 is held
    // at 1.
    return std::min(static_cast<float>(progress) / static_cast<float>(target), 1.0f);
}

void AchievementListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    if (const auto* t = std::any_cast<std::shared_ptr<Task>>(&datum)) SetData(*t);
}

void AchievementListItem::SetData(const std::shared_ptr<Task>& t) {
    // Stored before the null check, so a row given no task ignores taps in
    // AchievementWindow::ClickItem.
    task = t;
    if (!t) return;
    TaskManager& tasks = TaskManager::inst();
    const int progress = tasks.GetTypeValue(t->type);
    if (engine::Slider* bar = slider.Get()) bar->SetValue(BarValue(progress, t->value));
    // The text is not capped like the bar: 15 of 10 reads 15/10 beside a full bar.
    Window::SetText(txtProgress.Get(), std::to_string(progress) + "/" + std::to_string(t->value));
    Window::SetText(txtCount.Get(), "x" + std::to_string(t->rewardCount));
    if (auto kind = tasks.GetTaskClassify(t->type)) {
        LanguageManager& language = LanguageManager::inst();
        Window::SetText(txtTitle.Get(), UnlockDialog::Fill(language.GetTxt(kind->desc),
                                                           {language.GetTxt(kind->desc2), std::to_string(t->value)}));
    } else {
        Window::SetText(txtTitle.Get(), std::string());
    }
    // The same test guards the tap in AchievementWindow, so the marks show on rows that can be
    // collected.
    const bool due = tasks.CanGetAward(t.get());
    for (const auto& go : btnGetGoList) Window::SetActive(go.Get(), due);
    if (engine::Image* img = icon.Get()) {
        img->SetSprite(AssetsManager::inst().Load<engine::Sprite>("Item/" + std::to_string(t->rewardId)));
        img->SetNativeSize();
    }
}

void AchievementListItem::PlayTween() {
    ZinTweenBase* tw = tween.Get();
    if (!tw) return;
    // Rows start one after another: index 0 at once, index 3 after 0.3 s.
    tw->delay = static_cast<float>(index) * kTweenStep;
    tw->SetEnabled(true);
    tw->ResetToBeginning();
    tw->Play();
}
