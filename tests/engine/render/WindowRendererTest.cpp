#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/render/WindowRenderer.h"

namespace {

using Engine::WindowRenderer;

TEST(WindowRenderer, TheCommandLineThenTheEnvironmentThenTheMachineDecide) {
    struct Case {
        std::optional<WindowRenderer> forced;
        const char* environment;
        bool gpu;
        WindowRenderer expected;
    };
    const Case cases[] = {
        {std::nullopt, nullptr, false, WindowRenderer::Software},
        {std::nullopt, nullptr, true, WindowRenderer::Accelerated},
        {std::nullopt, "", false, WindowRenderer::Software},
        {std::nullopt, "auto", true, WindowRenderer::Accelerated},
        {std::nullopt, "accelerated", false, WindowRenderer::Accelerated},
        {std::nullopt, "software", true, WindowRenderer::Software},
        {WindowRenderer::Software, "accelerated", true, WindowRenderer::Software},
        {WindowRenderer::Accelerated, "software", false, WindowRenderer::Accelerated},
        {WindowRenderer::Accelerated, "nonsense", false, WindowRenderer::Accelerated},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::ChooseWindowRenderer(c.forced, c.environment, c.gpu), c.expected)
            << (c.environment ? c.environment : "(unset)") << " gpu=" << c.gpu;
    }
}

TEST(WindowRenderer, AnUnknownNameIsRefused) {
    EXPECT_EQ(Engine::ParseWindowRenderer("software"), WindowRenderer::Software);
    EXPECT_EQ(Engine::ParseWindowRenderer("accelerated"), WindowRenderer::Accelerated);
    EXPECT_EQ(Engine::ParseWindowRenderer("Software"), std::nullopt);
    EXPECT_EQ(Engine::ParseWindowRenderer("gl"), std::nullopt);
    try {
        Engine::ChooseWindowRenderer(std::nullopt, "opengl", true);
        ADD_FAILURE() << "an unknown ZEMLO_RENDERER was taken";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("ZEMLO_RENDERER takes accelerated, software or auto, not 'opengl'"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
