#include "framework/language/LocalisationData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <span>
#include <thread>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "framework/language/LanguageNames.h"

namespace Korvo::Language {

namespace {

using Json = nlohmann::ordered_json;

// The dialects tried, in order, for a language the table does not support.
std::span<const Language> SimilarDialects(Language language) {
    using enum Language;
    static constexpr Language englishGB[] = {EnglishUS, EnglishAU};
    static constexpr Language englishUS[] = {EnglishGB, EnglishAU};
    static constexpr Language englishAU[] = {EnglishGB, EnglishUS};
    static constexpr Language frenchFR[] = {FrenchCA};
    static constexpr Language frenchCA[] = {FrenchFR};
    static constexpr Language spanishSP[] = {SpanishLatin};
    static constexpr Language spanishLatin[] = {SpanishSP};
    static constexpr Language portugueseBR[] = {PortuguesePT};
    static constexpr Language portuguesePT[] = {PortugueseBR};
    static constexpr Language chineseSimplified[] = {ChineseTraditional};
    static constexpr Language chineseTraditional[] = {ChineseSimplified};
    switch (language) {
    case EnglishGB: return englishGB;
    case EnglishUS: return englishUS;
    case EnglishAU: return englishAU;
    case FrenchFR: return frenchFR;
    case FrenchCA: return frenchCA;
    case SpanishSP: return spanishSP;
    case SpanishLatin: return spanishLatin;
    case PortugueseBR: return portugueseBR;
    case PortuguesePT: return portuguesePT;
    case ChineseSimplified: return chineseSimplified;
    case ChineseTraditional: return chineseTraditional;
    default: return {};
    }
}

[[noreturn]] void Fail(std::string_view file, std::string_view fault) {
    throw Engine::Exception(std::string(file) + ": " + std::string(fault));
}

[[noreturn]] void Fail(std::string_view file, std::size_t line, std::string_view fault) {
    Fail(std::string(file) + ":" + std::to_string(line), fault);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text with \n, \t and \\ replaced; any other backslash is kept as it is.
std::string Unescape(std::string_view text) {
    std::size_t slash = text.find('\\');
    if (slash == std::string_view::npos) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    while (slash != std::string_view::npos) {
        result.append(text.substr(start, slash - start));
        const char next = slash + 1 < text.size() ? text[slash + 1] : '\0';
        if (next == 'n' || next == 't' || next == '\\') {
            result += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            start = slash + 2;
        } else {
            result += '\\';
            start = slash + 1;
        }
        slash = text.find('\\', start);
    }
    result.append(text.substr(start));
    return result;
}

// One line "Key = Text" of a language file; the key is a view into the file's text.
struct FileLine {
    std::string_view key;
    std::string text;
};

// A language file read and split into its lines.
struct LanguageFile {
    Language language = Language::None;
    std::string path;
    std::string content = {};
    std::vector<FileLine> lines = {};
    std::exception_ptr error = {};

    void Read() {
        try {
            content = Engine::Resources::ReadText(path);
            Parse();
        } catch (...) {
            error = std::current_exception();
        }
    }

    void Parse() {
        std::string_view text = content;
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        std::size_t lineNumber = 0;
        std::size_t position = 0;
        while (position < text.size()) {
            ++lineNumber;
            const void* newline = std::memchr(text.data() + position, '\n', text.size() - position);
            const std::size_t end =
                newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - text.data()) : text.size();
            std::string_view line = text.substr(position, end - position);
            position = end + 1;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            std::size_t first = 0;
            while (first < line.size() && IsBlank(line[first])) {
                ++first;
            }
            if (first == line.size() || line[first] == '#') {
                continue;
            }
            std::size_t separator = line.find(" = ");
            std::string_view value;
            if (separator != std::string_view::npos) {
                value = line.substr(separator + 3);
            } else if (line.ends_with(" =")) {
                separator = line.size() - 2;
            } else {
                Fail(path, lineNumber, "expected \"Key = Text\"");
            }
            std::string_view key = separator > first ? line.substr(first, separator - first) : std::string_view();
            while (!key.empty() && IsBlank(key.back())) {
                key.remove_suffix(1);
            }
            if (key.empty()) {
                Fail(path, lineNumber, "the line has no key");
            }
            if (std::ranges::any_of(key, IsBlank)) {
                Fail(path, lineNumber, "the key \"" + std::string(key) + "\" contains a space");
            }
            lines.push_back({key, Unescape(value)});
        }
    }
};

constexpr unsigned MaxLoadingThreads = 8;

// Runs work(i) for every i below count on up to MaxLoadingThreads threads, the caller's
// included. The first exception raised is rethrown once every thread has finished.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t threads = std::max<std::size_t>(
        1, std::min<std::size_t>({count, std::thread::hardware_concurrency(), MaxLoadingThreads}));
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> errors(threads);
    const auto run = [&](std::size_t worker) {
        try {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
            }
        } catch (...) {
            errors[worker] = std::current_exception();
            next = count;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t worker = 1; worker < threads; ++worker) {
            helpers.emplace_back(run, worker);
        }
        run(0);
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

// Every file's lines joined into translations: keys in order of first appearance (files in
// reading order), each language's first text of a key.
std::vector<LocalisationData::Translation> JoinFiles(std::vector<LanguageFile>& files) {
    constexpr std::uint32_t noLine = std::numeric_limits<std::uint32_t>::max();
    const std::size_t firstFileLines = files.empty() ? 0 : files.front().lines.size();
    std::vector<LocalisationData::Translation> translations;
    translations.reserve(firstFileLines);
    std::unordered_map<std::string_view, std::size_t> positions;
    positions.reserve(firstFileLines);
    // lineOf[file][translation]: the line holding that translation's text in that file.
    std::vector<std::vector<std::uint32_t>> lineOf(files.size());
    for (std::size_t f = 0; f < files.size(); ++f) {
        std::vector<std::uint32_t>& lines = lineOf[f];
        lines.assign(translations.size(), noLine);
        // Files list their keys in the same order, so the translation after the previous
        // line's is tried before the key is looked up.
        std::size_t expected = 0;
        for (std::size_t l = 0; l < files[f].lines.size(); ++l) {
            const std::string_view key = files[f].lines[l].key;
            std::size_t translation = expected;
            if (expected >= translations.size() || translations[expected].key != key) {
                const auto [found, added] = positions.try_emplace(key, translations.size());
                if (added) {
                    translations.push_back({std::string(key), DictionaryOfLanguageAndString{}});
                    lines.push_back(noLine);
                }
                translation = found->second;
            }
            if (lines[translation] == noLine) {
                lines[translation] = static_cast<std::uint32_t>(l);
            }
            expected = translation + 1;
        }
    }
    // Each range of translations fills its own dictionaries, in reading order of the files.
    constexpr std::size_t rangeSize = 256;
    ParallelFor((translations.size() + rangeSize - 1) / rangeSize, [&](std::size_t range) {
        const std::size_t last = std::min(translations.size(), (range + 1) * rangeSize);
        for (std::size_t t = range * rangeSize; t < last; ++t) {
            DictionaryOfLanguageAndString& strings = *translations[t].strings;
            for (std::size_t f = 0; f < files.size(); ++f) {
                if (t < lineOf[f].size() && lineOf[f][t] != noLine) {
                    strings.Add(files[f].language, std::move(files[f].lines[lineOf[f][t]].text));
                }
            }
        }
    });
    return translations;
}

Language ParseLanguage(std::string_view file, const Json& name, std::string_view field) {
    if (!name.is_string()) {
        Fail(file, std::string(field) + " must name languages as text");
    }
    const std::optional<Language> language = ParseLanguageName(name.get_ref<const std::string&>());
    if (!language || *language == Language::None || *language == Language::NumOfLanguages) {
        Fail(file, std::string(field) + " names an unknown language: " + name.dump());
    }
    return *language;
}

} // namespace

