// zemlo-content-check: checks the authored tables of a content root before the game relies on
// them. Every table must load; country keys must have the form "CountryData_" + name; every
// localisation key must have a text in every supported language; every sprite index must be
// valid in "CountryFlagsSmall"; every image path must name a file under Addressable/; every
// table must be large enough for its game modes, with at least four distinct answers in every
// answer column. Every sprite sheet (Resources/SpriteSheets/*.json) must load with its texture,
// and every other PNG of the content root must decode, both read with the engine's own readers.
// The globe's Earth scene (Scenes/Earth.json, built as the game builds it) must map every country
// of the filtered globe table, and nothing else, to a highlight with a mesh. The interface's scene
// files (Scenes/SharedUI.json, FrontendUI.json, BackendUI.json, those present) must read: every
// type, field, sprite, asset and reference.
//
// Each problem is one line on standard output, "file: field: problem", the file relative to the
// content root and the field as a path into it ("countryData[3].flagPath"). Exit status: 0 when
// there is no problem, 1 when there is one, 2 for a bad command line.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAssetStore.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteSheet.h"
#include "framework/core/KorvoRegistration.h"
#include "framework/language/Language.h"
#include "framework/language/LanguageNames.h"
#include "framework/language/LocalisationData.h"
#include "framework/language/LocalisationKey.h"
#include "game/ZemloApplication.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/quiz/ChinaRegionDataLibrary.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/FranceRegionDataLibrary.h"
#include "game/quiz/GermanyRegionDataLibrary.h"
#include "game/quiz/GlobeCountryFilter.h"
#include "game/quiz/IndiaRegionDataLibrary.h"
#include "game/quiz/ItalyRegionDataLibrary.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/RussiaRegionDataLibrary.h"
#include "game/quiz/SwitzerlandRegionDataLibrary.h"
#include "game/quiz/UKRegionDataLibrary.h"
#include "game/quiz/USARegionDataLibrary.h"

namespace {

using Korvo::Language::LocalisationKey;

constexpr const char* Usage =
    "Usage: zemlo-content-check [--content DIR]\n"
    "Checks the tables, translations, sprite indexes, image paths, sprite sheets, pictures and the\n"
    "globe's country highlights of a content root.\n"
    "  --content DIR    the content root (default: 'content' next to the program)\n"
    "  --help           show this text\n";

// Every question offers this many answers, so an answer column needs as many distinct texts.
constexpr std::size_t AnswerCount = 4;
// Questions in a session of the country, landmark and people modes, and of a region mode.
constexpr std::size_t CountryModeQuestions = 25;
constexpr std::size_t RegionModeQuestions = 15;

// The prefix is both compared with the start of a key and used for its length, to cut out the name
// behind it.
constexpr std::string_view CountryKeyPrefix = "CountryData_";
// The number of sprites in this sheet bounds the flag indexes of the country, landmark and people
// tables.
constexpr std::string_view FlagSheetName = "CountryFlagsSmall";
// The globe mode's Earth scene and its file.
constexpr std::string_view EarthScene = "Earth";
constexpr std::string_view EarthSceneFile = "Scenes/Earth.json";
// The interface's scenes, read without waking their screens (which need the running game).
constexpr std::string_view InterfaceScenes[] = {"SharedUI", "FrontendUI", "BackendUI"};

// The folder of the sprite sheets, whose textures are read with their sheets.
constexpr std::string_view SpriteSheetFolder = "Resources/SpriteSheets";

// Runs the checks in sequence and counts what they find. The loaders fill translations, languages
// and flagCount, and the table checks read them; a loader that fails reports it once and leaves
// its value unset, which switches off the checks that depend on it instead of repeating the fault
// on every row. Faults go through Report, so the count it keeps decides the exit status.
class ContentCheck {
public:
    // In the initialiser the outer name is the member and the inner one the parameter. The store
    // and the translation loader are not given this path; main hands the same folder to
    // Application::SetContentRoot before the checks run.
    explicit ContentCheck(std::filesystem::path root) : root(std::move(root)) {}

