/*
 * Plays an opening or a closing tween and reports its end through OnTweenInEvent or
 * OnTweenOutEvent. Awake switches both tweens off and hooks their ends; PlayTweenIn and
 * PlayTweenOut then go through Restart, which stops the opposite tween and shows maskGo until the
 * end callback hides it. Layout data names the tweens, and TweenRef reads them in two stages: the
 * path first, the component later.
 */
#include "ui/message/TweenInOutComponent.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenBase.h"

namespace {

// A tween by the path of its object, or { "path": ..., "index": n } for the n-th tween component there.
engine::PropertyInfo TweenRef(std::string name, engine::Ref<ZinTweenBase> TweenInOutComponent::*member) {
    engine::PropertyInfo p;
    p.name = name;
    p.read = [member](engine::Component& c, const nlohmann::json& j, engine::LayoutContext& ctx) {
        auto* self = static_cast<TweenInOutComponent*>(&c);
        std::string path;
        int index = 0;
        if (j.is_string()) {
            path = j.get<std::string>();
        } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
            path = j["path"].get<std::string>();
            // A missing or non-integer index leaves 0, the first tween on the object.
            if (j.contains("index") && j["index"].is_number_integer()) index = j["index"].get<int>();
        } else if (j.is_null()) {
            self->*member = nullptr;
            return;
        } else {
            ctx.Error("expected a path or { \"path\": ..., \"index\": n }");
            return;
        }
        // The target may not exist yet while this component is being read, so the lookup waits in
        // fixups. The path and names are copied for error messages and the search, as ctx may
        // describe another object by then; self is a plain pointer, so the component has to live
        // until the fixups have run.
        ctx.fixups.push_back([self, member, path, index, objectPath = ctx.objectPath,
                              name = ctx.property](const engine::LayoutContext& done) {
            engine::LayoutContext at;
            at.root = done.root;
            at.layoutPath = done.layoutPath;
            at.objectPath = objectPath;
            at.className = std::string(TweenInOutComponent::kClassName);
            at.property = name;
            engine::GameObject* go = at.FindObject(path);
            if (!go) return;
            auto tweens = go->GetComponents<ZinTweenBase>();
            // With two tweens on the object, 0 and 1 are valid and 2 is reported, which leaves the
            // member as it was.
            if (index < 0 || index >= static_cast<int>(tweens.size())) {
                at.Error(engine::Concat("no tween ", index, " at \"", path, "\""));
                return;
            }
            self->*member = tweens[static_cast<std::size_t>(index)];
        });
    };
    p.copy = [member](const engine::Component& src, engine::Component& dst, const engine::CloneMap& map) {
        engine::PropertyTraits<engine::Ref<ZinTweenBase>>::Copy(static_cast<const TweenInOutComponent&>(src).*member,
                                                                static_cast<TweenInOutComponent&>(dst).*member, map);
    };
    p.write = [member](const engine::Component& c) {
        return engine::PropertyTraits<engine::Ref<ZinTweenBase>>::Write(static_cast<const TweenInOutComponent&>(c).*
                                                                        member);
    };
    return p;
}

const bool kRegistered = engine::RegisterComponent<TweenInOutComponent>([](auto& type) {
    type.Custom(TweenRef("tw_in", &TweenInOutComponent::tw_in));
    type.Custom(TweenRef("tw_out", &TweenInOutComponent::tw_out));
    type.Field("maskGo", &TweenInOutComponent::maskGo);
});

}  // namespace

void TweenInOutComponent::Awake() {
    // The callbacks are stored in the tweens, so they hold a checked reference in case this
    // component goes first.
    engine::Ref<TweenInOutComponent> self = this;
    auto ended = [self](bool in) {
        TweenInOutComponent* me = self.Get();
        if (!me) return;
        // The mask goes before the action, which may hand the whole object back to a pool, as
        // MessageBox does.
        UtilsGameObject::SetActive(me->maskGo.Get(), false);
        // Read when the tween ends, so an event set after Awake is still found.
        const auto& action = in ? me->OnTweenInEvent : me->OnTweenOutEvent;
        if (action) action();
    };
    if (ZinTweenBase* in = tw_in.Get()) {
        // Kept off until Restart switches it on, so that it does not play unasked.
        in->SetEnabled(false);
        in->OnEnd = [ended](ZinTweenBase*) { ended(true); };
    }
    if (ZinTweenBase* out = tw_out.Get()) {
        out->SetEnabled(false);
        out->OnEnd = [ended](ZinTweenBase*) { ended(false); };
    }
}

void TweenInOutComponent::Restart(ZinTweenBase* tw, ZinTweenBase* other) {
    // The other half would fight over the same property.
    if (other && other != tw) other->Stop();
    if (tw) {
        tw->SetEnabled(true);
        // A pooled object plays the same tween many times, so each run has to start over from the
        // beginning.
        tw->ResetToBeginning();
        tw->Play();
    }
    UtilsGameObject::SetActive(maskGo.Get(), true);
}

void TweenInOutComponent::PlayTweenIn() {
    Restart(tw_in.Get(), tw_out.Get());
}

void TweenInOutComponent::PlayTweenOut() {
    Restart(tw_out.Get(), tw_in.Get());
}