LocalisationData::LocalisationData(std::vector<Translation> translations, LanguageBitmask supportedLanguages,
                                   bool useSimilarDialectsAsPrimaryFallback, Language fallbackLanguage)
    : translations(std::move(translations)),
      supportedLanguages(supportedLanguages),
      useSimilarDialectsAsPrimaryFallback(useSimilarDialectsAsPrimaryFallback),
      fallbackLanguage(fallbackLanguage) {
    index.reserve(this->translations.size());
    for (std::size_t i = 0; i < this->translations.size(); ++i) {
        index.try_emplace(this->translations[i].key, i);
    }
}

LocalisationData LocalisationData::LoadFromResources(std::string_view name) {
    const std::string folder(name);
    const std::string settingsFile = folder + "/" + folder + ".json";
    Json settings;
    try {
        settings = Json::parse(Engine::Resources::ReadText(settingsFile));
    } catch (const Json::exception& error) {
        Fail(settingsFile, error.what());
    }
    if (!settings.is_object()) {
        Fail(settingsFile, "expected an object");
    }

    LanguageBitmask supported = LanguageBitmask::None;
    const auto supportedLanguages = settings.find("supportedLanguages");
    if (supportedLanguages == settings.end() || !supportedLanguages->is_array()) {
        Fail(settingsFile, "supportedLanguages must be a list of languages");
    }
    for (const Json& language : *supportedLanguages) {
        supported |= ToLanguageBitmask(ParseLanguage(settingsFile, language, "supportedLanguages"));
    }

    bool useSimilarDialects = false;
    if (const auto found = settings.find("useSimilarDialectsAsPrimaryFallback"); found != settings.end()) {
        if (!found->is_boolean()) {
            Fail(settingsFile, "useSimilarDialectsAsPrimaryFallback must be true or false");
        }
        useSimilarDialects = found->get<bool>();
    }

    Language fallback = DefaultFallbackLanguage;
    if (const auto found = settings.find("fallbackLanguage"); found != settings.end()) {
        fallback = ParseLanguage(settingsFile, *found, "fallbackLanguage");
    }

    const auto languageFiles = settings.find("languageFiles");
    if (languageFiles == settings.end() || !languageFiles->is_object()) {
        Fail(settingsFile, "languageFiles must map languages to file names");
    }
    // EnglishGB's file is read first, so that its order of keys is the table's.
    std::vector<LanguageFile> files;
    for (const auto& [languageName, file] : languageFiles->items()) {
        const Language language = ParseLanguage(settingsFile, languageName, "languageFiles");
        if (!file.is_string()) {
            Fail(settingsFile, "languageFiles must give the file of " + languageName + " as text");
        }
        files.push_back({.language = language, .path = folder + "/" + file.get<std::string>()});
    }
    std::stable_partition(files.begin(), files.end(),
                          [](const LanguageFile& file) { return file.language == Language::EnglishGB; });

    ParallelFor(files.size(), [&](std::size_t f) { files[f].Read(); });
    for (const LanguageFile& file : files) {
        if (file.error) {
            std::rethrow_exception(file.error);
        }
    }
    return LocalisationData(JoinFiles(files), supported, useSimilarDialects, fallback);
}

