#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "tests/engine/EngineTestFixture.h"

namespace EngineTests {
namespace {

using Engine::FillMethod;
using Engine::Image;
using Engine::Rect;

// The area the mesh's triangles cover.
float MeshArea(const Engine::GraphicMesh& mesh) {
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Engine::Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class ImageFillTest : public EngineTest {
protected:
    Image& image = Engine::GameObject::CreateUI("Bar").AddComponent<Image>();
    const Rect rect{-100, -10, 200, 20};
};

TEST_F(ImageFillTest, ALinearFillCoversItsFractionFromTheOriginEdge) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, 0, 0.25f, {-100, -10, 50, 20}},
        {FillMethod::Horizontal, 1, 0.25f, {50, -10, 50, 20}},
        {FillMethod::Vertical, 0, 0.5f, {-100, -10, 200, 10}},
        {FillMethod::Vertical, 1, 0.5f, {-100, 0, 200, 10}},
        {FillMethod::Horizontal, 0, 1.0f, {-100, -10, 200, 20}},
        {FillMethod::Horizontal, 0, 1.5f, {-100, -10, 200, 20}}, // clamped
    };
    image.SetType(Engine::ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + static_cast<int>(c.amount * 4));
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const Engine::GraphicMesh& mesh = image.MeshFor(rect);
        ASSERT_EQ(mesh.Vertices().size(), 4u);
        EXPECT_EQ(mesh.Vertices()[0].position, c.expected.Min());
        EXPECT_EQ(mesh.Vertices()[2].position, c.expected.Max());
    }
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(image.MeshFor(rect).Vertices().empty());
}

TEST_F(ImageFillTest, ARadialFillSweepsItsShareOfTheRectFromItsOrigin) {
    image.SetType(Engine::ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    const Rect square{-50, -50, 100, 100};
    for (const float amount : {0.1f, 0.125f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(amount);
        image.SetFillAmount(amount);
        // Equal angles do not cut equal areas of a square except at each eighth: check those.
        const float area = MeshArea(image.MeshFor(square));
        if (std::fmod(amount * 8, 1.0f) == 0) {
            EXPECT_NEAR(area, 10000 * amount, 1e-2f);
        }
        EXPECT_LE(area, 10000 * 1.0001f);
    }
    // From the top, clockwise: a quarter covers the top-right quadrant only.
    image.SetFillOrigin(2);
    image.SetFillAmount(0.25f);
    for (const Engine::UIVertex& v : image.MeshFor(square).Vertices()) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
    }
    image.SetFillClockwise(false); // counter-clockwise: the top-left one
    for (const Engine::UIVertex& v : image.MeshFor(square).Vertices()) {
        EXPECT_LE(v.position.x, 1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
    }
}

} // namespace
} // namespace EngineTests
