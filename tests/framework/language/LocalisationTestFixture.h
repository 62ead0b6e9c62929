#pragma once
// A fresh localisation service per test over a content root in a new temporary folder, into
// which tests write small translation tables; without a platform system and override provider
// unless a test adds them. Errors the engine logs are collected.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/platform/PlatformSystem.h"
#include "tests/support/TemporaryDirectory.h"

namespace LocalisationTests {

// A table to write: languages by enumeration name, each language's file text by language.
struct FixtureTable {
    std::vector<std::string> supported = {};
    bool useSimilarDialects = true;
    std::string fallback = "EnglishGB";
    std::vector<std::pair<std::string, std::string>> files = {}; // language name -> file text
};

// The 21 languages' enumeration names in enumeration order.
inline const std::vector<std::string> AllLanguageNames = {
    "EnglishGB",    "EnglishUS",         "EnglishAU",          "FrenchFR", "FrenchCA", "Italian", "German",
    "SpanishSP",    "SpanishLatin",      "PortugueseBR",       "PortuguesePT", "Japanese", "ChineseSimplified",
    "ChineseTraditional", "Korean",      "Arabic",             "Russian",  "Turkish",  "Dutch",   "Hindi",
    "Filipino",
};

class LocalisationFixture : public ::testing::Test {
protected:
    LocalisationFixture() {
        previousRoot = Engine::Application::ContentRoot();
        Engine::Application::SetContentRoot(root);
        previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                errors.emplace_back(line);
            }
        });
        Korvo::Language::Localisation::ResetForTests();
        Korvo::Systems::ResetForTests();
    }

    ~LocalisationFixture() override {
        Korvo::Language::Localisation::ResetForTests();
        Korvo::Systems::ResetForTests();
        Engine::Log::SetSink(std::move(previousSink));
        Engine::Application::SetContentRoot(previousRoot);
    }

    // Writes `text` to Resources/LocalisationData/`name` under the content root.
    void WriteTableFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path folder = root / "Resources" / "LocalisationData";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    // Writes the settings and one file "<language>.txt" per language of the table.
    void WriteTable(const FixtureTable& table) const {
        std::string settings = "{\"supportedLanguages\": [";
        for (std::size_t i = 0; i < table.supported.size(); ++i) {
            settings += (i > 0 ? ", \"" : "\"") + table.supported[i] + "\"";
        }
        settings += "], \"useSimilarDialectsAsPrimaryFallback\": ";
        settings += table.useSimilarDialects ? "true" : "false";
        settings += ", \"fallbackLanguage\": \"" + table.fallback + "\", \"languageFiles\": {";
        for (std::size_t i = 0; i < table.files.size(); ++i) {
            const std::string& language = table.files[i].first;
            settings += (i > 0 ? ", \"" : "\"") + language + "\": \"" + language + ".txt\"";
            WriteTableFile(language + ".txt", table.files[i].second);
        }
        settings += "}}";
        WriteTableFile("LocalisationData.json", settings);
    }

    // A table supporting every language, with no texts.
    void WriteTableOfAllLanguages() const { WriteTable({.supported = AllLanguageNames}); }

    // The display language is `language` from now on.
    static void OverrideLanguage(Korvo::Language::Language language) {
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language] { return language; };
    }

private:
    TemporaryDirectory directory{"zemlo-l10n"}; // first: made before the members below and removed after them
    std::filesystem::path previousRoot;
    Engine::Log::Sink previousSink;

protected:
    // The content root, a temporary folder.
    const std::filesystem::path root = directory.Path();
    std::vector<std::string> errors;
};

// Sets the locale variables for the life of the object, restoring them after.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        for (const auto& [name, value] : {std::pair{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}}) {
            const char* previous = std::getenv(name);
            saved.emplace_back(name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
            Set(name, value);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved) {
            Set(name.c_str(), value ? value->c_str() : nullptr);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

} // namespace LocalisationTests
