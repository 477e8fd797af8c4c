#pragma once
// The delayed-call hosts' shared body (CoroutinesManager, CoroutinesManagerOG): inst() is the default host;
// GetMgr(token) keeps one host per token on its own object "corutinesMgr_<token>" that survives scene loads,
// and builds a new one when the last was destroyed. A pending call is a routine of the host, not of the
// caller: it outlives the caller's window, dies with the host, and StopAllRoutines() on the host cancels
// every pending call on it, also other callers' sharing the token.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/entry/SingerMonoObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

template <typename Self>
class DelayedCallHost : public SingerMonoObject<Self> {
public:
    static Self* GetMgr(std::string_view token) {
        if (token.empty()) return SingerMonoObject<Self>::inst();
        auto& mgrs = Mgrs();
        auto it = mgrs.find(token);
        if (it != mgrs.end()) {
            if (Self* live = it->second.Get()) return live;
        }
        engine::GameObject* go = engine::GameObject::Create("corutinesMgr_" + std::string(token));
        engine::DontDestroyOnLoad(go);
        Self* host = go->template AddComponent<Self>();
        mgrs[std::string(token)] = host;
        return host;
    }

    // At once when sec <= 0 (before returning), else once after sec seconds of game time.
    void WaitToDo(std::function<void()> excute, float sec) {
        if (sec <= 0) {
            if (excute) excute();
            return;
        }
        this->StartRoutine([excute = std::move(excute), sec]() -> engine::Routine {
            co_await engine::WaitSeconds{sec};
            if (excute) excute();
        });
    }

    // As above for a call that belongs to owner: dropped when owner was destroyed meanwhile (a hidden owner
    // still gets it).
    void WaitToDo(const engine::Object* owner, std::function<void()> excute, float sec) {
        engine::Ref<const engine::Object> alive(owner);
        WaitToDo(
            [alive, excute = std::move(excute)] {
                if (alive && excute) excute();
            },
            sec);
    }

private:
    static std::map<std::string, engine::Ref<Self>, std::less<>>& Mgrs() {
        static std::map<std::string, engine::Ref<Self>, std::less<>> mgrs;
        return mgrs;
    }
};
