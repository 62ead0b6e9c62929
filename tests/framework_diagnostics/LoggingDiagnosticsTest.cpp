// The diagnostic build of the log facade: Logging.cpp compiled with KORVO_DIAGNOSTICS.

#include "framework/core/Logging.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Korvo {
namespace {

using Level = Engine::Log::Level;

struct Line {
    Level level;
    std::string text;

    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& line, std::ostream* out) {
    *out << static_cast<int>(line.level) << ": " << line.text;
}

class LoggingDiagnostics : public testing::Test {
protected:
    void SetUp() override {
        Logging::IsLoggingEnabled = true;
        previous = Engine::Log::SetSink([this](Level level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    void TearDown() override {
        Engine::Log::SetSink(std::move(previous));
        Logging::IsLoggingEnabled = true;
    }

    std::vector<Line> lines;
    Engine::Log::Sink previous;
};

struct WriteCase {
    const char* name;
    std::function<void()> write;
    Line expected;
};

class NamedObject : public Engine::Object {
public:
    using Object::Object;

protected:
    void DestroyNow() override {}
};

const std::string uiLine = "X <color=#666666>[KorvoUI]</color>";

std::vector<WriteCase> WriteCases() {
    return {
        {"Log", [] { KORVO_LOG("X"); }, {Level::Info, "X"}},
        {"LogWarning", [] { KORVO_LOG_WARNING("X"); }, {Level::Warning, "X"}},
        {"LogError", [] { KORVO_LOG_ERROR("X"); }, {Level::Error, "X"}},
        {"categorised Log", [] { KORVO_LOG(LoggingCategories::KorvoUI, "X"); }, {Level::Info, uiLine}},
        {"categorised LogWarning", [] { KORVO_LOG_WARNING(LoggingCategories::KorvoUI, "X"); }, {Level::Warning, uiLine}},
        {"categorised LogError", [] { KORVO_LOG_ERROR(LoggingCategories::KorvoUI, "X"); }, {Level::Error, uiLine}},
        {"LogException",
         [] { KORVO_LOG_EXCEPTION(std::make_exception_ptr(std::runtime_error("boom"))); },
         {Level::Error, "Unhandled exception in Korvo: boom"}},
    };
}

TEST_F(LoggingDiagnostics, EachCallWritesOneLineAtItsLevel) {
    for (const WriteCase& c : WriteCases()) {
        lines.clear();
        c.write();
        EXPECT_EQ(lines, std::vector<Line>{c.expected}) << c.name;
    }
}

TEST_F(LoggingDiagnostics, ContextObjectIsNamedAfterTheMessage) {
    const NamedObject globe("Globe");
    KORVO_LOG("X", &globe);
    KORVO_LOG_ERROR(LoggingCategories::KorvoUI, "X", &globe);
    KORVO_LOG_EXCEPTION(std::make_exception_ptr(std::runtime_error("boom")), &globe);
    EXPECT_EQ(lines, (std::vector<Line>{
                         {Level::Info, "X (context: Globe)"},
                         {Level::Error, uiLine + " (context: Globe)"},
                         {Level::Error, "Unhandled exception in Globe: boom"},
                     }));
}

TEST_F(LoggingDiagnostics, ToggledOffWritesNothingUntilToggledBackOn) {
    Logging::ToggleLogging();
    ASSERT_FALSE(Logging::IsLoggingEnabled);
    for (const WriteCase& c : WriteCases()) {
        c.write();
    }
    EXPECT_TRUE(lines.empty());

    Logging::ToggleLogging();
    KORVO_LOG_WARNING(LoggingCategories::KorvoUI, "X");
    EXPECT_EQ(lines, (std::vector<Line>{{Level::Warning, uiLine}}));
}

} // namespace
} // namespace Korvo
