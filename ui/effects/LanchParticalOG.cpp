/*
 * Builds a pool of particles once in Awake and replays it for each burst. The lists effs, effC,
 * effS and tfs run in parallel: one index names the same particle in all four. DrawLook and
 * DrawMotion draw the random values, PlayEff resets the delays and shows the component, and Update
 * then launches and moves the particles until lifeTime is over.
 */
#include "ui/effects/LanchParticalOG.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LanchParticalOG>([](auto& type) {
    type.Field("rotations", &LanchParticalOG::rotations);
    type.Field("speeds", &LanchParticalOG::speeds);
    type.Field("startScale", &LanchParticalOG::startScale);
    type.Field("radius", &LanchParticalOG::radius);
    type.Field("lifeTime", &LanchParticalOG::lifeTime);
    type.Field("effs", &LanchParticalOG::effs);
    type.Field("effCount", &LanchParticalOG::effCount);
    type.Field("lanchTime", &LanchParticalOG::lanchTime);
    type.Field("g", &LanchParticalOG::g);
    type.Field("isScaleChange", &LanchParticalOG::isScaleChange);
    type.Field("endScale", &LanchParticalOG::endScale);
    type.Field("imgRotRange", &LanchParticalOG::imgRotRange);
    type.Field("imgRotSpeed", &LanchParticalOG::imgRotSpeed);
    type.Field("isRandomColor", &LanchParticalOG::isRandomColor);
    type.Field("color1", &LanchParticalOG::color1);
    type.Field("color2", &LanchParticalOG::color2);
    type.Field("isColorToAlpha", &LanchParticalOG::isColorToAlpha);
    type.Field("alphaE", &LanchParticalOG::alphaE);
    type.Field("isColorChange", &LanchParticalOG::isColorChange);
    type.Field("color1E", &LanchParticalOG::color1E);
    type.Field("color2E", &LanchParticalOG::color2E);
});

float Draw(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }
engine::Vector3 Uniform(float s) { return {s, s, s}; }
}  // namespace

void LanchParticalOG::Awake() {
    std::vector<engine::GameObject*> layout;
    // Empty entries in the layout's list are dropped, so they count as missing and are replaced by
    // clones.
    for (const auto& e : effs)
        if (e) layout.push_back(e.Get());
    // With effCount 30 and 3 layout particles, 27 clones are made; a layout with more than
    // effCount gives a negative number, and all its particles are kept.
    int missing = effCount - static_cast<int>(layout.size());
    // The clones are made before the layout's particles get their tweens, so each one gets its own.
    std::vector<engine::GameObject*> clones;
    if (missing > 0 && layout.empty()) {
        engine::LogWarning("LanchParticalOG: no particles to clone under " + transform()->GetPath());
    } else {
        for (int k = 0; k < missing; ++k) {
            int pick = engine::Random::Range(0, static_cast<int>(layout.size()));
            clones.push_back(engine::Instantiate(layout[static_cast<std::size_t>(pick)], transform()));
        }
    }
    // Rebuilt from nothing through add, which appends to all four lists together and so keeps
    // their indices aligned.
    effs.clear();
    auto add = [this](engine::GameObject* go, bool whole, float endAlpha) {
        effs.emplace_back(go);
        auto* color = go->AddComponent<ZinTweenColor>();
        auto* scale = go->AddComponent<ZinTweenScale>();
        color->duration = lifeTime;
        scale->duration = lifeTime;
        effC.emplace_back(color);
        effS.emplace_back(scale);
        tfs.push_back(TfSpeed{go->transform()});
        std::size_t i = effs.size() - 1;
        DrawLook(i, whole, endAlpha);
        DrawMotion(tfs[i], i);
    };
    // Layout particles take the first indices, and with them the shortest launch delays.
    for (engine::GameObject* go : layout) add(go, false, alphaE);
    for (engine::GameObject* go : clones) add(go, true, 0.0f);
    // Stays hidden, and so without updates, until a burst is played.
    gameObject()->SetActive(false);
}

