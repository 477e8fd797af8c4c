/*
 * Gives UI tests a family of windows that differ only in class name and base. The hooks are
 * written once in RecWindow and take the name from ClassName(), so a window built as WinASub logs
 * "WinASub.DoShow" through inherited code.
 */
#pragma once
// Window classes for the UI tests: each records its hooks ("WinA.DoTop") into one shared log.

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

// A static inside an inline function is one object for the whole test program. Nothing here
// empties it, so entries of an earlier test stay until a test clears them.
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

class RecWindow : public Window {
    ENGINE_COMPONENT(RecWindow)

protected:
    void Note(const char* hook) { HookLog().push_back(std::string(ClassName()) + "." + hook); }
    void DoInit() override { Note("DoInit"); }
    void DoShow() override { Note("DoShow"); }
    void DoHide() override { Note("DoHide"); }
    void DoTop() override { Note("DoTop"); }
    void DoDestroy() override { Note("DoDestroy"); }
    void DoApplicationFocus() override { Note("DoApplicationFocus"); }
};

// The initialiser of the inline bool registers the class during static initialisation, once
// however many files include this header.
#define TEST_WINDOW(Name, Base)                              \
    class Name : public Base {                               \
        ENGINE_COMPONENT(Name)                               \
                                                             \
    public:                                                  \
        static Name* inst() { return Window::Inst<Name>(); } \
    };                                                       \
    inline const bool k##Name##Registered = engine::RegisterComponent<Name, Base>();

inline const bool kRecWindowRegistered = engine::RegisterComponent<RecWindow, Window>();
TEST_WINDOW(WinA, RecWindow)
TEST_WINDOW(WinB, RecWindow)
TEST_WINDOW(WinC, RecWindow)
TEST_WINDOW(WinD, RecWindow)
TEST_WINDOW(WinASub, WinA)
