#pragma once
// Every question and short notice of the app: pooled two-button boxes ("messageBox", from "UI/messageBox")
// and timed tips ("messageTip", from "UI/messageTip") on the UI root's "message" layer, above every window.
// Several can be open at once; while a box is open the back key does nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/entry/SingerObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MessageBoxManager : public SingerObject<MessageBoxManager> {
public:
    engine::Ref<engine::GameObject> parent;
    // The templates (loaded, not instantiated), each on its first use: start-up shows no box.
    engine::Ref<engine::GameObject> boxSource;
    engine::Ref<engine::GameObject> boxNoBtnSource;

    // Stores the layer.
    void Init(engine::GameObject* layer);
    // A box with an empty title; a missing caption becomes the localised yes (left) or no (right). Each
    // button runs its action when set, then closes the box. Nothing when no box can be made.
    void ShowMessageBox(const std::string& content, std::optional<std::string> leftTxt = std::nullopt,
                        std::function<void()> leftFunc = {}, std::optional<std::string> rightTxt = std::nullopt,
                        std::function<void()> rightFunc = {});
    // A tip for that many seconds.
    void ShowMessageTip(const std::string& content, float seconds);
    // An open box (an active MessageBox) under the layer; tips and pooled boxes do not count.
    bool isShowingMsgBox() const;

private:
    static engine::GameObject* Template(engine::Ref<engine::GameObject>& source, std::string_view path);
};
