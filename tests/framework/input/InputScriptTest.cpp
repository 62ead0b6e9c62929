#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/input/InputScript.h"

namespace {

using Korvo::Input::InputScript;
using Action = InputScript::Action;

TEST(InputScriptTest, ReadsEveryStepWithItsLineAndSkipsCommentsAndBlankLines) {
    const InputScript script = InputScript::Parse("# the title\n"
                                                  "wait 30\n"
                                                  "\n"
                                                  "  tap StartButton   # then the age\r\n"
                                                  "key return\n"
                                                  "pad buttonSouth\n"
                                                  "screenshot shots/the title.png\n"
                                                  "quit",
                                                  "walk.txt");
    const std::vector<InputScript::Step>& steps = script.Steps();
    ASSERT_EQ(steps.size(), 6u);
    const Action actions[] = {Action::Wait, Action::Tap, Action::Key, Action::Pad, Action::Screenshot, Action::Quit};
    const char* arguments[] = {"30", "StartButton", "return", "buttonSouth", "shots/the title.png", ""};
    const int lines[] = {2, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].action, actions[i]) << i;
        EXPECT_EQ(steps[i].argument, arguments[i]) << i;
        EXPECT_EQ(steps[i].line, lines[i]) << i;
    }
    EXPECT_EQ(steps[0].frames, 30);
    EXPECT_EQ(script.SourceName(), "walk.txt");
}

TEST(InputScriptTest, AFaultNamesTheSourceAndTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 10\njump 3", "s.txt:2: unknown step 'jump'"},
        {"wait 0", "s.txt:1: 'wait' takes a number of frames from 1 to 1000000, not '0'"},
        {"wait 2000000", "not '2000000'"},
        {"wait 5x", "not '5x'"},
        {"wait", "not ''"},
        {"\n\ntap", "s.txt:3: 'tap' needs a name"},
        {"screenshot", "'screenshot' needs a file name"},
        {"key left shift", "'key' takes one name, not 'left shift'"},
        {"quit now", "'quit' takes nothing, not 'now'"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s.txt");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Engine::ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}

TEST(InputScriptTest, AFileThatCannotBeReadIsAnArgumentError) {
    EXPECT_THROW(InputScript::Load("/nonexistent/zemlo/script.txt"), Engine::ArgumentError);
}

} // namespace
