#pragma once
// What the English choice windows share: the close button and the back key slide the window out (once),
// the English star total, the list whose items enter one after another the first time the window comes on
// top after an opening and stand at rest every later time, and the names that follow the language. Hidden,
// the window destroys its object, so each opening builds a fresh one.

#include <any>
#include <string_view>

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Text;
}
class ZinClickComponentOG;
class ZinListItem;
class ZinListView;

class EnglishChoiceWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishChoiceWindow)

public:
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinClickComponentOG> btnCollection;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<ZinListView> list;
    engine::Ref<engine::GameObject> parent;
    bool isHiding = false;
    bool isFirstEnter = true;

    void DoPauseKey() override { toHide(); }

protected:
    // A click on the list's item at that index.
    virtual void OnClickItem(int index) = 0;
    // The back key and the close button.
    virtual void toHide();
    void freshStar();
    // The first time after an opening item k enters after (k + 1) x step seconds; later the items stand still.
    void EnterItems(float step);

    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void OnLanguageChange(const std::any&);
};
