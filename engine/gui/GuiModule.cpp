// The UI toolkit's part of each frame: before drawing, root canvases take their scale from their scalers and
// their rectangles from the screen, and the sorting canvases are numbered in drawing order (hit tests of the
// next frame use it); after the scene's LateUpdate, selectables re-show changed states and tint fades move.

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Selectable.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class GuiModule : public EngineModule {
public:
    std::string_view name() const override { return "gui"; }
    int order() const override { return 30; }

    bool Start(Engine& engine) override {
        engine_ = &engine;
        hooks_[0] = engine.loop().AddHook(LoopPhase::PreRender, [] { PrepareCanvases(); }, -100);
        hooks_[1] = engine.loop().AddHook(LoopPhase::LateUpdate, [] {
            Selectable::UpdateAll();
            Graphic::UpdateFades();
        }, 100);
        return true;
    }

    void Stop() override {
        if (!engine_) return;
        engine_->loop().RemoveHook(hooks_[0]);
        engine_->loop().RemoveHook(hooks_[1]);
        engine_ = nullptr;
    }

    static void PrepareCanvases() {
        auto canvases = Canvas::all();
        for (const auto& ref : canvases) {
            Canvas* c = ref.Get();
            if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
            if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
            c->UpdateRootRect();
        }
        Canvas::UpdateRenderOrders();
    }

private:
    Engine* engine_ = nullptr;
    int hooks_[2] = {0, 0};
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<GuiModule>(); });

}  // namespace
}  // namespace engine
