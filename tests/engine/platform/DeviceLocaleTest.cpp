#include "engine/platform/DeviceLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Script = DeviceLocale::HanScript;

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    DeviceLocale expected;
};

TEST(DeviceLocaleTest, FromEnvironmentParsesTheDecidingVariable) {
    const std::vector<LocaleCase> cases = {
        {"fr_CA.UTF-8", "", "", {"fr", "fr-CA", Script::None}},
        {"", "", "zh_TW", {"zh", "zh-TW", Script::Traditional}},
        {"", "", "zh_HK.UTF-8", {"zh", "zh-HK", Script::Traditional}},
        {"", "", "zh_MO", {"zh", "zh-MO", Script::Traditional}},
        {"", "", "zh_CN.GB18030", {"zh", "zh-CN", Script::Simplified}},
        {"", "", "zh_SG", {"zh", "zh-SG", Script::Simplified}},
        {"", "", "zh", {"zh", "zh", Script::Simplified}},
        {"de_DE@euro", "", "", {"de", "de-DE", Script::None}},
        {"sr_RS.UTF-8@latin", "", "", {"sr", "sr-RS", Script::None}},
        {"zh_TW.UTF-8@radical", "", "", {"zh", "zh-TW", Script::Traditional}},
        {"es_419.UTF-8", "", "", {"es", "es-419", Script::None}},
        {"fil_PH.UTF-8", "", "", {"fil", "fil-PH", Script::None}},
        {"EN_us", "", "", {"en", "en-US", Script::None}},
        {"en-AU", "", "", {"en", "en-AU", Script::None}},
        {"pt", "", "", {"pt", "pt", Script::None}},
        // A territory that is not one is left out.
        {"en_Latn", "", "", {"en", "en", Script::None}},
        // The first non-empty variable decides, even when it names no language.
        {"", "ja_JP.UTF-8", "en_US.UTF-8", {"ja", "ja-JP", Script::None}},
        {"ko_KR", "ja_JP", "en_US", {"ko", "ko-KR", Script::None}},
        {"C", "", "de_DE.UTF-8", {}},
        {"", "POSIX", "de_DE.UTF-8", {}},
        {"C.UTF-8", "", "", {}},
        {"", "", "", {}},
        {"english", "", "", {}},
        {"@euro", "", "", {}},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(DeviceLocale::FromEnvironment(c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

TEST(DeviceLocaleTest, CurrentReadsTheProcessEnvironment) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "pt_BR.UTF-8", 1);

    const DeviceLocale current = DeviceLocale::Current();

    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
    EXPECT_EQ(current, (DeviceLocale{"pt", "pt-BR", Script::None}));
}

} // namespace
} // namespace Engine