    // Runs every check; returns the number of problems reported.
    std::size_t Run() {
        // Both loaders have to come before the tables. Without translations CheckKey can find only
        // empty keys, and without a sprite count CheckSpriteIndex accepts any index, in both cases
        // without a message.
        LoadTranslations();
        LoadFlagSheet();
        if (const auto* countries = LoadTable<CountryDataLibrary>("CountryDataLibrary")) {
            CheckCountries(*countries);
            // The highlights are compared with the country table, so they are checked only when
            // that table has loaded.
            CheckHighlights(*countries);
        }
        if (const auto* landmarks = LoadTable<LandmarksDataLibrary>("LandmarksDataLibrary")) {
            CheckLandmarks(*landmarks);
        }
        if (const auto* people = LoadTable<PeopleDataLibrary>("PeopleDataLibrary")) {
            CheckPeople(*people);
        }
        // The type and the table's name must belong together, because LoadTable compares them. The
        // last argument only names the mode in messages.
        CheckRegions<ChinaRegionDataLibrary>("ChinaRegionDataLibrary", "China");
        CheckRegions<FranceRegionDataLibrary>("FranceRegionDataLibrary", "France");
        CheckRegions<GermanyRegionDataLibrary>("GermanyRegionDataLibrary", "Germany");
        CheckRegions<IndiaRegionDataLibrary>("IndiaRegionDataLibrary", "India");
        CheckRegions<ItalyRegionDataLibrary>("ItalyRegionDataLibrary", "Italy");
        CheckRegions<RussiaRegionDataLibrary>("RussiaRegionDataLibrary", "Russia");
        CheckRegions<SwitzerlandRegionDataLibrary>("SwitzerlandRegionDataLibrary", "Switzerland");
        CheckRegions<UKRegionDataLibrary>("UKRegionDataLibrary", "UK");
        CheckRegions<USARegionDataLibrary>("USARegionDataLibrary", "USA");
        CheckSpriteSheets();
        CheckPictures();
        CheckInterfaceScenes();
        return problems;
    }

    std::size_t TablesLoaded() const { return tables; }
    std::size_t RowsChecked() const { return rows; }
    std::size_t PicturesRead() const { return pictures; }

private:
    // The path used in messages, relative to the content root. The store is asked for the same
    // table as "Libraries/" plus the name, without the leading folder and the extension.
    static std::string TableFile(std::string_view name) { return "Resources/Libraries/" + std::string(name) + ".json"; }

    // Builds the path of a field within a row: the list "peopleData", index 0 and field "name"
    // give "peopleData[0].name". Indexes count from 0, as in the JSON array.
    static std::string Row(std::string_view list, std::size_t index, std::string_view field) {
        return std::string(list) + "[" + std::to_string(index) + "]." + std::string(field);
    }

    // Puts quotation marks round a text without escaping anything inside it, since the result is
    // meant for messages and not for parsing.
    static std::string Quoted(std::string_view text) {
        std::string quoted;
        quoted.reserve(text.size() + 2);
        quoted += '"';
        quoted += text;
        quoted += '"';
        return quoted;
    }

    // The one place where problems goes up, so a new check has to report here to affect the exit
    // status. An empty field leaves out its part, giving "file: problem" for faults that concern
    // the file as a whole.
    void Report(std::string_view file, std::string_view field, std::string_view problem) {
        ++problems;
        std::string line(file);
        if (!field.empty()) {
            line += ": ";
            line += field;
        }
        line += ": ";
        line += problem;
        std::printf("%s\n", line.c_str());
    }

    void LoadTranslations() {
        try {
            // If loading throws, the optional stays empty. CheckKey tests for that, so a broken
            // translation file gives one line rather than one for each key.
            translations.emplace(Korvo::Language::LocalisationData::LoadFromResources("LocalisationData"));
        } catch (const std::exception& error) {
            Report("Resources/LocalisationData", "", error.what());
            return;
        }
        // Value 0 of the enumeration is left out, and NumOfLanguages serves as the end and not as
        // a language. The languages are collected in the order of their values, which is also
        // their order in CheckKey's messages.
        for (int value = 1; value < static_cast<int>(Korvo::Language::Language::NumOfLanguages); ++value) {
            const auto language = static_cast<Korvo::Language::Language>(value);
            if (translations->IsLanguageSupported(language)) {
                languages.push_back(language);
            }
        }
        // This has to be reported here: with an empty list CheckKey finds nothing missing for any
        // key and stays silent.
        if (languages.empty()) {
            Report("Resources/LocalisationData/LocalisationData.json", "supportedLanguages", "no supported language");
        }
    }

