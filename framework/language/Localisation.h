#pragma once
// Localisation: the translation table of the built-in resource "LocalisationData", loaded on
// first use and kept for the life of the process, and the choice of the display language: an
// override chosen by the player, else the device's language, falling back to a similar dialect
// or the table's fallback language when the table does not support it. Main thread only.
//
// Without a table (disabled, or the resource failed to load) no language is supported and the
// display language is LocalisationData::DefaultFallbackLanguage.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceLocale.h"
#include "framework/language/CultureInfo.h"
#include "framework/language/Language.h"
#include "framework/language/LocalisationData.h"

namespace Korvo::Language {

class Localisation {
public:
    using LanguageDelegate = std::function<Language()>;

    // The name of the table among the built-in resources.
    static constexpr std::string_view ResourceName = "LocalisationData";

    // When false, no table is loaded and every language is reported as not supported.
    static inline bool IsEnabled = true;
    // When set, its result replaces the device language, whatever it is (None included).
    static inline LanguageDelegate GetOverridenCurrentSystemLanguage;

    // Loads the table once, when enabled. A failure is logged and leaves the table absent; it
    // is not retried.
    static void LoadTranslationsFromFile();

    // The display language, recomputed on every call: the override provider's language if one
    // is set; else the platform system's language module's device language (None without the system or
    // the module); replaced by its fallback when the table does not support it.
    static Language CurrentSystemLanguage();
    // The culture named by the last language code of CurrentSystemLanguage().
    static CultureInfo CurrentSystemCulture();

    // The text of `key` in `languageToForce` when that language is supported (pass None for
    // the current language), else in CurrentSystemLanguage(); nullopt when the key is missing,
    // its translation lacks the language, or the lookup fails in any other way. Never raises.
    static std::optional<std::string> GetLocalisedString(std::string_view key, Language languageToForce = Language::None);

    // Enabled, and `language` is a language (neither None, NumOfLanguages nor outside the enumeration).
    static bool IsLanguageValid(Language language);
    // Valid and in the table's supported languages.
    static bool IsLanguageSupported(Language language);
    // The supported languages in enumeration order.
    static std::vector<Language> GetSupportedLanguages();

    // The language's codes: its language code first, the name of its culture last. None,
    // NumOfLanguages and values outside the enumeration raise Engine::Exception.
    static std::span<const std::string_view> GetLanguageCodesForLanguage(Language language);
    static bool IsLanguageRightToLeftReadingOrder(Language language);
    // The languages not written in the Latin alphabet (Russian and Turkish included).
    static std::span<const Language> GetNonLatinLanguages();

    // The language of the device's locale.
    static Language GetLanguageFromDeviceLanguage();
    // The language for a device locale: by its language code, with the culture name deciding
    // between dialects; a language the table has no translations for is English (EnglishGB
    // unless the culture is "en-AU" or "en-US"), or Filipino for a culture containing "fil".
    static Language GetLanguageFromDeviceLanguage(const Engine::DeviceLocale& locale);

    // The ordinal of `num` in the current language ("1st", "1er", "第1"), or with
    // justReturnOrdinal its suffix or prefix alone. Numbers of 0 or less are written plainly.
    static std::string GetLocalisedOrdinal(int num, bool justReturnOrdinal = false);

    // Forgets the table and the override provider and re-enables the service, so that the
    // next query loads the table again. For test fixtures only: the game never reloads.
    static void ResetForTests();
};

} // namespace Korvo::Language
