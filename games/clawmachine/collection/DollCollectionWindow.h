#pragma once
// The doll collection ("dollcollectionwindow", portrait, over the claw window): every doll by group, then
// id, owned ones in colour; a doll won while it is open turns to colour at once. Closed by its button or the
// back key; it destroys itself when hidden.

#include "games/clawmachine/collection/DollCollectionWindowAutoProduce.h"

class DollCollectionWindow : public DollCollectionWindowAutoProduce {
    ENGINE_COMPONENT(DollCollectionWindow)

public:
    static DollCollectionWindow* inst() { return Window::Inst<DollCollectionWindow>(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void OnUnlockDoll(int dollId);
};