    void LoadFlagSheet() {
        const std::string file = "Resources/SpriteSheets/" + std::string(FlagSheetName) + ".json";
        // Only the length of the sprite array is needed, so the JSON is read directly.
        // CheckSpriteSheets later loads this sheet together with its texture, through the engine's
        // reader.
        std::ifstream in(root / file, std::ios::binary);
        if (!in) {
            Report(file, "", "no such file");
            return;
        }
        try {
            const nlohmann::json sheet = nlohmann::json::parse(in);
            const auto sprites = sheet.find("sprites");
            if (sprites == sheet.end() || !sprites->is_array()) {
                Report(file, "sprites", "expected an array of sprites");
                return;
            }
            // Set once the array has been found. On every earlier exit it stays unset, and
            // CheckSpriteIndex then compares nothing.
            flagCount = sprites->size();
        } catch (const nlohmann::json::exception& error) {
            Report(file, "", std::string("malformed JSON: ") + error.what());
        }
    }

    // The table `name` when it loads and holds exactly a T; otherwise reports why and gives null.
    template <class T>
    const T* LoadTable(std::string_view name) {
        const std::string file = TableFile(name);
        try {
            const Engine::DataAsset& asset = store.Load("Libraries/" + std::string(name));
            // The exact type is required, so an asset of a class derived from T is refused too.
            // The static_cast below relies on this test.
            if (typeid(asset) != typeid(T)) {
                Report(file, "type", Quoted(asset.Type()->FullName()) + " is not the type of this table, " + std::string(name));
                return nullptr;
            }
            // Counted after the type test, so a table of the wrong type doesn't appear in the
            // summary.
            ++tables;
            // Points at the asset the store returned by reference. The caller must not delete it
            // and should use it only while the store exists.
            return static_cast<const T*>(&asset);
        } catch (const Engine::FieldError& error) {
            // A FieldError carries the path to the faulty field, which goes into the message.
            // Exceptions of other types are not handled here; they end the run in main's handler,
            // with status 1.
            Report(file, error.Field(), error.Problem());
        }
        return nullptr;
    }

    // A key that must be set and translated; reported once per key, at its first use.
    void CheckKey(std::string_view file, const std::string& field, const LocalisationKey& key) {
        // Tested before the key is recorded, so each empty field gets its own line, even when
        // translations are not available.
        if (key.IsEmpty()) {
            Report(file, field, "empty localisation key");
            return;
        }
        // insert reports whether the key is new. A country key shared by the country, landmark and
        // people tables is therefore looked up once, and a missing text is reported at the field
        // that used it first. Without translations the test stops before the insertion.
        if (!translations || !checkedKeys.insert(key.key).second) {
            return;
        }
        std::vector<std::string> missing;
        for (const Korvo::Language::Language language : languages) {
            const std::string* text = translations->FindTranslationForKey(key.key, language);
            // An entry that exists but holds an empty text counts as missing, just like no entry
            // at all.
            if (!text || text->empty()) {
                missing.push_back(Korvo::Language::GetLanguageName(language));
            }
        }
        // This test must stay ahead of the comparison below: with no supported language both sizes
        // are 0, and every key would be reported as having no text.
        if (missing.empty()) {
            return;
        }
        if (missing.size() == languages.size()) {
            Report(file, field, Quoted(key.key) + " has no text in any supported language");
            return;
        }
        std::string list;
        for (const std::string& language : missing) {
            list += (list.empty() ? "" : ", ") + language;
        }
        Report(file, field, Quoted(key.key) + " has no text in " + list);
    }

    void CheckCountryKey(std::string_view file, const std::string& field, const LocalisationKey& key) {
        // Taking the smaller length keeps substr from throwing on a key shorter than the prefix.
        // "CountryData_France" gives "France", since the prefix has 12 characters, and "abc" gives
        // an empty name.
        const std::string_view name = std::string_view(key.key).substr(std::min(key.key.size(), CountryKeyPrefix.size()));
        // An empty key is passed over here because CheckKey reports it, so that one fault gives
        // one line. A key consisting of the prefix alone, or a name with a space such as
        // "CountryData_New Zealand", fails the test.
        if (!key.IsEmpty() && (!key.key.starts_with(CountryKeyPrefix) || name.empty() ||
                               name.find_first_of(" \t\r\n") != std::string_view::npos)) {
            Report(file, field,
                   Quoted(key.key) + " is not a country key (\"" + std::string(CountryKeyPrefix) +
                       "\" followed by the name without spaces)");
        }
        // Also called for a key of the wrong form, so one key can give two lines: one for its form
        // and one for its missing texts.
        CheckKey(file, field, key);
    }

