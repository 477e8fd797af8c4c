// The meshes graphics build and what mesh effects see of them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/gui/BaseMeshEffect.h"
#include "engine/gui/Outline.h"
#include "engine/gui/Shadow.h"
#include "engine/gui/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

std::vector<Vector2> Positions(const VertexHelper& vh) {
    std::vector<Vector2> out;
    for (const auto& v : vh.vertices()) out.push_back({v.position.x, v.position.y});
    return out;
}

// Twists every vertex about the graphic's centre (a bend a text effect could do); counts its calls.
class Twist : public BaseMeshEffect {
    ENGINE_COMPONENT(Twist)
public:
    int calls = 0;
    std::vector<Vector3> seen;
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        seen.clear();
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            seen.push_back(v.position);
            v.position = {v.position.x + v.position.y * 0.3f, v.position.y, 0};
            vh.SetUIVertex(v, i);
        }
    }
};

class Mesh : public ::testing::Test {
protected:
    Mesh() {
        canvas = MakeCanvas();
        texture = Texture::Create(100, 100);
        texture->Fill({255, 255, 255, 255});
        texture->Apply();
        sprite = Sprite::Create(texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 100, {10, 20, 30, 40});
    }
    Image* Make(Rect r) {
        Image* image = MakeImage("image", canvas->transform(), r);
        image->SetSprite(sprite);
        return image;
    }
    testing::Harness h;
    Canvas* canvas = nullptr;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
};

TEST_F(Mesh, SimpleQuadIsBottomLeftTopLeftTopRightBottomRight) {
    Image* image = Make({0, 0, 200, 100});  // pivot at its bottom-left corner: rect (0, 0, 200, 100)
    const VertexHelper& vh = image->GetMesh();
    EXPECT_EQ(Positions(vh), (std::vector<Vector2>{{0, 0}, {0, 100}, {200, 100}, {200, 0}}));
    EXPECT_EQ(vh.indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(vh.vertices()[1].uv0, Vector2(0, 1));
    // Colours are kept as given and clamped in the mesh.
    image->SetColor(Color(2.0f, 0.5f, -1.0f, 1.0f));
    EXPECT_EQ(image->color(), Color(2.0f, 0.5f, -1.0f, 1.0f));
    EXPECT_EQ(image->GetMesh().vertices()[0].color, (Color32{255, 128, 0, 255}));
}

TEST_F(Mesh, SlicedKeepsBordersAndShrinksThemInSmallRects) {
    Image* image = Make({0, 0, 300, 200});
    image->SetType(Image::Type::Sliced);
    const auto& vh = image->GetMesh();
    EXPECT_EQ(vh.currentVertCount(), 36);  // nine quads
    // Column edges at the left and right borders, row edges at the bottom and top ones.
    std::set<float> xs, ys;
    for (const auto& v : vh.vertices()) xs.insert(v.position.x), ys.insert(v.position.y);
    EXPECT_EQ(xs, (std::set<float>{0, 10, 270, 300}));
    EXPECT_EQ(ys, (std::set<float>{0, 20, 160, 200}));
    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh().currentVertCount(), 32);
    // A rectangle narrower than both side borders shrinks them in proportion.
    image->SetFillCenter(true);
    image->rectTransform()->SetSizeDelta({20, 30});
    xs.clear();
    for (const auto& v : image->GetMesh().vertices()) xs.insert(v.position.x);
    EXPECT_EQ(xs, (std::set<float>{0, 5, 20}));
}

// Filled images at 0, 0.5 and 1 for each method: the covered area as a fraction of the rectangle.
TEST_F(Mesh, FilledGeometryForEachMethod) {
    Image* image = Make({0, 0, 200, 100});
    image->SetType(Image::Type::Filled);
    auto area = [&] {
        double a = 0;
        const auto& vh = image->GetMesh();
        const auto& v = vh.vertices();
        const auto& idx = vh.indices();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vector2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
            a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
        return a / (200.0 * 100.0);
    };
    struct Case {
        Image::FillMethod method;
        int origin;
        int quadsAtFull;
    };
    const Case cases[] = {{Image::FillMethod::Horizontal, 0, 1}, {Image::FillMethod::Vertical, 0, 1},
                          {Image::FillMethod::Radial90, 0, 1},   {Image::FillMethod::Radial180, 0, 2},
                          {Image::FillMethod::Radial360, 0, 4}};
    for (const auto& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(0.0f);
        EXPECT_EQ(image->GetMesh().currentVertCount(), 0) << int(c.method);
        image->SetFillAmount(1.0f);
        EXPECT_EQ(image->GetMesh().currentVertCount(), 4 * c.quadsAtFull) << int(c.method);
        EXPECT_NEAR(area(), 1.0, 1e-4) << int(c.method);
        image->SetFillAmount(0.5f);
        EXPECT_NEAR(area(), 0.5, 1e-4) << int(c.method);
    }
    // Horizontal from the left covers the left half; from the right, the right half.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    EXPECT_EQ(Positions(image->GetMesh()), (std::vector<Vector2>{{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
    image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    EXPECT_EQ(Positions(image->GetMesh())[0], Vector2(100, 0));
    EXPECT_EQ(image->GetMesh().vertices()[0].uv0, Vector2(0.5f, 0));
    // Radial 360 from the bottom, clockwise, at a quarter: the bottom-left quarter.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    auto quarter = Positions(image->GetMesh());
    EXPECT_EQ(quarter, (std::vector<Vector2>{{100, 50}, {100, 0}, {0, 0}, {0, 50}}));
    image->SetFillClockwise(false);
    EXPECT_EQ(Positions(image->GetMesh())[2], Vector2(200, 0));
    // An eighth of a turn ends on the corner.
    image->SetFillClockwise(true);
    image->SetFillAmount(0.125f);
    EXPECT_EQ(Positions(image->GetMesh())[2], Vector2(0, 0));
}

