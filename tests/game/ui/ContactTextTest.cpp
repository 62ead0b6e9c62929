// The texts of the information screen: the e-mail addresses its buttons open, and the values it
// puts into its labels.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ui/MailtoLink.h"
#include "game/ui/TextPlaceholder.h"

namespace {

TEST(MailtoLinkTest, TheSubjectIsFormEncodedWithSpacesAsPercentTwenty) {
    struct Case {
        const char* subject;
        const char* expected;
    };
    const Case cases[] = {
        {"Zemlo support", "mailto:help@zemlo.example?subject=Zemlo%20support"},
        // A plus of the subject itself is encoded before the spaces' plus signs are rewritten.
        {"1+1 = 2", "mailto:help@zemlo.example?subject=1%2B1%20%3D%202"},
        {"a&b?c#d/e", "mailto:help@zemlo.example?subject=a%26b%3Fc%23d%2Fe"},
        {"keep-_.!*()", "mailto:help@zemlo.example?subject=keep-_.!*()"},
        // UTF-8 goes byte by byte.
        {"Zemlo サポート", "mailto:help@zemlo.example?subject=Zemlo%20%E3%82%B5%E3%83%9D%E3%83%BC%E3%83%88"},
        {"Поддержка", "mailto:help@zemlo.example?subject=%D0%9F%D0%BE%D0%B4%D0%B4%D0%B5%D1%80%D0%B6%D0%BA%D0%B0"},
        {"", "mailto:help@zemlo.example?subject="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zemlo::UI::MailtoLink("help@zemlo.example", c.subject), c.expected) << c.subject;
    }
}

TEST(TextPlaceholderTest, TheValueGoesInPlaceOfItsTokenReversedForRightToLeft) {
    struct Case {
        const char* text;
        bool rightToLeft;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Support: %s", false, "Support: help@zemlo.example"},
        // Right-to-left text is stored reversed: the token reads "s%" and the value goes in reversed.
        {"s% :معدلا", true, "elpmaxe.olmez@pleh :معدلا"},
        {"only the first %s, not %s", false, "only the first help@zemlo.example, not %s"},
        // No token: nothing to replace, which the caller reports.
        {"Support", false, std::nullopt},
        {"Support: %s", true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zemlo::UI::ReplaceTextPlaceholder(c.text, "%s", "help@zemlo.example", c.rightToLeft), c.expected) << c.text;
    }
}

} // namespace
