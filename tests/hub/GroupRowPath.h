#pragma once
// The path of a game's row in the open game-group window, found by the game the row holds rather than by its
// place, which moves whenever another game of the group is listed.

#include <any>
#include <memory>
#include <string>

#include "core/table/OtherGame.h"
#include "hub/catalogue/OtherGameType.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "ui/lists/ZinListItem.h"

namespace group_row {

constexpr const char* kContent = "commongamegroupwindow/list/content";

// Under "UIEngine/windows/"; empty when the window is closed or does not list the game.
inline std::string PathOf(const engine::testing::Harness& harness, OtherGameType type) {
    engine::GameObject* content = harness.Find(std::string("UIEngine/windows/") + kContent);
    if (!content) return {};
    for (const auto& child : content->children()) {
        engine::GameObject* row = child.get();
        auto* item = row->GetComponent<ZinListItem>();
        if (!item || !row->activeInHierarchy()) continue;
        const auto* game = std::any_cast<std::shared_ptr<OtherGame>>(&item->data);
        if (game && *game && (*game)->id == static_cast<int>(type)) return std::string(kContent) + "/" + row->name();
    }
    return {};
}

}  // namespace group_row