Language LocalisationData::GetFallbackLanguage(Language language) const {
    if (language == Language::None || !useSimilarDialectsAsPrimaryFallback) {
        return fallbackLanguage;
    }
    for (const Language dialect : SimilarDialects(language)) {
        if (IsLanguageSupported(dialect)) {
            return dialect;
        }
    }
    return fallbackLanguage;
}

LocalisationData::LookupResult LocalisationData::Lookup(std::string_view key, Language language,
                                                        const std::string*& text) const noexcept {
    text = nullptr;
    if (key.empty()) {
        return LookupResult::EmptyKey;
    }
    if (language == Language::None) {
        return LookupResult::NoLanguage;
    }
    if (!IsLanguageSupported(language)) {
        return LookupResult::UnsupportedLanguage;
    }
    const auto found = index.find(key);
    if (found == index.end()) {
        return LookupResult::NoTranslation;
    }
    const Translation& translation = translations[found->second];
    if (!translation.strings) {
        return LookupResult::NoDictionary;
    }
    for (const auto& [entryLanguage, entryText] : *translation.strings) {
        if (entryLanguage == language) {
            text = &entryText;
            return LookupResult::Found;
        }
    }
    return LookupResult::NoText;
}

std::optional<std::string> LocalisationData::GetTranslationForKey(std::string_view key, Language language) const {
    const std::string* text = nullptr;
    switch (Lookup(key, language, text)) {
    case LookupResult::Found: return *text;
    case LookupResult::NoText: return std::nullopt;
    case LookupResult::EmptyKey: throw Engine::ArgumentError("Argument key is required");
    case LookupResult::NoLanguage: throw Engine::ArgumentError("Invalid language argument");
    case LookupResult::UnsupportedLanguage:
        throw Engine::ArgumentError("Language " + GetLanguageName(language) + " is not supported!");
    case LookupResult::NoTranslation: throw Engine::Exception("There is no translation with the key " + std::string(key));
    case LookupResult::NoDictionary:
        throw Engine::Exception("Translation with key " + std::string(key) + " does not have a translation for " +
                                GetLanguageName(language));
    }
    return std::nullopt;
}

const std::string* LocalisationData::FindTranslationForKey(std::string_view key, Language language) const noexcept {
    const std::string* text = nullptr;
    Lookup(key, language, text);
    return text;
}

} // namespace Korvo::Language
