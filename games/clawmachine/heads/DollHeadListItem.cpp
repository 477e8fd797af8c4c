/*
 * Fills one list cell from a skin row: the picture from the head sprite table, the price from the
 * row's unlock fields, the lock from the skin manager. SetData does all of it when the list hands
 * over a row; afterwards the window calls FreshLock and SetSelected on their own, so a change of
 * lock or choice needs no new data.
 */
#include "games/clawmachine/heads/DollHeadListItem.h"

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/economy/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/clawmachine/data/DollMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<DollHeadListItem, ZinListItem>([](engine::TypeBuilder<DollHeadListItem>& type) {
        type.Field("icon", &DollHeadListItem::icon);
        type.Field("selected", &DollHeadListItem::selected);
        type.Field("lockGo", &DollHeadListItem::lockGo);
        type.Field("itemIcon", &DollHeadListItem::itemIcon);
        type.Field("txtCount", &DollHeadListItem::txtCount);
    });
}  // namespace

void DollHeadListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a datum
    // must hold exactly this shared_ptr type; otherwise skin becomes null and the widgets keep
    // what they showed before.
    const auto* row = std::any_cast<std::shared_ptr<OtherGameSkins>>(&datum);
    skin = row ? *row : nullptr;
    if (!skin) return;
    if (const auto* head = DollMgr::inst().GetHeadSpriteData(skin->id)) {
        if (engine::Image* image = icon.Get()) image->SetSprite(SpriteAtlaTool::LoadSprite(head->path, head->sp));
    } else {
        engine::LogError(engine::Concat("Error,skinId = ", skin->id));
    }
    if (engine::Text* count = txtCount.Get()) count->SetText("x" + std::to_string(skin->unlock_value));
    // Must come before the price icon, whose active test below depends on the lock state set here.
    FreshLock();
    // The price shows only on the lock (its fit needs the lock shown).
    AutoIconSizeComponentOG* price = itemIcon.Get();
    if (price && price->gameObject()->activeInHierarchy())
        price->SetSprite(AssetsManager::inst().Load<engine::Sprite>(ItemManager::GetIcon(skin->unlock_item)));
}

void DollHeadListItem::SetSelected(bool on) {
    if (engine::GameObject* mark = selected.Get()) mark->SetActive(on);
}

// A cell without a skin counts as not locked, so its lock is hidden.
void DollHeadListItem::FreshLock() {
    const bool locked = skin && !OtherGameSkinMgr::inst().IsUnlock(skin);
    if (engine::GameObject* lock = lockGo.Get()) lock->SetActive(locked);
}