    void CheckSpriteIndex(std::string_view file, const std::string& field, std::int32_t index) {
        // The sign is tested before the cast, because a negative index would turn into a huge
        // unsigned number. With 200 sprites the valid indexes are 0 to 199.
        if (flagCount && (index < 0 || static_cast<std::size_t>(index) >= *flagCount)) {
            Report(file, field,
                   std::to_string(index) + " is not an index of the sprite sheet \"" + std::string(FlagSheetName) +
                       "\" (" + std::to_string(*flagCount) + " sprites)");
        }
    }

    // With `optional` set, an empty path means that the row has no picture and is accepted. A path
    // that is set must name a file in either case.
    void CheckImage(std::string_view file, const std::string& field, const std::string& path, bool optional) {
        if (path.empty()) {
            if (!optional) {
                Report(file, field, "empty image path");
            }
            return;
        }
        const std::filesystem::path relative(path);
        // An absolute path would replace the root when joined to it, and ".." could climb out of
        // it. Any ".." part is refused, even in a path such as "a/../b.png" that ends up inside
        // again.
        const bool leaves = relative.is_absolute() || std::any_of(relative.begin(), relative.end(), [](const auto& part) {
                                return part == "..";
                            });
        if (leaves) {
            Report(file, field, Quoted(path) + " leaves the image root Addressable/");
            return;
        }
        std::error_code error;
        // The form with an error code returns false when the file can't be examined, so that
        // becomes a reported problem instead of an exception.
        if (!std::filesystem::is_regular_file(root / "Addressable" / relative, error)) {
            Report(file, field, Quoted(path) + " is not a file under Addressable/");
        }
    }

    // `modes` names the modes that read the table ("the landmarks mode").
    void CheckRowCount(std::string_view file, std::string_view list, std::size_t count, std::size_t questions,
                       std::string_view modes) {
        // A session must not run out of rows, and a single question already needs four. With the
        // present limits of 25 and 15 the number of questions decides; the answer count would take
        // over if a limit fell below 4.
        const std::size_t needed = std::max(questions, AnswerCount);
        if (count < needed) {
            Report(file, list,
                   std::to_string(count) + " rows; at least " + std::to_string(needed) + " are needed (" +
                       std::string(modes) + ")");
        }
    }

    // The distinct non-empty texts of `column` over `rows` must be enough for four answers.
    template <class Row>
    void CheckAnswers(std::string_view file, std::string_view field, std::span<const Row> rows,
                      typename Row::Column column, std::string_view modes) {
        // The set drops repeats, because a question can't offer the same text twice: "Euro",
        // "Euro" and "Pound" count as two answers. Inside this template `Row` is the row type and
        // `rows` the parameter, hiding the members with those names.
        std::set<std::string> answers;
        for (const Row& row : rows) {
            if (std::string value = row.GetValue(column); !value.empty()) {
                answers.insert(std::move(value));
            }
        }
        if (answers.size() < AnswerCount) {
            Report(file, field,
                   std::to_string(answers.size()) + " distinct answers; at least " + std::to_string(AnswerCount) +
                       " are needed (" + std::string(modes) + ")");
        }
    }

