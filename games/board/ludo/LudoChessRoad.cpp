/*
 * Registers the seat's road with its two layout references and passes calls on to them, doing
 * nothing when a reference is empty.
 */
#include "games/board/ludo/LudoChessRoad.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/board/ludo/LudoCoreBulider.h"
#include "games/board/ludo/LudoFinalPoint.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<LudoChessRoad, ChessRoad>([](engine::TypeBuilder<LudoChessRoad>& type) {
        type.Field("coreBuilder", &LudoChessRoad::coreBuilder);
        type.Field("finalPoint", &LudoChessRoad::finalPoint);
    });
}  // namespace

void LudoChessRoad::ResetState() {
    if (LudoFinalPoint* point = finalPoint.Get()) point->ResetState();
}

// Null when there is no base or the slot lies outside its poses.
engine::Transform* LudoChessRoad::GetCoreBuilderPos(int slot) const {
    const LudoCoreBulider* base = coreBuilder.Get();
    return base ? base->GetPos(slot) : nullptr;
}
