#pragma once
// A game of the English hub's list: the hub's game button bound to it, its icon from the sheet `path`, its
// name in the current language and its stars of all the game can give (shown only when it gives any).

#include <any>
#include <memory>
#include <string>

#include "core/table/OtherGame.h"
#include "engine/scene/Ref.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Text;
}
class AutoIconSizeComponentOG;
class OtherGameBtn;
class ZinTweenBase;

class EnglishGameListItem : public ZinListItem {
    ENGINE_COMPONENT(EnglishGameListItem)

public:
    engine::Ref<OtherGameBtn> btn;
    std::string path = "icons";
    engine::Ref<AutoIconSizeComponentOG> img;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> star;
    engine::Ref<engine::GameObject> starGo;
    std::string txtKey;
    std::shared_ptr<OtherGame> game;
    engine::Ref<ZinTweenBase> tween;

    // Takes a std::shared_ptr<OtherGame>; any other datum leaves the item as it was.
    void SetData(const std::any& datum) override;
    const std::shared_ptr<OtherGame>& GetGame() const { return game; }
    void RefreshTxt();
    void RefreshStar();
    // Plays the entry tween from its start over that many seconds.
    void PlayTween(float duration);
    // Stops the entry tween at its end state.
    void StopTween();
};
