#pragma once
// One claw-head skin: the head picture, a mark while it is the chosen one, and while locked a lock with the
// price as the price item's icon and "x" + value.

#include <memory>

#include "core/table/OtherGameSkins.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;

class DollHeadListItem : public ZinListItem {
    ENGINE_COMPONENT(DollHeadListItem)

public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<AutoIconSizeComponentOG> itemIcon;
    engine::Ref<engine::Text> txtCount;
    std::shared_ptr<OtherGameSkins> skin;

    void SetData(const std::any& datum) override;
    void SetSelected(bool on);
    // The lock as the skin catalogue says now.
    void FreshLock();
};
