#pragma once
// Number tracing (game 27) and the tracing of any other unit: the unit traced drawTimes times, the bar's
// canGetStar stars opening on the way, then the caller's completion runs; nothing is kept. The common
// result window's continue traces the unit again.

#include <functional>
#include <string>

#include "games/english/draw/AlphabetDrawWindowAutoProduce.h"
#include "hub/catalogue/OtherGameType.h"

class OGUnitDrawWindow : public AlphabetDrawWindowAutoProduce {
    ENGINE_COMPONENT(OGUnitDrawWindow)

public:
    static constexpr std::string_view CONTINUE_EVENT = "DRAW_PASS_WINDOW_CONTINUE";
    static constexpr std::string_view QUIT_EVENT = "DRAW_PASS_WINDOW_QUIT";

    struct DrawUnitData {
        std::string sePath;
        std::string iconPath;
        std::string word;
        int canGetStar = 0;
        int drawTimes = 3;
    };

    static OGUnitDrawWindow* inst() { return Window::Inst<OGUnitDrawWindow>(); }

    DrawUnitData data;
    std::function<void(const DrawUnitData&)> OnComplected;
    OtherGameType type = OtherGameType::NONE;

    // Sheets empty for "num1_w" and "num1".
    void SetDataAndShow(OtherGameType ot, DrawUnitData unit, std::function<void(const DrawUnitData&)> onComplected,
                        const std::string& sheetW, const std::string& sheet);

protected:
    std::string DrawnSound() const override { return data.sePath; }
    float BarValue() const override;
    void OnTraced() override;
    void replay() override;
    void DoInit() override;
    void DoDestroy() override;
};
