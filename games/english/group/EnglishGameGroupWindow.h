#pragma once
// The English hub ("englishgamegroupwindow"): the English games with their stars, the English star total,
// the diamonds, the dinosaur collection and, when a daily review is due, the small monster button; the
// monster panel inviting to the review opens by itself once a day. Monster sprites sit among the window's
// canvases by sort order. Hidden, the window destroys its object.

#include <any>
#include <memory>
#include <vector>

#include "core/table/OtherGame.h"
#include "core/table/OtherGameDailyTask.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Canvas;
class SpriteRenderer;
class Text;
}  // namespace engine
class ZinClickComponentOG;
class ZinListView;
class ZinTweenPos;
class ZinTweenScale;

class EnglishGameGroupWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishGameGroupWindow)

public:
    static constexpr float kEnterStep = 0.05f;
    static constexpr float kMonsterLeaveSeconds = 0.7f;
    static constexpr const char* kShopEntry = "SHOP_GAME_GROUP_EN";

    static EnglishGameGroupWindow* inst() { return Window::Inst<EnglishGameGroupWindow>(); }

    bool isHiding = false;
    std::vector<std::shared_ptr<OtherGame>> games;
    std::shared_ptr<OtherGameDailyTask> task;

    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinClickComponentOG> btnVirus;
    engine::Ref<engine::SpriteRenderer> monster_5Btn;
    engine::Ref<engine::SpriteRenderer> monster_4Btn;
    engine::Ref<engine::SpriteRenderer> monster_2Btn;
    engine::Ref<engine::Text> txtVirusStar;
    engine::Ref<ZinClickComponentOG> btnCollection;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<ZinClickComponentOG> btnAddHint;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<ZinClickComponentOG> btnAddMoney;
    engine::Ref<ZinListView> list;
    engine::Ref<engine::GameObject> killVirus;
    engine::Ref<engine::Canvas> killVirusCanvs;
    engine::Ref<engine::GameObject> commonVirusGo;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::Text> txtVirusTips;
    engine::Ref<ZinClickComponentOG> btnKill;
    engine::Ref<ZinClickComponentOG> btnCloseVirus;
    engine::Ref<engine::Transform> monsterTf;
    engine::Ref<ZinTweenPos> monsterTwPos;
    engine::Ref<ZinTweenScale> monsterTwScale;
    engine::Ref<engine::SpriteRenderer> monster_5;
    engine::Ref<engine::SpriteRenderer> monster_1;
    engine::Ref<engine::SpriteRenderer> monster_2;
    engine::Ref<engine::SpriteRenderer> monster_0;

    // The English group's catalogue rows.
    void SetDataAndShow(const std::vector<std::shared_ptr<OtherGame>>& list);

    void DoPauseKey() override;

protected:
    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void FillList();
    void RefreshStars();
    void freshMoney();
    void OpenMonsterPanel();
    void SetBtnSortingOrders();
    void SetPanelSortingOrders();
    void MonsterLeave();
    void OpenReview();
    void toHide();
    bool PanelOpen() const;

    void OnDepth(int depth);
    void OnLanguageChange();
    void OnMoneyChange(int, int) { freshMoney(); }
    void OnStarChange(int game, int id, int id2);
    void OnUnlockGame(const std::any&);
};
