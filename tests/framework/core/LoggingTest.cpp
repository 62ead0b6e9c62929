#include "framework/core/Logging.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Korvo {
namespace {

using Category = LoggingCategories::LoggingCategory;

struct FormatCase {
    Category category;
    std::string message;
    std::string expected;
};

TEST(LoggingFormat, CategorisedLineCarriesMessageColourAndCategoryText) {
    const std::vector<FormatCase> cases = {
        {LoggingCategories::KorvoUI, "X", "X <color=#666666>[KorvoUI]</color>"},
        {LoggingCategories::KorvoLoadingDetailed, "Bundle read", "Bundle read <color=#666666>[KorvoLoading]</color>"},
        {LoggingCategories::KorvoAudio, "", " <color=#666666>[KorvoAudio]</color>"},
        {Category{nullptr}, "X", "X <color=#666666>[]</color>"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Logging::FormatCategorised(c.category, c.message), c.expected) << c.message;
    }
}

TEST(LoggingCategoriesTest, ConvertToTheirTextOrEmptyWhenNull) {
    const std::string null = Category{nullptr};
    EXPECT_EQ(null, "");
    const std::string ui = LoggingCategories::KorvoUI;
    EXPECT_EQ(ui, "KorvoUI");
    EXPECT_EQ(std::string(LoggingCategories::KorvoLoadingDetailed), std::string(LoggingCategories::KorvoLoading));
}

TEST(LoggingCategoriesTest, EveryCategoryButDetailedLoadingHasItsOwnPrefixedName) {
    const std::vector<Category> categories = {
        LoggingCategories::KorvoLoading,      LoggingCategories::KorvoCamera,      LoggingCategories::KorvoUI,
        LoggingCategories::KorvoNetworking,   LoggingCategories::KorvoPlayer,      LoggingCategories::KorvoLeaderboards,
        LoggingCategories::KorvoAchievements, LoggingCategories::KorvoSystems,     LoggingCategories::KorvoGameStates,
        LoggingCategories::KorvoInput,        LoggingCategories::KorvoAudio,
    };
    std::set<std::string> names;
    for (const Category& category : categories) {
        const std::string name = category;
        EXPECT_TRUE(name.starts_with("Korvo") && name.size() > 5) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), categories.size());
}

#ifndef KORVO_DIAGNOSTICS

template <class L>
concept HasLogOperations = requires(std::string_view message) {
    L::Log(message);
    L::ToggleLogging();
};
static_assert(!HasLogOperations<Logging>, "the shipped build has no diagnostic log operations");

class LoggingShippedBuild : public testing::Test {
protected:
    void SetUp() override {
        previous = Engine::Log::SetSink([this](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { Engine::Log::SetSink(std::move(previous)); }

    std::vector<std::string> lines;
    Engine::Log::Sink previous;
};

TEST_F(LoggingShippedBuild, MacrosWriteNothingAndDoNotEvaluateTheirArguments) {
    int evaluated = 0;
    KORVO_LOG((++evaluated, "message"));
    KORVO_LOG(LoggingCategories::KorvoUI, (++evaluated, "message"));
    KORVO_LOG_WARNING((++evaluated, "message"));
    KORVO_LOG_WARNING(LoggingCategories::KorvoUI, (++evaluated, "message"));
    KORVO_LOG_ERROR((++evaluated, "message"));
    KORVO_LOG_ERROR(LoggingCategories::KorvoUI, (++evaluated, "message"));
    KORVO_LOG_EXCEPTION((++evaluated, std::make_exception_ptr(std::runtime_error("boom"))));

    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(lines.empty());
}

#endif

} // namespace
} // namespace Korvo
