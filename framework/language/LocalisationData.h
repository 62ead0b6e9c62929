#pragma once
// LocalisationData: the translation table: every text by key and language, the languages it may
// be shown in and how a language it lacks falls back to another. Read-only once made.
//
// Stored as a folder of built-in resources named after the table: <name>.json holds the
// settings (supportedLanguages and languageFiles by enumeration name,
// useSimilarDialectsAsPrimaryFallback, fallbackLanguage) and one UTF-8 text file per language
// holds its texts, one "Key = Text" per line, with "#" comments, blank lines and the escapes
// \n, \t and \\ in texts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/language/DictionaryOfLanguageAndString.h"
#include "framework/language/Language.h"
#include "framework/language/LanguageBitmask.h"

namespace Korvo::Language {

class LocalisationData {
public:
    static constexpr Language DefaultFallbackLanguage = Language::EnglishGB;

    class Translation {
    public:
        std::string key;
        // The text per language; absent for a translation that has no dictionary at all.
        std::optional<DictionaryOfLanguageAndString> strings;
    };

    // An empty table: no translation, no supported language.
    LocalisationData() = default;
    LocalisationData(std::vector<Translation> translations, LanguageBitmask supportedLanguages,
                     bool useSimilarDialectsAsPrimaryFallback, Language fallbackLanguage = DefaultFallbackLanguage);

    // The key index refers into the translations, so a table moves but is not copied.
    LocalisationData(const LocalisationData&) = delete;
    LocalisationData& operator=(const LocalisationData&) = delete;
    LocalisationData(LocalisationData&&) = default;
    LocalisationData& operator=(LocalisationData&&) = default;

    // Reads the table stored in the built-in resource folder `name`. Translations are listed in
    // the order their keys first appear in EnglishGB's file, then in the other files in the
    // order languageFiles lists them; within a file a repeated key keeps its first text. The
    // files are read and parsed on several threads. A missing or malformed file raises
    // Engine::Exception naming the file (and line) and the fault.
    static LocalisationData LoadFromResources(std::string_view name);

    const std::vector<Translation>& Translations() const { return translations; }
    // The raw set of supported languages.
    LanguageBitmask GetSupportedLanguages() const { return supportedLanguages; }
    bool UseSimilarDialectsAsPrimaryFallback() const { return useSimilarDialectsAsPrimaryFallback; }
    Language FallbackLanguage() const { return fallbackLanguage; }

    bool IsLanguageSupported(Language language) const { return HasLanguage(supportedLanguages, language); }

    // The first supported similar dialect of `language` when dialect fallback is on, else the
    // fallback language (returned even when it is unsupported itself).
    Language GetFallbackLanguage(Language language) const;

    // The text of the first translation with `key` in `language`; nullopt when that translation
    // has no text in `language` (there is no fallback to another language). Raises
    // Engine::ArgumentError for an empty key, None or an unsupported language, and
    // Engine::Exception when no translation has the key or the translation has no dictionary.
    std::optional<std::string> GetTranslationForKey(std::string_view key, Language language) const;

    // The same lookup without errors: the text, or null wherever GetTranslationForKey returns
    // nullopt or raises. Points into this table.
    const std::string* FindTranslationForKey(std::string_view key, Language language) const noexcept;

private:
    enum class LookupResult { Found, NoText, EmptyKey, NoLanguage, UnsupportedLanguage, NoTranslation, NoDictionary };
    LookupResult Lookup(std::string_view key, Language language, const std::string*& text) const noexcept;

    std::vector<Translation> translations;
    LanguageBitmask supportedLanguages = LanguageBitmask::None;
    bool useSimilarDialectsAsPrimaryFallback = false;
    Language fallbackLanguage = DefaultFallbackLanguage;
    // Key -> position of the first translation with that key; the views refer to the keys.
    std::unordered_map<std::string_view, std::size_t> index;
};

} // namespace Korvo::Language
