#pragma once
// What the letter card and the word card share: a scale tween played forwards to show the card (its end
// raises OnShowTwEnd) and backwards to hide it (its end hides the object and raises OnHide), and one gate
// per card that lets a button press through only 500 ms after the last one it let through, close buttons
// included.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "games/english/common/ClickGate.h"

namespace engine {
class Text;
}
class AutoIconSizeComponentOG;
class ZinClickComponentOG;
class ZinTweenBase;

class EnglishCard : public engine::Component {
    ENGINE_COMPONENT(EnglishCard)

public:
    static constexpr int soundCd = 500;

    std::function<void()> OnShowTwEnd;
    std::function<void()> OnHide;
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::Text> txtWord;
    engine::Ref<ZinTweenBase> tw;
    bool isHiding = false;

    // Only while shown and not already hiding.
    void Hide();
    // Monotonic milliseconds of the last press let through.
    std::int64_t prevClick() const { return gate_.prevClick(); }

    void Awake() override;

protected:
    // Wires the card's buttons through Gated.
    virtual void WireButtons() = 0;
    // A missing button is skipped.
    void Gated(ZinClickComponentOG* button, std::function<void()> action);
    // The start of a show: no data hides the card and answers false; otherwise the card shows, not hiding.
    bool Reveal(bool hasData);
    void PlayShowTween();
    // Plays a clip, even with the effects switched off.
    static void Say(const std::string& path);

private:
    ClickGate gate_{soundCd};
};