    void CheckCountries(const CountryDataLibrary& library) {
        const std::string file = TableFile("CountryDataLibrary");
        // A view of the library's own rows without a copy, so it is valid only as long as the
        // library.
        const std::span<const CountryData> countries = library.GetCountryData();
        for (std::size_t i = 0; i < countries.size(); ++i) {
            const CountryData& row = countries[i];
            CheckCountryKey(file, Row("countryData", i, "country"), row.country);
            CheckImage(file, Row("countryData", i, "flagPath"), row.flagPath, false);
            CheckSpriteIndex(file, Row("countryData", i, "flagSpriteSheetIndex"), row.flagSpriteSheetIndex);
            const auto& regions = CountryDataLibrary::ValidRegionLocKeys;
            // An empty region is left to CheckKey below, which reports it as an empty key;
            // otherwise it would also be listed here as not being a valid region.
            if (!row.region.IsEmpty() && std::find(regions.begin(), regions.end(), row.region.key) == regions.end()) {
                Report(file, Row("countryData", i, "region"),
                       Quoted(row.region.key) + " is not one of CountryDataLibrary::ValidRegionLocKeys");
            }
            CheckKey(file, Row("countryData", i, "region"), row.region);
            CheckKey(file, Row("countryData", i, "capitalCity"), row.capitalCity);
            // No photographs of capitals are available: the countries mode shows none then.
            CheckImage(file, Row("countryData", i, "capitalCityImagePath"), row.capitalCityImagePath, true);
            CheckKey(file, Row("countryData", i, "currencyGroup"), row.currencyGroup);
            CheckFigures(file, i, row);
        }
        // Added once for each table. The filtered globe rows below are a selection from the same
        // rows and are not counted again.
        rows += countries.size();
        CheckRowCount(file, "countryData", countries.size(), CountryModeQuestions,
                      "the capital cities, countries, currency and flags modes");
        // The filter can shorten the list, so the minimum is tested again on its result: a table
        // of 200 rows of which 20 remain passes the first test and fails the second.
        const std::vector<CountryData> globe = GlobeCountryFilter::Apply(countries);
        CheckRowCount(file, "countryData", globe.size(), CountryModeQuestions, "the globe mode, after its filter");
        CheckAnswers(file, "countryData[*].capitalCity", countries, CountryData::Column::CapitalCity,
                     "the capital cities mode");
        CheckAnswers(file, "countryData[*].country", countries, CountryData::Column::Country,
                     "the countries and flags modes");
        CheckAnswers(file, "countryData[*].currencyGroup", countries, CountryData::Column::CurrencyGroup,
                     "the currency mode");
        // The vector is converted to a span by hand, since the compiler can't deduce the row type
        // of CheckAnswers from a vector.
        CheckAnswers(file, "countryData[*].country", std::span<const CountryData>(globe), CountryData::Column::Country,
                     "the globe mode, after its filter");
    }

    // A figure no source gives is CountryData::Gap; 0 is a figure only where it can be true (no
    // water, no land border, no coast, under half a million tonnes of carbon).
    void CheckFigures(const std::string& file, std::size_t i, const CountryData& row) {
        // Generic in the value, so the same tests serve fields of different numeric types.
        // `zeroIsAFigure` says whether 0 is accepted for the field; the field's name must match
        // the table, as it forms the path in the message.
        const auto check = [&](std::string_view field, auto value, bool zeroIsAFigure) {
            std::ostringstream text;
            text << value;
            // Gap is exempt from the test for negative values, so a figure marked as unknown
            // passes whatever the flag says.
            if (value < 0 && value != CountryData::Gap) {
                Report(file, Row("countryData", i, field),
                       text.str() + " is negative; a figure no source gives is " + std::to_string(CountryData::Gap));
            } else if (value == 0 && !zeroIsAFigure) {
                Report(file, Row("countryData", i, field),
                       "0 reads as a figure; a figure no source gives is " + std::to_string(CountryData::Gap));
            }
        };
        // These calls are the list of checked figures: a new numeric column is not examined until
        // it has a line here with its own decision about 0.
        check("population", row.population, false);
        check("totalAreaSqKm", row.totalAreaSqKm, false);
        check("landAreaSqKm", row.landAreaSqKm, false);
        check("waterAreaSqKm", row.waterAreaSqKm, true);
        check("landBoundariesKm", row.landBoundariesKm, true);
        check("coastlineKm", row.coastlineKm, true);
        check("grossDomesticProductUSD", row.grossDomesticProductUSD, false);
        check("purchasingPowerParityUSD", row.purchasingPowerParityUSD, false);
        check("purchasingPowerParityPerCapitaUSD", row.purchasingPowerParityPerCapitaUSD, false);
        check("carbonEmissionsMillionTonnesPerYear", row.carbonEmissionsMillionTonnesPerYear, true);
        check("cO2EmissionsMillionTonnesPerYear", row.cO2EmissionsMillionTonnesPerYear, false);
    }

