#pragma once
// One doll of the collection: its picture in colour with a shadow when owned, or only the locked picture
// (the layout gives icon2 its locked look) while not.

#include "core/table/Doll.h"
#include "ui/lists/ZinListItem.h"

#include <memory>

class AutoIconSizeComponentOG;

class DollCollectionListItem : public ZinListItem {
    ENGINE_COMPONENT(DollCollectionListItem)

public:
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<AutoIconSizeComponentOG> icon2;
    engine::Ref<engine::GameObject> shadow;
    std::shared_ptr<Doll> doll;

    void SetData(const std::any& datum) override;
    // Shows the doll as owned or not, as DollMgr says now.
    void Fresh();
};