void LanchParticalOG::DrawLook(std::size_t i, bool whole, float endAlpha) {
    engine::GameObject* go = effs[i].Get();
    if (!go) return;
    engine::Transform* tf = go->transform();
    // Used as the tween's start scale when the particle's own look is kept: it is the scale of
    // this component, not of the particle.
    engine::Vector3 scale = transform()->localScale();
    if (whole) {
        float s = Draw(startScale);
        scale = Uniform(s);
        tf->SetLocalScale(scale);
        tf->SetLocalEulerAngles({0.0f, 0.0f, Draw(imgRotRange)});
        tf->SetLocalPosition({engine::Random::Range(-radius.x, radius.x), engine::Random::Range(-radius.y, radius.y), 0.0f});
    }
    if (ZinTweenColor* color = effC[i].Get(); color && isRandomColor) {
        engine::Color start = engine::Color::LerpUnclamped(color1, color2, engine::Random::value());
        color->from = start;
        // Start and end are equal at first, so the colour holds still unless one of the two flags
        // below changes the end.
        color->to = start;
        // Fading out wins over the colour change when both flags are set, as they are by default.
        if (isColorToAlpha) {
            color->to.a = endAlpha;
        } else if (isColorChange) {
            color->to = engine::Color::LerpUnclamped(color1E, color2E, engine::Random::value());
        }
    }
    // Prepared even when isScaleChange is off; that flag is only read when a burst starts.
    if (ZinTweenScale* tw = effS[i].Get()) {
        tw->from = scale;
        tw->to = Uniform(Draw(endScale));
        tw->duration = lifeTime;
    }
}

void LanchParticalOG::DrawMotion(TfSpeed& speed, std::size_t i) {
    speed.rot = Draw(rotations);
    float v = Draw(speeds);
    // The angle is measured from straight up, so sine gives x and cosine gives y: speed 10 at 30
    // degrees becomes x = 5 and y = 8.66.
    speed.x = v * std::sin(speed.rot * engine::Mathf::Deg2Rad);
    speed.y = v * std::cos(speed.rot * engine::Mathf::Deg2Rad);
    speed.rotSpeed = Draw(imgRotSpeed);
    // With lanchTime 0.05 the particle at index 4 waits 0.2 s; with 0 they all leave in the first
    // frame.
    speed.lanchTime = static_cast<float>(i) * lanchTime;
}

void LanchParticalOG::PlayEff() { RePlayEff(transform()->position()); }

void LanchParticalOG::RePlayEff(engine::Vector3 worldPos) {
    // Passing true also gives the layout's own particles a new place, scale and angle, which Awake
    // had left alone.
    for (std::size_t i = 0; i < effs.size(); ++i) DrawLook(i, true, 0.0f);
    for (std::size_t i = 0; i < tfs.size(); ++i) DrawMotion(tfs[i], i);
    PlayEff(worldPos);
}

void LanchParticalOG::PlayEff(engine::Vector3 worldPos) {
    transform()->SetPosition(worldPos);
    curTime = 0.0f;
    if (isScaleChange)
        for (const auto& tw : effS)
            if (tw) tw->PlayFromStart();
    if (isRandomColor)
        for (const auto& tw : effC)
            if (tw) tw->PlayFromStart();
    // Every particle goes back to waiting with its full delay, including those still visible from
    // a burst that was cut short.
    for (auto& s : tfs) {
        if (s.tf) s.tf->gameObject()->SetActive(false);
        s.isHide = true;
        s.curTime = s.lanchTime;
    }
    gameObject()->SetActive(true);
}

void LanchParticalOG::Hide() { gameObject()->SetActive(false); }

void LanchParticalOG::Update() {
    float dt = engine::Time::deltaTime();
    for (auto& s : tfs) {
        engine::Transform* tf = s.tf.Get();
        if (!tf) continue;
        if (s.isHide) {
            s.curTime -= dt;
            // A particle whose delay runs out is shown and also makes its first move in this same
            // frame.
            if (s.curTime > 0.0f) continue;
            s.isHide = false;
            tf->gameObject()->SetActive(true);
        }
        // Gravity is taken off the stored velocity, so the launch value is lost until DrawMotion
        // draws a new one. From y = 10 with g = 9.8 and a frame of 0.02 s, the first step up is
        // 9.804.
        s.y -= g * dt;
        tf->SetLocalPosition(tf->localPosition() + engine::Vector3{s.x, s.y, 0.0f});
        engine::Vector3 angles = tf->localEulerAngles();
        tf->SetLocalEulerAngles({angles.x, angles.y, angles.z + s.rotSpeed * dt});
    }
    curTime += dt;
    if (curTime >= lifeTime) {
        // Hidden before the handler runs, so a handler that starts the next burst leaves the
        // component visible.
        gameObject()->SetActive(false);
        if (OnPlayEnd) OnPlayEnd();
    }
}
