#pragma once
// An entry of a one-time gift (share or rate): hidden once the gift cannot be taken, else its description,
// "x" + count and the reward's icon; its button asks for the gift. Refreshed when started, on a language
// change and after its own reward.

#include <memory>

#include "core/table/Gift.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "services/gifts/GiftMgr.h"

class ZinClickComponentOG;
namespace engine {
class Image;
class Text;
}  // namespace engine

class OneTimeGiftComponent : public engine::Component {

public:
    engine::Ref<engine::GameObject> ctrlGo;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<ZinClickComponentOG> btn;

    // The layout fields of an entry class.
    template <typename T>
    static void Describe(engine::TypeBuilder<T>& type) {
        type.template Field<decltype(ctrlGo)>("ctrlGo", &T::ctrlGo);
        type.template Field<decltype(icon)>("icon", &T::icon);
        type.template Field<decltype(txtCount)>("txtCount", &T::txtCount);
        type.template Field<decltype(txtDesc)>("txtDesc", &T::txtDesc);
        type.template Field<decltype(btn)>("btn", &T::btn);
    }

    void Fresh();
    void Awake() override;
    void Start() override { Fresh(); }
    void OnDestroy() override;

protected:
    virtual GiftMgr::GiftType type() const = 0;

private:
    void OnLanguage(const std::any&);
};
