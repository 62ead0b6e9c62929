// The translation table: loading a table of the size a full game reaches (3000 keys in 21
// languages) and looking texts up in it.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "framework/language/Language.h"
#include "framework/language/Localisation.h"
#include "framework/language/LocalisationData.h"

namespace {

using Korvo::Language::Language;
using Korvo::Language::Localisation;
using Korvo::Language::LocalisationData;

constexpr int KeyCount = 3000;
constexpr int KeysPerHeading = 25;

struct LanguageFile {
    const char* language;
    const char* file;
    // Words the texts are made of, in the language's script.
    std::array<std::string_view, 6> words;
};

const std::array<LanguageFile, 21> Languages = {{
    {"EnglishGB", "en-GB.txt", {"the", "capital", "country", "flag", "colour", "region"}},
    {"EnglishUS", "en-US.txt", {"the", "capital", "country", "flag", "color", "region"}},
    {"EnglishAU", "en-AU.txt", {"the", "capital", "country", "flag", "colour", "region"}},
    {"FrenchFR", "fr-FR.txt", {"la", "capitale", "pays", "drapeau", "régions", "écran"}},
    {"FrenchCA", "fr-CA.txt", {"la", "capitale", "pays", "drapeau", "régions", "écran"}},
    {"Italian", "it.txt", {"la", "capitale", "paese", "bandiera", "città", "regione"}},
    {"German", "de.txt", {"die", "Hauptstadt", "Länder", "Flagge", "Größe", "Region"}},
    {"SpanishSP", "es-ES.txt", {"la", "capital", "país", "bandera", "región", "niño"}},
    {"SpanishLatin", "es.txt", {"la", "capital", "país", "bandera", "región", "niño"}},
    {"PortugueseBR", "pt-BR.txt", {"a", "capital", "país", "bandeira", "região", "ações"}},
    {"PortuguesePT", "pt-PT.txt", {"a", "capital", "país", "bandeira", "região", "ações"}},
    {"Japanese", "ja.txt", {"首都", "国", "国旗", "地域", "どこ", "ですか"}},
    {"ChineseSimplified", "zh-CN.txt", {"首都", "国家", "国旗", "地区", "哪个", "是"}},
    {"ChineseTraditional", "zh-TW.txt", {"首都", "國家", "國旗", "地區", "哪個", "是"}},
    {"Korean", "ko.txt", {"수도", "나라", "국기", "지역", "어느", "입니까"}},
    {"Arabic", "ar.txt", {"عاصمة", "دولة", "علم", "منطقة", "أي", "هذه"}},
    {"Russian", "ru.txt", {"столица", "страна", "флаг", "регион", "какая", "это"}},
    {"Turkish", "tr.txt", {"başkent", "ülke", "bayrak", "bölge", "hangi", "şehir"}},
    {"Dutch", "nl.txt", {"de", "hoofdstad", "land", "vlag", "regio", "welke"}},
    {"Hindi", "hi.txt", {"राजधानी", "देश", "झंडा", "क्षेत्र", "कौन", "है"}},
    {"Filipino", "fil.txt", {"ang", "kabisera", "bansa", "watawat", "rehiyon", "alin"}},
}};

std::string KeyName(int index) {
    return "Subject" + std::to_string(index / KeysPerHeading) + "_Entry" + std::to_string(index % KeysPerHeading) +
           "_Text";
}

// A table like the game's in a temporary content root, written once and removed at exit.
class GeneratedTable {
public:
    GeneratedTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zemlo-l10n-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        const std::filesystem::path folder = root / "Resources" / "LocalisationData";
        std::filesystem::create_directories(folder);

        std::string settings = "{\"supportedLanguages\": [";
        std::string files;
        for (std::size_t i = 0; i < Languages.size(); ++i) {
            const std::string separator = i > 0 ? ", " : "";
            settings += separator + "\"" + Languages[i].language + "\"";
            files += separator + "\"" + Languages[i].language + "\": \"" + Languages[i].file + "\"";
            WriteLanguageFile(folder / Languages[i].file, Languages[i]);
        }
        settings += "], \"useSimilarDialectsAsPrimaryFallback\": true, \"fallbackLanguage\": \"EnglishGB\", "
                    "\"languageFiles\": {" + files + "}}";
        std::ofstream(folder / "LocalisationData.json", std::ios::binary) << settings;

        for (int i = 0; i < KeyCount; ++i) {
            keys.push_back(KeyName(i));
        }
    }

    ~GeneratedTable() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path root;
    std::vector<std::string> keys;

private:
    // Texts of 2 to 16 words (about 10 to 120 bytes), some with escapes and placeholders.
    static void WriteLanguageFile(const std::filesystem::path& path, const LanguageFile& language) {
        std::mt19937 random(42);
        std::uniform_int_distribution<int> wordCount(2, 16);
        std::uniform_int_distribution<std::size_t> word(0, language.words.size() - 1);
        std::string text;
        for (int i = 0; i < KeyCount; ++i) {
            if (i % KeysPerHeading == 0) {
                text += "\n# Subject " + std::to_string(i / KeysPerHeading) + "\n";
            }
            text += KeyName(i) + " =";
            const int words = wordCount(random);
            for (int w = 0; w < words; ++w) {
                text += ' ';
                text += language.words[word(random)];
            }
            if (i % 10 == 0) {
                text += " {0}\\n{1}";
            }
            text += '\n';
        }
        std::ofstream(path, std::ios::binary) << text;
    }
};

const GeneratedTable& Table() {
    static const GeneratedTable table;
    Engine::Application::SetContentRoot(table.root);
    return table;
}

void BM_LocalisationLoadTable(benchmark::State& state) {
    Table();
    std::optional<LocalisationData> data;
    for (auto _ : state) {
        data.emplace(LocalisationData::LoadFromResources("LocalisationData"));
        benchmark::DoNotOptimize(data->Translations().data());
        // The game never releases its table: freeing it is not part of the load.
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LocalisationLoadTable)->Unit(benchmark::kMillisecond);

// The game's own table, as the build copies it into the content root.
void BM_LocalisationLoadGameTable(benchmark::State& state) {
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    std::optional<LocalisationData> data;
    for (auto _ : state) {
        try {
            data.emplace(LocalisationData::LoadFromResources("LocalisationData"));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LocalisationLoadGameTable)->Unit(benchmark::kMicrosecond);

void BM_LocalisationGetLocalisedString(benchmark::State& state) {
    const GeneratedTable& table = Table();
    Localisation::ResetForTests();
    Localisation::GetOverridenCurrentSystemLanguage = [] { return Language::Hindi; };
    if (!Localisation::GetLocalisedString(table.keys.front())) {
        state.SkipWithError("the generated table did not load");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        std::optional<std::string> text = Localisation::GetLocalisedString(table.keys[next]);
        benchmark::DoNotOptimize(text);
        next = (next + 7) % table.keys.size();
    }
    Localisation::ResetForTests();
}
BENCHMARK(BM_LocalisationGetLocalisedString);

} // namespace
