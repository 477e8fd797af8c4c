/*
 * Loads the finger resource for the hint hands and reads target positions for them; each caller
 * keeps the instance it gets.
 */
#include "ui/hints/GuideHand.h"

#include "core/assets/AssetsManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "ui/window/UIManager.h"

engine::GameObject* GuideHand::Make(std::string_view owner) {
    engine::GameObject* layer = UIManager::inst().guideParent.Get();
    engine::GameObject* hand =
        AssetsManager::inst().Load<engine::GameObject>(kPath, true, layer ? layer->transform() : nullptr);
    if (!hand) {
        // One flag for all owners: the log names whichever asked first, and a later failure for
        // another owner stays silent.
        static bool warned = false;
        if (!warned) engine::LogError(engine::Concat(owner, ": no hand at \"", kPath, "\""));
        warned = true;
        return nullptr;
    }
    return hand;
}

engine::Vector3 GuideHand::WorldPosition(const engine::GameObject* go) {
    return UtilsGameObject::Alive(go) ? go->transform()->position() : engine::Vector3{};
}
