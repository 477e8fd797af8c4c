/*
 * Drops pooled petals through a zone at a steady pace. Play prepares the pool through Init,
 * measures the zone, takes back earlier petals and makes the first new one; Update times the rest
 * through MakePetal. Taking an item from the pool leads to SetUp, which picks its look and path
 * and starts the fall, and the end of the fall returns the item.
 */
#include "ui/effects/GiftFllowerEffect.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/effects/EffectTweens.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GiftFllowerEffect>([](auto& type) {
    type.Field("units", &GiftFllowerEffect::units);
    type.Field("src", &GiftFllowerEffect::src);
    type.Field("zone", &GiftFllowerEffect::zone);
    type.Field("duration", &GiftFllowerEffect::duration);
    type.Field("isPlayEnabled", &GiftFllowerEffect::isPlayEnabled);
    type.Field("instanceSpace", &GiftFllowerEffect::instanceSpace);
    type.Field("speed", &GiftFllowerEffect::speed);
    type.Field("scale", &GiftFllowerEffect::scale);
    type.Field("rotation", &GiftFllowerEffect::rotation);
});
}  // namespace

// One warning per component: after the first, a message about a different cause is dropped too.
void GiftFllowerEffect::Warn(const std::string& message) {
    if (!warned_) engine::LogWarning("GiftFllowerEffect: " + message + " on " + transform()->GetPath());
    warned_ = true;
}

bool GiftFllowerEffect::Init() {
    // The pool marks a finished setup, so a later change of src does not reach it. A failed setup
    // leaves it null and is tried again at the next Play.
    if (pool) return true;
    if (!src) {
        Warn("no petal template (src)");
        return false;
    }
    // Colours are required only of a template with an Image; without one the template is used as
    // it is.
    if (src->GetComponent<engine::Image>()) {
        bool anyColour = false;
        for (const auto& u : units) anyColour = anyColour || !u.colors.empty();
        if (!anyColour) {
            Warn("no petal unit with a colour");
            return false;
        }
    }
    if (!zone) zone = dynamic_cast<engine::RectTransform*>(transform());
    if (!zone) {
        Warn("no zone");
        return false;
    }
    pool = std::make_unique<SimplePool>(
        src.Get(), zone.Get(), [this](const SimplePool::Item& item) { SetUp(item); }, SimplePool::Callback{}, true,
        true);
    return true;
}

void GiftFllowerEffect::Play(float seconds) {
    // Kept in the field, so later plays without an argument use it as well.
    duration = seconds;
    Play();
}

void GiftFllowerEffect::Play() {
    if (speed <= 0.0f) {
        Warn("speed must be above 0");
        return;
    }
    if (!Init()) return;
    gameObject()->SetActive(true);
    curTime = 0.0f;
    instanceTime = 0.0f;
    // SetUp reads these sizes, so they must be set before the first petal. A zone 600 wide gives
    // 550, and x from -275 to 275.
    width = zone->rect().width - 50.0f;
    height = zone->rect().height;
    isPlaying = true;
    pool->ReturnPools();
    MakePetal();
}

void GiftFllowerEffect::MakePetal() {
    if (!pool) return;
    pool->GetFromPool();
    instanceTime = 0.0f;
}

void GiftFllowerEffect::SetUp(const SimplePool::Item& item) {
    engine::GameObject* petal = item->gameObject.Get();
    if (!petal) return;
    if (auto* image = petal->GetComponent<engine::Image>(); image && !units.empty()) {
        const GiftFllowerUnit& unit = units[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(units.size())))];
        image->SetSprite(unit.sp);
        image->SetNativeSize();
        // A unit without colours leaves the petal the colour it had, which may come from an
        // earlier use.
        if (!unit.colors.empty())
            image->SetColor(unit.colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(unit.colors.size())))]);
    }
    engine::Transform* tf = petal->transform();
    float s = engine::Random::Range(scale.x, scale.y);
    tf->SetLocalScale({s, s, s});
    tf->SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(rotation.x, rotation.y)});
    auto* fall = UtilsGameObject::MayComponent<ZinTweenPos>(petal);
    float x = engine::Random::Range(-width / 2.0f, width / 2.0f);
    fall->from = {x, height / 2.0f, 0.0f};
    fall->to = {x, -height / 2.0f, 0.0f};
    // A height of 1000 at speed 200 takes 5 seconds; Play has turned away a speed of 0 or less.
    fall->duration = height / speed;
    // The handler holds the item so that the landed petal itself goes back. SetEnd clears the one
    // from the petal's previous use, which would otherwise return it a second time.
    EffectTweens::SetEnd(fall, this, [this, item] {
        if (pool) pool->ReturnPool(item);
    });
    fall->Play();
}

// Leaves isPlaying and the timers as they are; Play resets them.
void GiftFllowerEffect::Hide() { gameObject()->SetActive(false); }

void GiftFllowerEffect::clearEffs() {
    if (pool) pool->ReturnPools();
}

void GiftFllowerEffect::OnEnable() {
    if (isPlayEnabled) Play();
}

void GiftFllowerEffect::Update() {
    if (!isPlaying) return;
    float dt = engine::Time::deltaTime();
    curTime += dt;
    // Past the duration no petal is added, but those in the air still land. With duration 1 and
    // instanceSpace 0.35, petals come at 0 and at about 0.35 and 0.7.
    if (curTime < duration || duration <= 0.0f) {
        instanceTime += dt;
        if (instanceTime >= instanceSpace) MakePetal();
    }
}
