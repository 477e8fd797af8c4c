#pragma once
// The parental gate ("UI/Window/parentcenterenterwindow"): a sum of two numbers from 1 to 49 that a young
// child cannot work out. Only the right answer runs the pending action, once; a wrong one shows "回答错误" and
// keeps the question; the close button, the back key and hiding run nothing. Each request asks a new sum and
// replaces the pending action. The window is kept when hidden.

#include <functional>
#include <string>

#include "services/gate/ParentCenterEnterWindowAutoProduceCode.h"

class ParentCenterEnterWindow : public ParentCenterEnterWindowAutoProduceCode {
    ENGINE_COMPONENT(ParentCenterEnterWindow)

public:
    enum DoThingType : int { ChangeToGame = 1, DoAction = 2 };
    static constexpr int kMaxAnswerLength = 3;

    static ParentCenterEnterWindow* inst() { return Window::Inst<ParentCenterEnterWindow>(); }

    DoThingType DoData = DoAction;
    std::function<void()> param;
    int add1 = 50;
    int add2 = 50;
    std::string question;
    std::string answer;

    // playHelpSe must be false: the gate has no help sound.
    void SetDataAndShow(DoThingType data, bool playHelpSe, std::function<void()> params);
    void AddNumber(int digit);
    void Delete();
    void Confirm();
    // The typed answer.
    std::string typed() const;

protected:
    void DoInit() override;
    void DoShow() override;

private:
    void SetTyped(const std::string& text);
};