TEST_F(Mesh, TextIsOneQuadPerPieceInReadingOrder) {
    auto* rt = MakeRect("label", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1000, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Hi you");
    const auto& vh = text->GetMesh();
    ASSERT_EQ(vh.currentVertCount(), 5 * 4);  // the space draws nothing
    for (int q = 0; q < 5; ++q) {
        const auto& v = vh.vertices();
        EXPECT_EQ(v[q * 4].position.x, v[q * 4 + 1].position.x);  // bottom-left under top-left
        EXPECT_LT(v[q * 4].position.y, v[q * 4 + 1].position.y);
        EXPECT_LT(v[q * 4 + 1].position.x, v[q * 4 + 2].position.x);  // top-right right of top-left
        if (q > 0) {
            EXPECT_GT(v[q * 4].position.x, v[(q - 1) * 4].position.x);
        }
    }
}

TEST_F(Mesh, EffectsRunOnEveryRebuildInOrder) {
    Image* image = Make({0, 0, 100, 100});
    auto* shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({5, -5});
    const auto& vh = image->GetMesh();
    // The shadow is a shifted copy drawn first, in the effect's colour; the original follows.
    ASSERT_EQ(vh.currentVertCount(), 12);
    EXPECT_EQ(vh.vertices()[0].position, Vector3(5, -5, 0));
    EXPECT_EQ(vh.vertices()[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(vh.vertices()[6].position, Vector3(0, 0, 0));
    EXPECT_EQ(vh.vertices()[6].color, (Color32{255, 255, 255, 255}));
    // Outline: four copies, then the original.
    Destroy(shadow);
    h.Step();
    image->gameObject()->AddComponent<Outline>();
    EXPECT_EQ(image->GetMesh().currentVertCount(), 30);
    EXPECT_EQ(image->GetMesh().vertices()[24].position, Vector3(0, 0, 0));

    // A custom effect added after sees the outline's output, and runs again on each rebuild only.
    auto* twist = image->gameObject()->AddComponent<Twist>();
    image->GetMesh();
    EXPECT_EQ(twist->calls, 1);
    EXPECT_EQ(twist->seen.size(), 30u);
    image->GetMesh();
    EXPECT_EQ(twist->calls, 1);  // nothing changed
    image->SetColor(Color::red());
    image->GetMesh();
    EXPECT_EQ(twist->calls, 2);
    twist->SetEnabled(false);
    EXPECT_EQ(image->GetMesh().vertices()[24].position, Vector3(0, 0, 0));
}

TEST_F(Mesh, BentMeshesDrawThroughGeometry) {
    testing::UiDriver ui(h);
    Image* image = Make({100, 100, 200, 200});
    image->SetSprite(nullptr);
    image->SetColor(Color::red());
    h.Step();
    auto* display = h.engine().GetModule<DisplayModule>();
    ASSERT_TRUE(display);
    display->renderer()->ResetStats();
    display->DrawFrame();
    EXPECT_EQ(display->renderer()->stats().geometryBatches, 0);
    image->gameObject()->AddComponent<Twist>();
    h.Step();
    display->renderer()->ResetStats();
    display->DrawFrame();
    EXPECT_EQ(display->renderer()->stats().geometryBatches, 1);
    // The twist shears the square to the right at its top: (290, 290) is red, (110, 290) is not.
    auto px = display->display()->ReadPixels(280, 290, 1, 1)[0];
    EXPECT_EQ(px, (Color32{255, 0, 0, 255}));
    EXPECT_NE(display->display()->ReadPixels(110, 290, 1, 1)[0], (Color32{255, 0, 0, 255}));
    ui.Screenshot(testing::ScreenshotDir() / "twisted.png");
}

}  // namespace
}  // namespace engine