    void CheckLandmarks(const LandmarksDataLibrary& library) {
        const std::string file = TableFile("LandmarksDataLibrary");
        const std::span<const LandmarkData> landmarks = library.GetLandmarksData();
        for (std::size_t i = 0; i < landmarks.size(); ++i) {
            const LandmarkData& row = landmarks[i];
            CheckKey(file, Row("landmarksData", i, "landmark"), row.landmark);
            // Only truly depicting, freely licensed drawings are used; most landmarks have none.
            CheckImage(file, Row("landmarksData", i, "imagePath"), row.imagePath, true);
            // A landmark's region holds a country key, unlike the region fields of the country and
            // region tables, and is therefore held to the country form as well.
            CheckCountryKey(file, Row("landmarksData", i, "region"), row.region);
            CheckSpriteIndex(file, Row("landmarksData", i, "regionSpriteSheetIndex"), row.regionSpriteSheetIndex);
        }
        rows += landmarks.size();
        CheckRowCount(file, "landmarksData", landmarks.size(), CountryModeQuestions, "the landmarks mode");
        // Only the region column is tested for distinct answers; the names of the landmarks are
        // checked row by row for their keys and texts.
        CheckAnswers(file, "landmarksData[*].region", landmarks, LandmarkData::Column::Region, "the landmarks mode");
    }

    void CheckPeople(const PeopleDataLibrary& library) {
        const std::string file = TableFile("PeopleDataLibrary");
        const std::span<const PersonData> people = library.GetPeopleData();
        for (std::size_t i = 0; i < people.size(); ++i) {
            const PersonData& row = people[i];
            CheckKey(file, Row("peopleData", i, "name"), row.name);
            // As for landmarks: a portrait only where a freely licensed one really shows the person.
            CheckImage(file, Row("peopleData", i, "imagePath"), row.imagePath, true);
            CheckKey(file, Row("peopleData", i, "description"), row.description);
            // The birth country is the answer column of this table and shares its keys with the
            // country table, so a key already looked up there is tested here for its form alone.
            CheckCountryKey(file, Row("peopleData", i, "birthCountry"), row.birthCountry);
            CheckSpriteIndex(file, Row("peopleData", i, "birthCountrySpriteSheetIndex"), row.birthCountrySpriteSheetIndex);
        }
        rows += people.size();
        CheckRowCount(file, "peopleData", people.size(), CountryModeQuestions, "the people mode");
        CheckAnswers(file, "peopleData[*].birthCountry", people, PersonData::Column::BirthCountry, "the people mode");
    }

    // One body serves all the region tables, because each library gives its rows as RegionData. T
    // appears in no parameter, so the caller has to name it.
    template <class T>
    void CheckRegions(std::string_view name, std::string_view country) {
        const T* library = LoadTable<T>(name);
        // LoadTable has already reported the reason, so there is nothing to add; the other region
        // tables are still checked.
        if (!library) {
            return;
        }
        const std::string file = TableFile(name);
        const std::string modes = "the " + std::string(country) + " regions mode";
        const std::span<const RegionData> regions = library->GetRegionData();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const RegionData& row = regions[i];
            CheckKey(file, Row("regionData", i, "region"), row.region);
            // Unlike the pictures of landmarks and people, a region's flag is required, so an
            // empty path is a problem here.
            CheckImage(file, Row("regionData", i, "regionFlagPath"), row.regionFlagPath, false);
            CheckKey(file, Row("regionData", i, "capitalCity"), row.capitalCity);
        }
        rows += regions.size();
        CheckRowCount(file, "regionData", regions.size(), RegionModeQuestions, modes);
        CheckAnswers(file, "regionData[*].capitalCity", regions, RegionData::Column::CapitalCity, modes);
    }

    // The files of `folder` under the root (every file below it when `recursive`) whose names
    // end in `extension`, by their paths relative to the root, in order.
    std::vector<std::filesystem::path> FilesEndingIn(std::string_view folder, std::string_view extension,
                                                     bool recursive) const {
        std::vector<std::filesystem::path> files;
        const std::filesystem::path start = root / folder;
        std::error_code error;
        // Shares `error` with the loops below. A failed status here skips the entry without ending
        // the walk, because the increment that follows sets the error code anew.
        const auto add = [&](const std::filesystem::directory_entry& entry) {
            if (entry.is_regular_file(error) && entry.path().extension() == extension) {
                files.push_back(entry.path().lexically_relative(root));
            }
        };
        if (recursive) {
            // A start folder that is missing or can't be opened sets the error at once, so the
            // loop body doesn't run and the list comes back empty, without an exception or a
            // message.
            for (auto it = std::filesystem::recursive_directory_iterator(start, error);
                 !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
                add(*it);
            }
        } else {
            for (auto it = std::filesystem::directory_iterator(start, error);
                 !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
                add(*it);
            }
        }
        // Directories are walked in no fixed order; sorting keeps the problem lines in the same
        // order from run to run.
        std::sort(files.begin(), files.end());
        return files;
    }

