#pragma once
// One seat row of the seat set-up window: the head (both head buttons open the avatar picker), the name field
// of a person or the robot label of a computer, the take-part switch (hidden for a seat that must play) and
// the row's tint. ReadBack writes what the row shows into its seat.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "hub/records/ChessPlayerSet.h"
#include "ui/lists/ListItem.h"

namespace engine {
class Image;
class InputField;
class Toggle;
}  // namespace engine
class AutoIconSizeComponentOG;
class ZinClickComponentOG;

class ChessPlayerSetListItem : public ListItem {
    ENGINE_COMPONENT(ChessPlayerSetListItem)

public:
    // Per-row tints, from the set-up window's colour list.
    static inline std::vector<engine::Color> colors;

    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::Image> iconBg;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> robotName;
    engine::Ref<ZinClickComponentOG> btnHead;
    engine::Ref<ZinClickComponentOG> btnHead2;
    int maxString = 10;

    std::shared_ptr<ChessPlayerSet> seat;
    // The head's name when its sprite was found, else empty.
    std::string shownHead;
    // A tap on either head button, with the row.
    std::function<void(ChessPlayerSetListItem*)> OnClickHead;

    // The datum is a seat (std::shared_ptr<ChessPlayerSet>).
    void OnDisplay(const std::any& datum) override;
    void DoInit(ListView* list) override;
    // Shows the seat as it is now, tinted for row index.
    void Fresh(int index);
    // Name, computer or not, taking part and head, as the row shows them, into the seat.
    void ReadBack();
    // The typed name and the switch into the seat, keeping the rest.
    void KeepTyped();
};
