#pragma once
// Runs one connect-the-dots model: pooled numbered dots, a line from each reached dot to the next one
// tapped in order, and the finished picture fading in after the last.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "games/puzzle/dots/LinkPoints.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class LinkPoint;

class LinkPointGame : public engine::Component {
    ENGINE_COMPONENT(LinkPointGame)

public:
    static constexpr const char* kPointPool = "LinkPoint";
    static constexpr const char* kLinePool = "LinkLine";

    std::function<void(int)> PlayNumSe;
    std::function<void()> OnToNext;
    std::function<void(std::function<void()>)> OnShowEndUI;
    static inline engine::Ref<LinkPointGame> inst;
    std::vector<engine::Ref<LinkPoint>> points;
    engine::Ref<LinkPoint> source;
    engine::Ref<engine::Transform> pointParent;
    engine::Ref<engine::GameObject> lineSource;
    engine::Ref<engine::Transform> lineParent;
    float LineWidth = 15;
    engine::Ref<LinkPoint> curPoint;
    int showImgSecond = 3;
    float showImgAlphaSecond = 1;
    engine::Ref<engine::Image> Img;
    const LinkPoints* lps = nullptr;
    engine::Ref<engine::GameObject> curTarget;
    engine::Ref<engine::Text> curNum;
    engine::Ref<engine::GameObject> curLine;
    int curId = 0;
    // The lines laid so far, for tests and the finished look.
    int lineCount = 0;

    void StartGame(int id);
    // A dot has been reached and it was the last one.
    bool isEnd() const;
    // The next dot: the first when none was reached, none after the last.
    LinkPoint* GetNextPoint() const;
    bool CanLink(const LinkPoint* point) const;
    void Link(LinkPoint* point);

    void Awake() override;
    void OnDestroy() override;

private:
    void MarkNext();
};
