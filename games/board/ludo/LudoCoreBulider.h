#pragma once
// A ludo seat's base: four slots where the seat's waiting pieces rest.

#include <map>
#include <vector>

#include "engine/scene/Component.h"

class LudoChessComponent;

class LudoCoreBulider : public engine::Component {
    ENGINE_COMPONENT(LudoCoreBulider)

public:
    std::vector<engine::Ref<engine::Transform>> poses;
    // Slot to the piece resting there.
    std::map<int, engine::Ref<LudoChessComponent>> chess;

    // The first free slot, now holding the piece; -1 when every slot is taken.
    int FillChess(LudoChessComponent* piece);
    engine::Transform* GetPos(int slot) const;
    void SetOut(int slot);
    void CleanChess() { chess.clear(); }
};