    void CheckSpriteSheets() {
        for (const std::filesystem::path& sheet : FilesEndingIn(SpriteSheetFolder, ".json", false)) {
            try {
                // The loaded sheet is thrown away, since what matters is whether loading throws. A
                // sheet that loads adds one to the pictures of the summary, and one that fails
                // doesn't stop the others.
                Engine::SpriteSheet::Load(root / sheet);
                ++pictures;
            } catch (const Engine::Exception& error) {
                Report(sheet.generic_string(), "", error.what());
            }
        }
    }

    // The Earth scene loads, and its GlobeCameraMovement's countryMapping holds exactly the
    // globe table's countries by their bare names, each a highlight with a mesh.
    void CheckHighlights(const CountryDataLibrary& library) {
        const std::string file(EarthSceneFile);
        std::ifstream in(root / file, std::ios::binary);
        if (!in) {
            Report(file, "", "no such file");
            return;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The builder holds references to the local `file` and `text`. That works because the
        // scene is loaded a few lines below, while both exist; it must not be built again under
        // this name after the function has returned.
        Engine::SceneManager::RegisterSceneBuilder(
            std::string(EarthScene), [&file, &text](Engine::Scene scene) { Engine::SceneFile::Instantiate(file, text, scene); });
        Engine::Scene scene;
        try {
            scene = Engine::SceneManager::LoadScene(EarthScene, Engine::LoadSceneMode::Additive);
        } catch (const Engine::FieldError& fault) {
            Report(file, fault.Field(), fault.Problem());
            return;
        } catch (const Engine::Exception& fault) {
            Report(file, "", fault.what());
            return;
        }
        const GlobeCameraMovement* movement = nullptr;
        for (Engine::GameObject* object : scene.GetRootGameObjects()) {
            // Keeps the first component found; once there is one, the remaining root objects are
            // not searched.
            movement = movement ? movement : object->GetComponentInChildren<GlobeCameraMovement>(true);
        }
        if (!movement) {
            Report(file, "", "no GlobeCameraMovement: the globe's camera is missing");
            return;
        }
        // The comparison goes both ways. The first loop looks up every filtered country in the
        // mapping and collects the names, and the second goes through the mapping to find names
        // outside that set. The second therefore needs the set complete.
        std::set<std::string> globeCountries;
        for (const CountryData& row : GlobeCountryFilter::Apply(library.GetCountryData())) {
            // The mapping is keyed by bare names while the table holds localisation keys, so the
            // key is converted before either lookup.
            const std::string name = GlobeCameraMovement::BareCountryName(row.country.key);
            globeCountries.insert(name);
            if (!movement->countryMapping.ContainsKey(name)) {
                Report(file, "countryMapping", "the globe country " + Quoted(name) + " has no highlight");
            }
        }
        for (const std::string& name : movement->countryMapping.Keys()) {
            const Engine::Ref<Engine::MeshRenderer> highlight = movement->countryMapping[name];
            // A name outside the table gets this one line, and its mesh is not examined. For the
            // others, a missing renderer and a renderer without a mesh give the same message, the
            // renderer being tested first so that GetMesh isn't called on nothing.
            if (!globeCountries.contains(name)) {
                Report(file, "countryMapping." + name, Quoted(name) + " is not a country of the globe table");
            } else if (!highlight || !highlight->GetMesh()) {
                Report(file, "countryMapping." + name, "the highlight has no mesh");
            }
        }
    }

    // Each interface scene file present reads whole. Its scene is dropped as soon as it is read,
    // before its objects wake.
    void CheckInterfaceScenes() {
        // A local type thrown as a signal of success. It has no base class, so the handlers for
        // engine faults can't catch it by mistake.
        struct ReadWhole {};
        for (const std::string_view name : InterfaceScenes) {
            const std::string file = "Scenes/" + std::string(name) + ".json";
            std::ifstream in(root / file, std::ios::binary);
            if (!in) {
                // An absent file is passed over silently, whereas a missing Earth scene is
                // reported.
                continue;
            }
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            Engine::SceneManager::RegisterSceneBuilder(std::string(name), [&file, &text](Engine::Scene scene) {
                Engine::SceneFile::Instantiate(file, text, scene);
                // Reached only if Instantiate has returned without throwing, so its arrival in the
                // handler below proves that the whole file was read. The throw also breaks off
                // LoadScene; without it loading would go on to wake the screens.
                throw ReadWhole{};
            });
            try {
                Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive);
            } catch (const ReadWhole&) {
                // Read without a fault.
            } catch (const Engine::FieldError& fault) {
                Report(file, fault.Field(), fault.Problem());
            } catch (const Engine::Exception& fault) {
                Report(file, "", fault.what());
            }
        }
    }

