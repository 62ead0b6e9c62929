#include "framework/language/Localisation.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "framework/core/Systems.h"
#include "framework/language/LanguageNames.h"
#include "framework/platform/PlatformLanguage.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo::Language {

namespace {

struct State {
    std::optional<LocalisationData> table;
    bool loadAttempted = false;
};

State& Service() {
    static State state;
    return state;
}

// The loaded table while the service is enabled, else null.
const LocalisationData* Table() {
    State& state = Service();
    return Localisation::IsEnabled && state.table ? &*state.table : nullptr;
}

std::string EnglishOrdinalSuffix(int num) {
    const int lastTwo = num % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return "th";
    }
    switch (num % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string RussianOrdinalSuffix(int num) {
    const int digit = num < 10 ? num : num % 10;
    if (digit == 3) {
        return "ий";
    }
    const bool takesOi = num < 10 ? (digit == 2 || digit == 6 || digit == 7 || digit == 8) : digit == 2;
    return takesOi ? "ой" : "ый";
}

} // namespace

void Localisation::LoadTranslationsFromFile() {
    State& state = Service();
    if (!IsEnabled || state.loadAttempted) {
        return;
    }
    state.loadAttempted = true;
    try {
        state.table = LocalisationData::LoadFromResources(ResourceName);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Could not load the translation table: ") + error.what());
    }
}

Language Localisation::CurrentSystemLanguage() {
    LoadTranslationsFromFile();
    Language language = Language::None;
    if (GetOverridenCurrentSystemLanguage) {
        language = GetOverridenCurrentSystemLanguage();
    } else if (const PlatformSystem* platform = Systems::Get<PlatformSystem>(); platform != nullptr && platform->platformLanguage) {
        language = platform->platformLanguage->CurrentSystemLanguage();
    }
    if (IsLanguageSupported(language)) {
        return language;
    }
    const LocalisationData* table = Table();
    return table != nullptr ? table->GetFallbackLanguage(language) : LocalisationData::DefaultFallbackLanguage;
}

CultureInfo Localisation::CurrentSystemCulture() {
    const std::string name(GetLanguageCodesForLanguage(CurrentSystemLanguage()).back());
    std::string icuLocaleId = name;
    std::ranges::replace(icuLocaleId, '-', '_');
    return CultureInfo{name, std::move(icuLocaleId)};
}

std::optional<std::string> Localisation::GetLocalisedString(std::string_view key, Language languageToForce) {
    try {
        LoadTranslationsFromFile();
        const Language current = CurrentSystemLanguage();
        const Language language = IsLanguageSupported(languageToForce) ? languageToForce : current;
        const LocalisationData* table = Table();
        const std::string* text = table != nullptr ? table->FindTranslationForKey(key, language) : nullptr;
        if (text == nullptr) {
            return std::nullopt;
        }
        return *text;
    } catch (...) {
        return std::nullopt;
    }
}

bool Localisation::IsLanguageValid(Language language) {
    return IsEnabled && ToLanguageBitmask(language) != LanguageBitmask::None;
}

bool Localisation::IsLanguageSupported(Language language) {
    LoadTranslationsFromFile();
    const LocalisationData* table = Table();
    return IsLanguageValid(language) && table != nullptr && table->IsLanguageSupported(language);
}

std::vector<Language> Localisation::GetSupportedLanguages() {
    std::vector<Language> languages;
    for (auto value = static_cast<std::int32_t>(Language::EnglishGB);
         value <= static_cast<std::int32_t>(Language::Filipino); ++value) {
        if (IsLanguageSupported(static_cast<Language>(value))) {
            languages.push_back(static_cast<Language>(value));
        }
    }
    return languages;
}

std::span<const std::string_view> Localisation::GetLanguageCodesForLanguage(Language language) {
    using enum Language;
    static constexpr std::string_view englishGB[] = {"en", "en-GB"};
    static constexpr std::string_view englishUS[] = {"en", "en-US"};
    static constexpr std::string_view englishAU[] = {"en", "en-AU"};
    static constexpr std::string_view frenchFR[] = {"fr", "fr-FR"};
    static constexpr std::string_view frenchCA[] = {"fr", "fr-CA"};
    static constexpr std::string_view italian[] = {"it"};
    static constexpr std::string_view german[] = {"de"};
    static constexpr std::string_view spanishSP[] = {"es-ES"};
    static constexpr std::string_view spanishLatin[] = {"es"};
    static constexpr std::string_view portugueseBR[] = {"pt", "pt-BR"};
    static constexpr std::string_view portuguesePT[] = {"pt", "pt-PT"};
    static constexpr std::string_view japanese[] = {"ja"};
    static constexpr std::string_view chineseSimplified[] = {"zh_CN", "zh-CN"};
    static constexpr std::string_view chineseTraditional[] = {"zh_TW", "zh-TW"};
    static constexpr std::string_view korean[] = {"ko"};
    static constexpr std::string_view arabic[] = {"ar"};
    static constexpr std::string_view russian[] = {"ru"};
    static constexpr std::string_view turkish[] = {"tr"};
    static constexpr std::string_view dutch[] = {"nl"};
    static constexpr std::string_view hindi[] = {"hi"};
    static constexpr std::string_view filipino[] = {"fil"};
    switch (language) {
    case EnglishGB: return englishGB;
    case EnglishUS: return englishUS;
    case EnglishAU: return englishAU;
    case FrenchFR: return frenchFR;
    case FrenchCA: return frenchCA;
    case Italian: return italian;
    case German: return german;
    case SpanishSP: return spanishSP;
    case SpanishLatin: return spanishLatin;
    case PortugueseBR: return portugueseBR;
    case PortuguesePT: return portuguesePT;
    case Japanese: return japanese;
    case ChineseSimplified: return chineseSimplified;
    case ChineseTraditional: return chineseTraditional;
    case Korean: return korean;
    case Arabic: return arabic;
    case Russian: return russian;
    case Turkish: return turkish;
    case Dutch: return dutch;
    case Hindi: return hindi;
    case Filipino: return filipino;
    case None:
    case NumOfLanguages: break;
    }
    throw Engine::Exception("Could not find language code for Language: " + GetLanguageName(language));
}

bool Localisation::IsLanguageRightToLeftReadingOrder(Language language) { return language == Language::Arabic; }

std::span<const Language> Localisation::GetNonLatinLanguages() {
    using enum Language;
    static constexpr Language languages[] = {ChineseSimplified, ChineseTraditional, Arabic, Japanese,
                                             Russian,           Korean,             Turkish, Hindi};
    return languages;
}

Language Localisation::GetLanguageFromDeviceLanguage() { return GetLanguageFromDeviceLanguage(Engine::DeviceLocale::Current()); }

Language Localisation::GetLanguageFromDeviceLanguage(const Engine::DeviceLocale& locale) {
    using enum Language;
    // Languages whose code alone decides.
    static constexpr std::pair<std::string_view, Language> byCode[] = {
        {"ar", Arabic}, {"nl", Dutch},   {"de", German},  {"it", Italian}, {"ja", Japanese},
        {"ko", Korean}, {"ru", Russian}, {"tr", Turkish}, {"hi", Hindi},
    };
    const std::string_view code = locale.languageCode;
    for (const auto& [languageCode, language] : byCode) {
        if (code == languageCode) {
            return language;
        }
    }
    const auto cultureContains = [&](std::string_view part) { return locale.cultureName.find(part) != std::string::npos; };
    if (code == "zh") {
        return locale.script == Engine::DeviceLocale::HanScript::Traditional ? ChineseTraditional : ChineseSimplified;
    }
    if (code == "fr") {
        return cultureContains("fr-CA") ? FrenchCA : FrenchFR;
    }
    if (code == "pt") {
        return cultureContains("pt-BR") ? PortugueseBR : PortuguesePT;
    }
    if (code == "es") {
        return cultureContains("es-419") ? SpanishLatin : SpanishSP;
    }
    if (cultureContains("fil")) {
        return Filipino;
    }
    if (cultureContains("en-AU")) {
        return EnglishAU;
    }
    if (cultureContains("en-US")) {
        return EnglishUS;
    }
    return EnglishGB;
}

std::string Localisation::GetLocalisedOrdinal(int num, bool justReturnOrdinal) {
    const std::string number = std::to_string(num);
    if (num <= 0) {
        return number;
    }
    // The ordinal is the number followed by `suffix`, or `prefix` followed by the number.
    const auto suffixed = [&](std::string suffix) { return justReturnOrdinal ? suffix : number + suffix; };
    const auto prefixed = [&](std::string prefix) { return justReturnOrdinal ? prefix : prefix + number; };
    using enum Language;
    switch (CurrentSystemLanguage()) {
    case EnglishGB:
    case EnglishUS:
    case EnglishAU:
    case Hindi:
    case Filipino:
    case ChineseSimplified: return suffixed(EnglishOrdinalSuffix(num));
    case FrenchFR: return suffixed(num == 1 ? "er" : "e");
    case FrenchCA: return suffixed(num == 1 ? "er" : num == 3 ? "ème" : "e");
    case Italian: return suffixed("°");
    case German:
    case Arabic:
    case Turkish: return suffixed(".");
    case SpanishSP:
    case SpanishLatin: return suffixed(".º");
    case PortugueseBR:
    case PortuguesePT: return suffixed("º");
    case Japanese: return suffixed("位");
    case ChineseTraditional: return prefixed("第");
    case Korean: return suffixed("위");
    case Dutch: return suffixed("e");
    case Russian: return suffixed(RussianOrdinalSuffix(num));
    case None:
    case NumOfLanguages: break;
    }
    return justReturnOrdinal ? std::string() : number;
}

void Localisation::ResetForTests() {
    Service() = State{};
    IsEnabled = true;
    GetOverridenCurrentSystemLanguage = nullptr;
}

} // namespace Korvo::Language
