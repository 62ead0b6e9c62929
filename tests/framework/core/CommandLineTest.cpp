#include "framework/core/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace Korvo::Automation {
namespace {

using Args = std::vector<std::string>;

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override { saved = Engine::Application::CommandLineArgs(); }
    void TearDown() override { Engine::Application::SetCommandLineArgs(saved); }

    // Sets the arguments that follow the program name.
    static void SetArgs(Args args) {
        args.insert(args.begin(), "zemlo");
        Engine::Application::SetCommandLineArgs(std::move(args));
    }

    // Runs GetArg<T> on value's behalf and reports what it returned and left in value.
    template <class T>
    static std::pair<bool, T> Convert(const std::string& text, T value) {
        SetArgs({"-v", text});
        const bool found = CommandLine::GetArg("-v", value);
        return {found, value};
    }

private:
    Args saved;
};

TEST_F(CommandLineTest, NamedValueIsTheArgumentAfterTheName) {
    SetArgs({"a", "-x", "5", "-y"});

    EXPECT_EQ(CommandLine::GetArg("-x"), "5");
    EXPECT_EQ(CommandLine::GetArg("-y"), std::nullopt);
    EXPECT_EQ(CommandLine::GetArgs("-x"), Args{"5"});
    EXPECT_TRUE(CommandLine::HasArg("5"));
    int value = 0;
    EXPECT_TRUE(CommandLine::GetArg("-x", value));
    EXPECT_EQ(value, 5);
}

struct LookupCase {
    const char* what;
    Args args;
    std::string name;
    std::optional<std::string> arg;
    std::optional<Args> values;
};

TEST_F(CommandLineTest, GetArgAndGetArgsFollowTheFirstOccurrenceUpToTheNextName) {
    const std::vector<LookupCase> cases = {
        {"absent name", {"a", "-x", "5"}, "-z", std::nullopt, std::nullopt},
        {"name last", {"a", "-x"}, "-x", std::nullopt, std::nullopt},
        {"name followed by a name", {"-x", "-y", "5"}, "-x", std::nullopt, std::nullopt},
        {"several values", {"-files", "a.txt", "b.txt", "-v", "c"}, "-files", "a.txt", Args{"a.txt", "b.txt"}},
        {"values to the end", {"-files", "a", "b"}, "-files", "a", Args{"a", "b"}},
        {"first occurrence wins", {"-x", "1", "-x", "2", "3"}, "-x", "1", Args{"1"}},
        {"first occurrence wins without a value", {"-x", "-x", "2"}, "-x", std::nullopt, std::nullopt},
        {"exact match only", {"-xy", "5", "-X", "6"}, "-x", std::nullopt, std::nullopt},
        {"name without a dash", {"mode", "quiz", "-v"}, "mode", "quiz", Args{"quiz"}},
        {"program name is not an argument", {"5"}, "zemlo", std::nullopt, std::nullopt},
        {"no arguments", {}, "-x", std::nullopt, std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SetArgs(c.args);
        EXPECT_EQ(CommandLine::GetArg(c.name), c.arg) << c.what;
        EXPECT_EQ(CommandLine::GetArgs(c.name), c.values) << c.what;
    }
}

TEST_F(CommandLineTest, HasArgMatchesWholeArgumentsAfterTheProgramName) {
    SetArgs({"a", "-x", "5", "-y"});
    for (const char* present : {"a", "-x", "5", "-y"}) {
        EXPECT_TRUE(CommandLine::HasArg(present)) << present;
    }
    for (const char* absent : {"zemlo", "x", "-", "-X", "", "-x 5"}) {
        EXPECT_FALSE(CommandLine::HasArg(absent)) << absent;
    }
}

TEST_F(CommandLineTest, NothingIsFoundWithoutEvenAProgramName) {
    Engine::Application::SetCommandLineArgs({});
    EXPECT_FALSE(CommandLine::HasArg(""));
    EXPECT_EQ(CommandLine::GetArg("-x"), std::nullopt);
    EXPECT_EQ(CommandLine::GetArgs("-x"), std::nullopt);
}

TEST_F(CommandLineTest, TypedValueConvertsTheWholeText) {
    EXPECT_EQ(Convert("42", 0), std::pair(true, 42));
    EXPECT_EQ(Convert("2.5", 0.0), std::pair(true, 2.5));
    EXPECT_EQ(Convert("1e3", 0.0f), std::pair(true, 1000.0f));
    EXPECT_EQ(Convert("TRUE", false), std::pair(true, true));
    EXPECT_EQ(Convert("False", true), std::pair(true, false));
    EXPECT_EQ(Convert("hello world", std::string("old")), std::pair(true, std::string("hello world")));
    EXPECT_EQ(Convert("", std::string("old")), std::pair(true, std::string()));
}

TEST_F(CommandLineTest, TypedValueThatDoesNotConvertLeavesTheTargetUnchanged) {
    EXPECT_EQ(Convert("5x", 7), std::pair(false, 7));
    EXPECT_EQ(Convert("abc", 7), std::pair(false, 7));
    EXPECT_EQ(Convert(" 5", 7), std::pair(false, 7));
    EXPECT_EQ(Convert("5.0", 7), std::pair(false, 7));
    EXPECT_EQ(Convert("", 7), std::pair(false, 7));
    EXPECT_EQ(Convert("99999999999", 7), std::pair(false, 7));
    EXPECT_EQ(Convert("300", std::uint8_t{7}), std::pair(false, std::uint8_t{7}));
    EXPECT_EQ(Convert("2.5.1", 1.5), std::pair(false, 1.5));
    EXPECT_EQ(Convert("1", false), std::pair(false, false));
    EXPECT_EQ(Convert("yes", true), std::pair(false, true));
    EXPECT_EQ(Convert("truex", false), std::pair(false, false));
}

TEST_F(CommandLineTest, TypedValueOfANameWithoutValueLeavesTheTargetUnchanged) {
    SetArgs({"-x", "-y", "3"});
    int value = 7;
    EXPECT_FALSE(CommandLine::GetArg("-x", value));
    EXPECT_FALSE(CommandLine::GetArg("-z", value));
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace Korvo::Automation
