#pragma once
// Base of the views that show one of the maker's apps at a time (the house banner and the house panel):
// it picks an entry of its place (at random, or the next one after a random start), shows its title,
// description and icon, and sends an install tap through the parental gate. Texts follow language changes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "services/house/InterpolateNew.h"

class ZinClickComponentOG;
namespace engine {
class RawImage;
class Text;
}  // namespace engine

class InterpolateNewView : public engine::Component {
    ENGINE_COMPONENT(InterpolateNewView)

public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<ZinClickComponentOG> btnInstall;
    int pos = 0;
    bool random = true;
    int prevInd = -1;
    std::vector<std::shared_ptr<InterpolateNew>> ads;
    std::shared_ptr<InterpolateNew> data;
    // When set, an install tap hands it the row's web link instead of opening a store.
    std::function<void(const std::string&)> ClickCustomAction;

    template <typename T>
    static void Describe(engine::TypeBuilder<T>& type) {
        type.Field("title", &T::title);
        type.Field("des", &T::des);
        type.Field("icon", &T::icon);
        type.Field("btnInstall", &T::btnInstall);
        type.Field("pos", &T::pos);
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Picks the next entry and shows it; hides the view when its place has none. False when hidden.
    bool ShowNext();
    virtual void ShowPictures();
    void FreshTexts();

private:
    void OnLanguage(const std::any&);
    std::shared_ptr<InterpolateNew> Pick();
};
