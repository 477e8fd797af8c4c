/*
 * Takes a box or a tip from the pool, puts it last under the message layer and lets it show
 * itself. When the pool or the expected component cannot be had, the request ends there and no
 * action runs. Boxes and tips share one parent, because a tip looks for open boxes among its
 * siblings.
 */
#include "ui/message/MessageBoxManager.h"

#include "core/assets/AssetsManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "ui/message/MessageBox.h"
#include "ui/message/MessageTip.h"

using engine::GameObject;

namespace {

GameObject* Take(GameObject* source, std::string_view key, const engine::Ref<GameObject>& parent) {
    GameObjectPoolManager* pool = GameObjectPoolManager::inst();
    if (!pool) return nullptr;
    engine::Transform* under = parent ? parent->transform() : nullptr;
    GameObject* go = pool->GetGameObjectFromPool(source, key, under);
    // The newest on top of those already open.
    if (go) go->transform()->SetAsLastSibling();
    return go;
}

}  // namespace

void MessageBoxManager::Init(GameObject* layer) { parent = layer; }

GameObject* MessageBoxManager::Template(engine::Ref<GameObject>& source, std::string_view path) {
    // An empty reference is the sign to load, so a load that gave nothing is tried again at the
    // next request.
    if (!source) source = AssetsManager::inst().Load<GameObject>(path, false);
    return source.Get();
}

void MessageBoxManager::ShowMessageBox(const std::string& content, std::optional<std::string> leftTxt,
                                       std::function<void()> leftFunc, std::optional<std::string> rightTxt,
                                       std::function<void()> rightFunc) {
    GameObject* go = Take(Template(boxSource, "UI/messageBox"), "messageBox", parent);
    MessageBox* box = go ? go->GetComponent<MessageBox>() : nullptr;
    if (!box) return;
    box->Show("", content, std::move(leftFunc), std::move(rightFunc), std::move(leftTxt), std::move(rightTxt));
}

void MessageBoxManager::ShowMessageTip(const std::string& content, float seconds) {
    GameObject* go = Take(Template(boxNoBtnSource, "UI/messageTip"), "messageTip", parent);
    MessageTip* tip = go ? go->GetComponent<MessageTip>() : nullptr;
    if (!tip) return;
    tip->ShowMessageTip(content, seconds);
}

bool MessageBoxManager::isShowingMsgBox() const {
    GameObject* layer = parent.Get();
    if (!layer) return false;
    // The false leaves out inactive boxes; one still playing its closing animation is active and
    // counts.
    return !layer->GetComponentsInChildren<MessageBox>(false).empty();
}
