#pragma once
// One page of the picture book: an owned page (or any page when isNeedUnlock is off) shows its picture,
// its title and the `forward` frame; a locked one only "???".

#include <memory>

#include "core/table/TavoBook.h"
#include "ui/lists/ListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TavoBookPicListItem : public ListItem {
    ENGINE_COMPONENT(TavoBookPicListItem)

public:
    static constexpr const char* kLockedTitle = "???";

    std::shared_ptr<TavoBook> pd;
    engine::Ref<engine::Image> BeselectedTexture;
    engine::Ref<engine::GameObject> forward;
    engine::Ref<engine::Text> txt;
    bool isNeedUnlock = true;

    void OnDisplay(const std::any& datum) override;
};
