#pragma once
// The hub's localised text: as ZinLanguageComponent, and with changeGGN every backslash followed by the
// letter n in the text becomes a line break (texts written on one line in the table).

#include "core/language/ZinLanguageComponent.h"

class ZinLanguageComponentOG : public ZinLanguageComponent {
    ENGINE_COMPONENT(ZinLanguageComponentOG)

public:
    bool changeGGN = false;

    void Agree() override;
};
