#pragma once
// A ludo piece: a board piece with a second, untinted picture over the first, a click, a flash while it may
// move (its picture fades 1 -> 0 -> 1 each second), and its rest in a slot of its seat's base.

#include "engine/base/Event.h"
#include "games/board/path/ChessComponent.h"

class LudoCoreBulider;
class ZinClickComponentOG;
class ZinTweenAlpha;

class LudoChessComponent : public ChessComponent {
    ENGINE_COMPONENT(LudoChessComponent)

public:
    engine::Ref<engine::Image> iconWhite;
    int groudInnerIdx = 0;
    // The base slot it rests in, -1 when out.
    int coreBaseIdx = -1;
    engine::Ref<ZinClickComponentOG> btn;
    engine::Event<LudoChessComponent*> OnClick;
    // (piece, slot, tweened).
    engine::Event<LudoChessComponent*, int, bool> OnReFillCoreBuilder;
    engine::Ref<ZinTweenAlpha> twAlpha;

    void init() override;
    bool IsInCoreBase() const { return coreBaseIdx != -1; }
    void SetOutCoreBuilder() { coreBaseIdx = -1; }
    // Into the first free slot of the base: a jump when tweened, else at once; nothing when the base is full.
    void FillCoreBuilder(LudoCoreBulider* base, bool tweened);
    // Shown, not flashing.
    void ResetState();
    void ShowFlash();
    void StopFlash();
    void ToFinalPoint();

    void Awake() override;

protected:
    void OnSetIcon(const ChessSkinData& entry) override;
};
