#pragma once
// RenderTest: an engine test with a FrameRenderer drawing into a NullRenderer, and helpers that
// build UI and read back what the last frame drew.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "tests/engine/EngineTestFixture.h"

namespace Engine {
inline void PrintTo(Color32 c, std::ostream* out) {
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace Engine

namespace RenderTests {

// Places `rect` by the bottom-left corner `position` (parent space, parent's pivot at the
// centre) and its size, with centred anchors and a bottom-left pivot.
inline void Place(Engine::RectTransform& rect, Engine::Vector2 position, Engine::Vector2 size) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

inline Engine::RectTransform& RectOf(Engine::GameObject& object) {
    return static_cast<Engine::RectTransform&>(object.GetTransform());
}

class RenderTest : public EngineTests::EngineTest {
protected:
    Engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::GameObject& object = Engine::GameObject::CreateUI(name);
        object.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    // An untextured image of `color` filling `size` from `position` (see Place).
    Engine::Image& MakeImage(Engine::GameObject& parent, const std::string& name, Engine::Color32 color,
                             Engine::Vector2 position = {0, 0}, Engine::Vector2 size = {10, 10}) {
        Engine::GameObject& object = Engine::GameObject::CreateUI(name, parent.GetTransform());
        Place(RectOf(object), position, size);
        Engine::Image& image = object.AddComponent<Engine::Image>();
        image.SetColor(Engine::Color::FromColor32(color));
        return image;
    }

    // The colour of every triangle the last frame drew, in drawing order, with runs of the same
    // colour (the two triangles of a quad) counted once.
    std::vector<Engine::Color32> DrawnColors() const {
        std::vector<Engine::Color32> colors;
        for (const auto& batch : renderer.Batches()) {
            for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
                const Engine::Color32 c = batch.vertices[batch.indices[i]].color;
                if (colors.empty() || colors.back() != c) {
                    colors.push_back(c);
                }
            }
        }
        return colors;
    }

    std::size_t DrawnTriangles() const {
        std::size_t count = 0;
        for (const auto& batch : renderer.Batches()) {
            count += batch.indices.size() / 3;
        }
        return count;
    }

    Engine::NullRenderer renderer{{800, 600}};
    Engine::FrameRenderer frames{renderer};
};

inline constexpr Engine::Color32 Red{255, 0, 0, 255};
inline constexpr Engine::Color32 Green{0, 255, 0, 255};
inline constexpr Engine::Color32 Blue{0, 0, 255, 255};
inline constexpr Engine::Color32 Yellow{255, 255, 0, 255};
inline constexpr Engine::Color32 Cyan{0, 255, 255, 255};
inline constexpr Engine::Color32 Magenta{255, 0, 255, 255};
inline constexpr Engine::Color32 White{255, 255, 255, 255};

} // namespace RenderTests