    // Every PNG outside the sprite sheets' folder must decode.
    void CheckPictures() {
        for (const std::filesystem::path& picture : FilesEndingIn("", ".png", true)) {
            // Compares the immediate parent, so only pictures lying directly in that folder are
            // skipped, matching CheckSpriteSheets, which doesn't descend either. A PNG in a
            // subfolder of it is still decoded here.
            if (picture.parent_path() == SpriteSheetFolder) {
                continue;
            }
            try {
                // The decoded image is dropped; an exception is the only result of interest. The
                // other pictures are read even after one has failed.
                Engine::PngFile::Read(root / picture);
                ++pictures;
            } catch (const Engine::Exception& error) {
                Report(picture.generic_string(), "", error.what());
            }
        }
    }

    std::filesystem::path root;
    // The pointers LoadTable hands out refer to assets obtained from this store, so it has to last
    // through all the table checks.
    Engine::DataAssetStore store;
    std::optional<Korvo::Language::LocalisationData> translations;
    std::vector<Korvo::Language::Language> languages;
    std::optional<std::size_t> flagCount;
    // Shared by all tables, so the order of calls in Run decides which file a missing text is
    // reported against.
    std::set<std::string> checkedKeys;
    std::size_t problems = 0;
    std::size_t tables = 0;
    std::size_t rows = 0;
    // Counts sprite sheets that loaded as well as single PNG files that decoded.
    std::size_t pictures = 0;
};

// Finds the program through the Linux link to the running executable, so the current folder
// doesn't matter; where that fails, argv0 is made absolute instead. A program at
// /opt/zemlo/zemlo-content-check gives /opt/zemlo/content.
std::filesystem::path DefaultContentRoot(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        exe = std::filesystem::absolute(argv0, error);
    }
    return exe.parent_path() / "content";
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> content;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            // Takes effect as soon as it is reached, so arguments after it are not examined; a
            // wrong argument before it has already ended the run.
            return 0;
        }
        // The folder is consumed by the increment. If the option is given twice, the later folder
        // is used.
        if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else {
            // "--content" as the last argument also lands here, because no folder follows it, and
            // gets its own wording.
            std::fprintf(stderr, "zemlo-content-check: %s '%s'\n%s",
                         arg == "--content" ? "missing folder after" : "unknown option", argv[i], Usage);
            return 2;
        }
    }
    const std::filesystem::path root = content ? *content : DefaultContentRoot(argv[0]);
    try {
        // Declared before the ContentCheck and so destroyed after it. The types have to be
        // registered in it before Run, because loading tables and scenes depends on them.
        Engine::Runtime runtime;
        Korvo::RegisterKorvoTypes(runtime.Types());
        ZemloApplication::RegisterZemloTypes(runtime.Types());
        // Has to be set before Run, and to the same folder that the ContentCheck gets: some checks
        // open files under their own root, while the store is called with names alone.
        Engine::Application::SetContentRoot(root);

        ContentCheck check(root);
        const std::size_t problems = check.Run();
        if (problems > 0) {
            std::fflush(stdout); // the summary follows the problem lines when both go to one place
            std::fprintf(stderr, "zemlo-content-check: %zu problem%s in %s\n", problems, problems == 1 ? "" : "s",
                         root.c_str());
            return 1;
        }
        // The counts show how much was really examined, so that a run over a nearly empty folder
        // doesn't look like a full one.
        std::printf("zemlo-content-check: %s: %zu tables, %zu rows, %zu pictures, no problems\n", root.c_str(),
                    check.TablesLoaded(), check.RowsChecked(), check.PicturesRead());
        return 0;
    } catch (const std::exception& error) {
        // Reached by exceptions the checks don't turn into a problem line. The status is 1, the
        // same as when problems were reported.
        std::fprintf(stderr, "zemlo-content-check: %s\n", error.what());
        return 1;
    }
}
