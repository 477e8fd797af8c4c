#pragma once
// One entry of a list of the maker's other apps (datum: its row): title, icon, the New or Hot badge and the
// advert mark; its install button opens the app's page. An entry whose row is not for its place hides.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/house/InterpolateNew.h"
#include "services/house/InterpolateNewMgr.h"

class ZinClickComponentOG;
namespace engine {
class RawImage;
class Text;
}  // namespace engine

class InterpolateNewComponent : public engine::Component {
    ENGINE_COMPONENT(InterpolateNewComponent)

public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::RawImage> rawImg;
    engine::Ref<engine::GameObject> state1;
    engine::Ref<engine::GameObject> state2;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<ZinClickComponentOG> btnInstall;
    int pos = InterpolateNewMgr::All;
    std::shared_ptr<InterpolateNew> data;

    void SetData(const std::shared_ptr<InterpolateNew>& row);
    void OnDestroy() override;

    // Opens the row's page: hands web_and to customAction when one is given; else by the platform the list
    // is for, web_and as a web address on Google, andID in that platform's store app otherwise (nothing
    // opens for an andID that is not a package name, nor on ALi).
    static void BtnInstallLogic(const InterpolateNew& row, const std::function<void(const std::string&)>& customAction);
    static bool IsPackageName(std::string_view id);

private:
    void FreshTexts();
    void OnLanguage(const std::any&);
    bool wired_ = false;
};
