#pragma once
// Falling petals: while playing, a petal every instanceSpace seconds (for `duration` seconds, or for ever when
// that is 0 or less) falls at `speed` units a second through the zone, from its top to its bottom at a random
// x, with a random kind (sprite and colour), scale and angle, and goes back to its pool when it lands. A play
// first takes back every petal of the previous one.

#include <memory>
#include <vector>

#include "core/pools/SimplePool.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/effects/UiPropertyTraits.h"

class GiftFllowerEffect : public engine::Component {
    ENGINE_COMPONENT(GiftFllowerEffect)

public:
    // A kind of petal: its sprite and the colours it may take.
    struct GiftFllowerUnit {
        std::shared_ptr<engine::Sprite> sp;
        std::vector<engine::Color> colors;
    };

    std::vector<GiftFllowerUnit> units;
    engine::Ref<engine::GameObject> src;
    // The area the petals fall through; the component's own rectangle when not set.
    engine::Ref<engine::RectTransform> zone;
    float duration = 0.0f;
    bool isPlayEnabled = false;
    float instanceSpace = 0.35f;
    float speed = 200.0f;
    engine::Vector2 scale{0.8f, 1.1f};
    engine::Vector2 rotation{-100.0f, 100.0f};
    bool isPlaying = false;
    float curTime = 0.0f;
    float instanceTime = 0.0f;
    std::unique_ptr<SimplePool> pool;
    float width = 0.0f;
    float height = 0.0f;

    void Play();
    void Play(float seconds);
    // Has no effect: the falling petals finish and the component keeps playing.
    void Stop() {}
    void Hide();
    // Takes every petal back.
    void clearEffs();

    void OnEnable() override;
    void Update() override;

private:
    bool Init();
    void MakePetal();
    void SetUp(const SimplePool::Item& item);
    void Warn(const std::string& message);

    bool warned_ = false;
};

template <>
struct engine::PropertyTraits<GiftFllowerEffect::GiftFllowerUnit> {
    static bool Read(const nlohmann::json& j, GiftFllowerEffect::GiftFllowerUnit& out, LayoutContext& ctx) {
        if (!uiprops::ExpectObject(j, ctx)) return false;
        uiprops::ReadMember(j, "sp", out.sp, ctx);
        uiprops::ReadMember(j, "colors", out.colors, ctx);
        return true;
    }
    static nlohmann::json Write(const GiftFllowerEffect::GiftFllowerUnit& u) {
        return {{"sp", PropertyTraits<std::shared_ptr<Sprite>>::Write(u.sp)},
                {"colors", PropertyTraits<std::vector<Color>>::Write(u.colors)}};
    }
    static void Copy(const GiftFllowerEffect::GiftFllowerUnit& src, GiftFllowerEffect::GiftFllowerUnit& dst,
                     const CloneMap&) {
        dst = src;
    }
};
