#pragma once
// The shop's video goods entry: goods paid with one watched rewarded video (reward type 4), with the
// purchases left today. A tap asks for the video while some are left; the goods are bought only when the
// video was watched to its reward while this entry shows.

#include <memory>

#include "core/table/ShopGoods.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZinClickComponentOG;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ShopVideoGoodsComponent : public engine::Component {
    ENGINE_COMPONENT(ShopVideoGoodsComponent)

public:
    static constexpr int RewardAdType = 4;

    engine::Ref<engine::Image> goodsImg;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtRemain;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<ZinClickComponentOG> btn;
    std::shared_ptr<ShopGoods> goods;

    void SetData(std::shared_ptr<ShopGoods> row);
    void FreshRemain();
    void OnClick();
    void OnLookVideo(int type);

    void Awake() override;
    void OnDestroy() override;
};
