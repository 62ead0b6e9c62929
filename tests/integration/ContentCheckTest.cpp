// The content checker run as a program: over small fixture content roots written to a temporary
// folder (one that passes, and broken ones that each produce a known problem line), and over the
// build's own content root once the tables exist there (until then that test is skipped).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/MeshFile.h"
#include "engine/render/PngFile.h"
#include "engine/render/RgbaImage.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

// Only `lines` is filtered; `output` keeps the decoder's messages for failure reports. The tests
// count the lines exactly, one for a good root and two for a broken one, so a stray decoder
// message would fail them.
RunResult RunChecker(const std::string& arguments) {
    RunResult result = RunProgram(std::string(ZEMLO_CONTENT_CHECK) + " " + arguments);
    // The PNG decoder's own messages about a damaged file, besides the checker's line for it.
    std::erase_if(result.lines, [](const std::string& line) { return line.starts_with("libpng "); });
    return result;
}

// These nine, with the country, landmark and people tables, make the twelve tables that the
// passing test expects in the summary. The fixture builds a table of 15 rows for each name here.
const std::vector<std::string> RegionTables = {
    "ChinaRegionDataLibrary", "FranceRegionDataLibrary",      "GermanyRegionDataLibrary",
    "IndiaRegionDataLibrary", "ItalyRegionDataLibrary",       "RussiaRegionDataLibrary",
    "SwitzerlandRegionDataLibrary", "UKRegionDataLibrary",    "USARegionDataLibrary",
};

// The fixture deals these out by row number modulo 10, so its 30 countries give each region three.
// A key outside the checker's own list is reported, as the Region_Atlantis case shows.
const std::vector<std::string> RegionKeys = {
    "Region_Asia",         "Region_Europe",  "Region_Africa",     "Region_CentralAmerica", "Region_Caribbean",
    "Region_SouthAmerica", "Region_Oceania", "Region_MiddleEast", "Region_SoutheastAsia",  "Region_NorthAmerica",
};

// Fields whose text is a localisation key; Write makes a translation for each value found in them.
// They are matched by field name whatever the table, so "region" covers a country's region, a
// landmark's country and a region table's own names.
const std::set<std::string> KeyFields = {"country", "region",      "capitalCity",  "currencyGroup",
                                         "landmark", "name",       "description", "birthCountry"};
// Fields whose text is a path below Addressable; Write puts a picture there for each value. The
// fixture leaves capitalCityImagePath blank, and a blank path makes no file.
const std::set<std::string> ImageFields = {"flagPath", "capitalCityImagePath", "imagePath", "regionFlagPath"};

// A small PNG of a few pixels, made once with the engine's writer.
const std::string& PictureBytes() {
    // The lambda runs on the first call only, and later calls return the same string. The image is
    // 4 by 3 pixels with four bytes each, 48 bytes in all.
    static const std::string bytes = [] {
        const TemporaryDirectory folder("zemlo-content-picture");
        const std::filesystem::path file = folder.Path() / "picture.png";
        Engine::PngFile::Write(file, Engine::RgbaImage{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 200)});
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

// A content root in the making: every table as JSON, the translations and images they need
// (written for every key and path the tables hold, less the ones a test takes away), the flag
// sheet with its texture, and the globe's Earth scene with a highlight
// mesh and a countryMapping entry for every country (less those the globe leaves out). The
// default passes every check.
struct Fixture {
    // Keyed by table name, which is also the file name without its extension. Json keeps members
    // in the order they were added, which matters because the rows are found by position, as the
    // second member.
    std::map<std::string, Json> tables;
    // Keys and images are still gathered from the entry of the same name in `tables`; only the
    // file's text is replaced. A malformed table therefore causes no second problem elsewhere.
    std::map<std::string, std::string> rawTables;          // written as they are instead
    std::map<std::string, std::set<std::string>> untranslated; // key -> languages without its text
    // Paths exactly as the tables hold them, relative to Addressable, for example "People/P4.png".
    std::set<std::string> missingImages;
    std::map<std::string, std::string> damagedImages; // image path -> the bytes written instead
    // Valid indexes run from 0 to 39. The default rows go no higher than 29, so 40 is the first
    // index that fails.
    int flagCount = 40;
    bool writeFlagSheet = true;
    bool writeFlagSheetTexture = true;
    bool writeTranslations = true;
    bool writeEarth = true;
    // Names here and in the three sets and lists that follow lack the "CountryData_" prefix, since
    // WriteEarth cuts it off before comparing.
    std::set<std::string> notOnTheGlobe;        // countries the Earth has no highlight for, as the globe drops them
    // The highlight object and its mesh are still written for these; only the mapping entry is
    // left out.
    std::set<std::string> unlit;                // countries left out of the countryMapping
    std::vector<std::string> extraHighlights;   // mapped and drawn, though no country has the name
    std::set<std::string> meshlessHighlights;   // highlights whose renderer has no mesh
    std::function<void(Json&)> alterEarth;      // changes the Earth scene before it is packed
    std::string frontendScene;                  // written as Scenes/FrontendUI.json when set

    // Several counts sit on the checker's minimum on purpose: 25 landmarks, and 15 rows in each
    // region table. Taking one row away is then enough to break the rule. Countries have some
    // slack, 30 against the 25 that the globe needs, so a case can rename one without upsetting
    // the count.
    Fixture() {
        Json countries = Json::array();
        for (int i = 0; i < 30; ++i) {
            const std::string n = std::to_string(i);
            // The population starts at 3000000000, above the 2147483647 that a signed 32-bit
            // integer can hold, so the default also shows that large figures are accepted. Five
            // currencies are shared out by i % 5, one more than the currency mode needs. The blank
            // capitalCityImagePath is allowed, while a blank flagPath is a problem with a case of
            // its own.
            countries.push_back({{"country", "CountryData_Country" + n}, {"flagPath", "Flags/C" + n + ".png"},
                                 {"flagSpriteSheetIndex", i}, {"region", RegionKeys[static_cast<std::size_t>(i % 10)]},
                                 {"capitalCity", "CapitalCity_" + n}, {"capitalCityImagePath", ""},
                                 {"population", 3000000000LL + i}, {"totalAreaSqKm", 1000 + i},
                                 {"landAreaSqKm", 900 + i}, {"currencyGroup", "Currency_" + std::to_string(i % 5)},
                                 {"grossDomesticProductUSD", 5000000000LL + i},
                                 {"purchasingPowerParityUSD", 7000000000LL + i},
                                 {"purchasingPowerParityPerCapitaUSD", 20000 + i},
                                 // A figure no source gives, as the country table marks it.
                                 {"cO2EmissionsMillionTonnesPerYear", i == 7 ? -1.0 : 10.5 + i},
                                 {"recognisabilityFactor", 1.0 - i / 100.0}});
        }
        // The type has to come first and the list of rows second, because Rows, Write and
        // WriteEarth all step over one member to reach the rows.
        tables["CountryDataLibrary"] = {{"type", "CountryDataLibrary"}, {"countryData", countries}};
        Json landmarks = Json::array();
        for (int i = 0; i < 25; ++i) {
            const std::string n = std::to_string(i);
            // A landmark's "region" holds a country key. The sprite index uses the same i % 10, so
            // landmark 13 belongs to Country3 and shows sprite 3, the flag of that country.
            landmarks.push_back({{"landmark", "Landmark_" + n}, {"imagePath", "Landmarks/L" + n + ".png"},
                                 {"region", "CountryData_Country" + std::to_string(i % 10)},
                                 {"regionSpriteSheetIndex", i % 10}});
        }
        tables["LandmarksDataLibrary"] = {{"type", "LandmarksDataLibrary"}, {"landmarksData", landmarks}};
        Json people = Json::array();
        for (int i = 0; i < 25; ++i) {
            const std::string n = std::to_string(i);
            // Six birth countries are in use, against the four that the people mode needs. The
            // description is a key too, so each person needs two texts of their own.
            people.push_back({{"name", "Person_" + n}, {"imagePath", "People/P" + n + ".png"},
                              {"description", "Person_" + n + "_Desc"}, {"dateOfBirth", "1900-01-01"},
                              {"birthCountry", "CountryData_Country" + std::to_string(i % 6)},
                              {"birthCountrySpriteSheetIndex", i % 6}});
        }
        tables["PeopleDataLibrary"] = {{"type", "PeopleDataLibrary"}, {"peopleData", people}};
        for (const std::string& table : RegionTables) {
            Json regions = Json::array();
            for (int i = 0; i < 15; ++i) {
                // The table name is part of each key and path, so the nine tables share no text
                // and no picture. The picture count in the passing test relies on that.
                const std::string n = table + "_" + std::to_string(i);
                regions.push_back({{"region", "Region_" + n}, {"regionFlagPath", "Regions/" + n + ".png"},
                                   {"capitalCity", "CapitalCity_" + n}});
            }
            tables[table] = {{"type", table}, {"regionData", regions}};
        }
    }

    // The list of rows of `table` (its second member).
    Json& Rows(const std::string& table) { return std::next(tables.at(table).begin()).value(); }

    // Walks the tables once, writing each file and its pictures and collecting the keys on the
    // way. The translations come last because they need the complete list of keys. Files already
    // in `root` are not removed, so it expects a fresh folder.
    void Write(const std::filesystem::path& root) const {
        const std::filesystem::path libraries = root / "Resources" / "Libraries";
        std::filesystem::create_directories(libraries);
        // The set drops repeats while the vector keeps the order of first appearance.
        // CountryData_Country1 occurs in the country, landmark and people tables but gets one line
        // per language.
        std::set<std::string> keys;
        std::vector<std::string> orderedKeys;
        for (const auto& [name, table] : tables) {
            // The stream is a temporary, so the file is flushed and closed at the end of the
            // statement, before the checker can read it.
            std::ofstream(libraries / (name + ".json")) << table.dump(2);
            for (const Json& row : std::next(table.begin()).value()) {
                for (const auto& [field, value] : row.items()) {
                    // Figures are skipped, and so is a wrong type set by a case, such as the
                    // number 3 as a capital city. Asking such a value for a string would throw and
                    // end the test before the checker ran.
                    if (!value.is_string()) {
                        continue;
                    }
                    const std::string text = value.get<std::string>();
                    // The insertion stands last so that it happens only for a key field with text.
                    // A blank key is left out of the translations, as it would give a line with
                    // nothing before the equals sign.
                    if (KeyFields.contains(field) && !text.empty() && keys.insert(text).second) {
                        orderedKeys.push_back(text);
                    }
                    // A path with ".." would put a file outside Addressable: "../Resources/x.png"
                    // would land in Resources. No picture is made for it, and the checker is left
                    // to report the path itself.
                    if (ImageFields.contains(field) && !text.empty() && !missingImages.contains(text) &&
                        text.find("..") == std::string::npos) {
                        const std::filesystem::path image = root / "Addressable" / text;
                        std::filesystem::create_directories(image.parent_path());
                        // A damaged picture does exist at its path, which sets it apart from a
                        // missing one: the checker finds the file and then fails to read it.
                        const auto damaged = damagedImages.find(text);
                        std::ofstream(image, std::ios::binary) << (damaged != damagedImages.end() ? damaged->second : PictureBytes());
                    }
                }
            }
        }
        // Has to follow the loop above, so that the raw text replaces the file written there under
        // the same name.
        for (const auto& [name, text] : rawTables) {
            std::ofstream(libraries / (name + ".json")) << text;
        }
        // The texture is written only inside this block, so leaving out the sheet leaves out its
        // picture as well and the root has one problem, not two.
        if (writeFlagSheet) {
            Json sprites = Json::array();
            for (int i = 0; i < flagCount; ++i) {
                // The sprites lie side by side in one row. The last of 40 starts at x = 39 * 64 =
                // 2496 and ends at 2560, exactly the width of the texture made below.
                sprites.push_back({{"name", "F" + std::to_string(i)}, {"x", i * 64}, {"y", 0}, {"width", 64}, {"height", 48}});
            }
            std::filesystem::create_directories(root / "Resources" / "SpriteSheets");
            std::ofstream(root / "Resources" / "SpriteSheets" / "CountryFlagsSmall.json")
                << Json{{"texture", "CountryFlagsSmall.png"}, {"sprites", sprites}}.dump();
            if (writeFlagSheetTexture) {
                // The lower bound of one sprite keeps the picture from having no width when
                // flagCount is 0.
                const int width = std::max(flagCount, 1) * 64;
                // The cast comes before the multiplication, so the size is worked out as size_t.
                // With 40 flags it is 2560 * 48 * 4 = 491520 bytes.
                Engine::PngFile::Write(root / "Resources" / "SpriteSheets" / "CountryFlagsSmall.png",
                                       Engine::RgbaImage{width, 48, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 48 * 4, 90)});
            }
        }
        if (writeEarth) {
            WriteEarth(root);
        }
        // The default root has no such scene and still passes, so the checker looks into this file
        // only when it is there.
        if (!frontendScene.empty()) {
            std::filesystem::create_directories(root / "Scenes");
            std::ofstream(root / "Scenes" / "FrontendUI.json") << frontendScene;
        }
        if (writeTranslations) {
            const std::filesystem::path folder = root / "Resources" / "LocalisationData";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "LocalisationData.json")
                << R"({"supportedLanguages": ["EnglishGB", "German"], "useSimilarDialectsAsPrimaryFallback": true,
                      "fallbackLanguage": "EnglishGB", "languageFiles": {"EnglishGB": "en-GB.txt", "German": "de.txt"}})";
            // Both files are written from the same list of keys, so the languages differ only in
            // the prefix and in what `untranslated` takes away.
            for (const auto& [language, file, prefix] :
                 {std::tuple{"EnglishGB", "en-GB.txt", "Text of "}, std::tuple{"German", "de.txt", "Text von "}}) {
                std::ofstream out(folder / file);
                out << "# Tables\n";
                for (const std::string& key : orderedKeys) {
                    // With untranslated["Landmark_5"] = {"German"}, en-GB.txt gets "Landmark_5 =
                    // Text of Landmark_5" and de.txt gets no line for that key. A key listed for
                    // both languages appears in neither file.
                    const auto omitted = untranslated.find(key);
                    if (omitted == untranslated.end() || !omitted->second.contains(language)) {
                        out << key << " = " << prefix << key << "\n";
                    }
                }
            }
        }
    }

    // The highlights come from the country table as it stands when written, so a case that changes
    // a country's key changes the globe with it. Mesh file, highlight objects and mapping are
    // built in one loop and therefore agree by name unless one of the sets says otherwise.
    void WriteEarth(const std::filesystem::path& root) const {
        std::vector<std::string> names;
        for (const Json& row : std::next(tables.at("CountryDataLibrary").begin()).value()) {
            std::string name = row["country"].get<std::string>();
            // "CountryData_Country4" becomes "Country4". A key without the prefix, as in the case
            // with plain "France", is kept whole.
            if (name.starts_with("CountryData_")) {
                name.erase(0, std::string("CountryData_").size());
            }
            // Small countries are not dropped here by themselves. Renaming row 3 to
            // CountryData_Monaco without listing Monaco in notOnTheGlobe still gives it a
            // highlight, and that is the problem the case wants reported.
            if (!notOnTheGlobe.contains(name)) {
                names.push_back(name);
            }
        }
        // Added after the table's names, these get a mesh, an object and a mapping entry like the
        // rest, so only the missing country is wrong with them.
        names.insert(names.end(), extraHighlights.begin(), extraHighlights.end());
        std::vector<Engine::NamedMesh> meshes;
        Json highlights = Json::array();
        Json mapping = Json::object();
        for (const std::string& name : names) {
            // One triangle is enough, since these tests ask only whether a highlight has a mesh.
            auto mesh = std::make_shared<Engine::Mesh>();
            mesh->SetVertices({{0, 0, -5}, {0, 1, -5}, {1, 0, -5}});
            mesh->SetTriangles({0, 1, 2});
            meshes.push_back({name, mesh});
            Json renderer = {{"type", "Engine.MeshRenderer"}, {"enabled", false}};
            // The mesh itself stays in the file under this name; what is missing is the renderer's
            // reference to it.
            if (!meshlessHighlights.contains(name)) {
                renderer["mesh"] = {{"path", "Earth/Highlights.zmesh"}, {"mesh", name}};
            }
            highlights.push_back({{"name", name}, {"components", Json::array({renderer})}});
            if (!unlit.contains(name)) {
                // The path goes through the parent object "Highlights" in the scene below, so that
                // object's name and this prefix must stay the same.
                mapping[name] = {{"object", "Highlights/" + name}};
            }
        }
        std::filesystem::create_directories(root / "Resources" / "Earth");
        const std::vector<std::byte> bytes = Engine::MeshFile::Serialise(meshes);
        std::ofstream(root / "Resources" / "Earth" / "Highlights.zmesh", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The order of objects and components is relied on elsewhere: the camera is objects[2] and
        // GlobeCameraMovement its components[1]. Cases alter the scene by those indexes, and an
        // expected problem line spells them out. Json::array states that a list of one component
        // is an array, which nested braces alone leave open.
        Json scene = {{"objects",
                       {{{"name", "Globe"}, {"components", Json::array({{{"type", "Engine.MeshRenderer"}}})}},
                        {{"name", "Highlights"}, {"children", highlights}},
                        {{"name", "Main Camera"},
                         {"components", Json::array({{{"type", "Engine.Camera"}},
                                                     {{"type", "GlobeCameraMovement"},
                                                      {"globe", {{"object", "Globe"}}},
                                                      {"countryMapping", mapping}}})}}}}};
        if (alterEarth) {
            alterEarth(scene);
        }
        std::filesystem::create_directories(root / "Scenes");
        std::ofstream(root / "Scenes" / "Earth.json") << scene.dump(2);
    }
};

class ContentCheckTest : public testing::Test {
protected:
    // The path is in single quotes because the command line is given as one string. The fixture is
    // written into the test's own folder, so one call per test keeps the content unmixed.
    RunResult Check(const Fixture& fixture) const {
        fixture.Write(root);
        return RunChecker("--content '" + root.string() + "'");
    }

    // Has to be declared before `root`, because members are initialised in order of declaration
    // and `root` reads its path from here.
    TemporaryDirectory directory{"zemlo-content-check"};
    const std::filesystem::path root = directory.Path();
};

TEST_F(ContentCheckTest, ContentThatMeetsEveryRulePasses) {
    const RunResult result = Check(Fixture());

    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Asserted, not just expected, because the next check reads the first line and there may be
    // none.
    ASSERT_EQ(result.lines.size(), 1u) << result.output;
    // That is 215 rows. Each row brings one picture of its own, and the texture of the flag sheet
    // makes 216.
    const int rows = 30 + 25 + 25 + 9 * 15;
    const int pictures = 30 + 25 + 25 + 9 * 15 + 1; // one per row, and the flag sheet
    EXPECT_THAT(result.lines[0], HasSubstr(": 12 tables, " + std::to_string(rows) + " rows, " + std::to_string(pictures) +
                                           " pictures, no problems"));
}

// One way to spoil a passing fixture and the line it must cause. The label becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct BrokenCase {
    const char* label;
    std::function<void(Fixture&)> breakIt;
    std::string line;     // expected among the output lines
    bool prefix = false;  // `line` is the start of the line
};

// GoogleTest finds this by argument-dependent lookup and prints the label when a case fails;
// without it the parameter would be shown as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.label; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one that ContentCheckTest already has.
class BrokenContentTest : public ContentCheckTest, public testing::WithParamInterface<BrokenCase> {};

// A case must break exactly one rule, as a second problem would add a line and fail the count.
// When the fixture or a rule changes, look for cases that now cause side effects; several below
// take extra steps to avoid them.
TEST_P(BrokenContentTest, NamesTheFileRowAndFieldOfTheProblemAndFails) {
    const BrokenCase& c = GetParam();
    Fixture fixture;
    c.breakIt(fixture);

    const RunResult result = Check(fixture);

    EXPECT_EQ(result.exitCode, 1) << result.output;
    ASSERT_EQ(result.lines.size(), 2u) << result.output; // the problem alone, then the summary
    // Used where the rest of the line is a message that the case does not pin down, such as the
    // reason why a picture can't be read.
    if (c.prefix) {
        EXPECT_THAT(result.lines[0], testing::StartsWith(c.line));
    } else {
        EXPECT_EQ(result.lines[0], c.line);
    }
    // The count reads "1 problem" in the singular, and the path is the root just as it was passed
    // on the command line.
    EXPECT_EQ(result.lines[1], "zemlo-content-check: 1 problem in " + root.string());
}

// The checker names files relative to the content root, followed by the row, counted from 0, and
// the field: "countryData[2].country" is the third country.
const std::string Countries = "Resources/Libraries/CountryDataLibrary.json: ";
const std::string Landmarks = "Resources/Libraries/LandmarksDataLibrary.json: ";
const std::string People = "Resources/Libraries/PeopleDataLibrary.json: ";
const std::string Earth = "Scenes/Earth.json: ";
// Shared by two cases: a key without the prefix, and the bare prefix with no name after it.
const std::string CountryKeyForm = " is not a country key (\"CountryData_\" followed by the name without spaces)";

// Figures follow one rule in three cases: -1 marks a figure that no source gives, so both 0 and
// other negative numbers are reported. The cases with too few rows remove one from a table that
// sits on its minimum, 15 to 14 regions and 25 to 24 landmarks. The truncated flag keeps the first
// half of a real PNG, whereas the other damaged picture is plain text. The last argument names
// each test after its label.
INSTANTIATE_TEST_SUITE_P(
    Problems, BrokenContentTest,
    testing::Values(
        BrokenCase{"CountryKeyWithoutPrefix", [](Fixture& f) { f.Rows("CountryDataLibrary")[2]["country"] = "France"; },
                   Countries + "countryData[2].country: \"France\"" + CountryKeyForm},
        BrokenCase{"LandmarkCountryWithoutAName",
                   [](Fixture& f) { f.Rows("LandmarksDataLibrary")[3]["region"] = "CountryData_"; },
                   Landmarks + "landmarksData[3].region: \"CountryData_\"" + CountryKeyForm},
        BrokenCase{"EmptyBirthCountry", [](Fixture& f) { f.Rows("PeopleDataLibrary")[1]["birthCountry"] = ""; },
                   People + "peopleData[1].birthCountry: empty localisation key"},
        BrokenCase{"UnknownRegionKey", [](Fixture& f) { f.Rows("CountryDataLibrary")[4]["region"] = "Region_Atlantis"; },
                   Countries + "countryData[4].region: \"Region_Atlantis\" is not one of "
                               "CountryDataLibrary::ValidRegionLocKeys"},
        BrokenCase{"FigureLeftZero", [](Fixture& f) { f.Rows("CountryDataLibrary")[5]["totalAreaSqKm"] = 0; },
                   Countries + "countryData[5].totalAreaSqKm: 0 reads as a figure; a figure no source gives is -1"},
        BrokenCase{"GapLeftZero",
                   [](Fixture& f) { f.Rows("CountryDataLibrary")[8]["cO2EmissionsMillionTonnesPerYear"] = 0.0; },
                   Countries + "countryData[8].cO2EmissionsMillionTonnesPerYear: 0 reads as a figure; a figure no "
                               "source gives is -1"},
        BrokenCase{"NegativeFigure", [](Fixture& f) { f.Rows("CountryDataLibrary")[3]["coastlineKm"] = -20; },
                   Countries + "countryData[3].coastlineKm: -20 is negative; a figure no source gives is -1"},
        BrokenCase{"MisspeltField", [](Fixture& f) { f.Rows("CountryDataLibrary")[1]["populaton"] = 5; },
                   Countries + "countryData[1].populaton: unknown field of CountryData"},
        BrokenCase{"WrongValueType", [](Fixture& f) { f.Rows("UKRegionDataLibrary")[0]["capitalCity"] = 3; },
                   "Resources/Libraries/UKRegionDataLibrary.json: regionData[0].capitalCity: expected a string, found "
                   "an integer"},
        BrokenCase{"MissingTable", [](Fixture& f) { f.tables.erase("USARegionDataLibrary"); },
                   "Resources/Libraries/USARegionDataLibrary.json: no such file"},
        BrokenCase{"TableOfAnotherType",
                   [](Fixture& f) { f.tables.at("ChinaRegionDataLibrary")["type"] = "FranceRegionDataLibrary"; },
                   "Resources/Libraries/ChinaRegionDataLibrary.json: type: \"FranceRegionDataLibrary\" is not the type "
                   "of this table, ChinaRegionDataLibrary"},
        BrokenCase{"MalformedTable", [](Fixture& f) { f.rawTables["PeopleDataLibrary"] = R"({"type": "PeopleDataLibrary",)"; },
                   People + "malformed JSON: ", true},
        BrokenCase{"TextMissingInOneLanguage", [](Fixture& f) { f.untranslated["Landmark_5"] = {"German"}; },
                   Landmarks + "landmarksData[5].landmark: \"Landmark_5\" has no text in German"},
        BrokenCase{"KeyWithoutAnyText", [](Fixture& f) { f.untranslated["CapitalCity_3"] = {"EnglishGB", "German"}; },
                   Countries + "countryData[3].capitalCity: \"CapitalCity_3\" has no text in any supported language"},
        BrokenCase{"SpriteIndexPastTheSheet",
                   [](Fixture& f) { f.Rows("PeopleDataLibrary")[2]["birthCountrySpriteSheetIndex"] = 40; },
                   People + "peopleData[2].birthCountrySpriteSheetIndex: 40 is not an index of the sprite sheet "
                            "\"CountryFlagsSmall\" (40 sprites)"},
        BrokenCase{"NegativeSpriteIndex", [](Fixture& f) { f.Rows("CountryDataLibrary")[0]["flagSpriteSheetIndex"] = -1; },
                   Countries + "countryData[0].flagSpriteSheetIndex: -1 is not an index of the sprite sheet "
                               "\"CountryFlagsSmall\" (40 sprites)"},
        BrokenCase{"MissingSpriteSheet", [](Fixture& f) { f.writeFlagSheet = false; },
                   "Resources/SpriteSheets/CountryFlagsSmall.json: no such file"},
        BrokenCase{"MissingImage", [](Fixture& f) { f.missingImages.insert("People/P4.png"); },
                   People + "peopleData[4].imagePath: \"People/P4.png\" is not a file under Addressable/"},
        BrokenCase{"TruncatedFlagPicture",
                   [](Fixture& f) { f.damagedImages["Flags/C3.png"] = PictureBytes().substr(0, PictureBytes().size() / 2); },
                   "Addressable/Flags/C3.png: Can't read the image ", true},
        BrokenCase{"TextInsteadOfAPicture", [](Fixture& f) { f.damagedImages["People/P2.png"] = "a portrait, to follow"; },
                   "Addressable/People/P2.png: Can't read the image ", true},
        BrokenCase{"SpriteSheetWithoutItsPicture", [](Fixture& f) { f.writeFlagSheetTexture = false; },
                   "Resources/SpriteSheets/CountryFlagsSmall.json: The sprite sheet ", true},
        BrokenCase{"EmptyFlagPath", [](Fixture& f) { f.Rows("CountryDataLibrary")[6]["flagPath"] = ""; },
                   Countries + "countryData[6].flagPath: empty image path"},
        BrokenCase{"ImagePathLeavingTheImageRoot",
                   [](Fixture& f) { f.Rows("ItalyRegionDataLibrary")[2]["regionFlagPath"] = "../Resources/x.png"; },
                   "Resources/Libraries/ItalyRegionDataLibrary.json: regionData[2].regionFlagPath: "
                   "\"../Resources/x.png\" leaves the image root Addressable/"},
        BrokenCase{"TooFewRegions", [](Fixture& f) { f.Rows("GermanyRegionDataLibrary").erase(14); },
                   "Resources/Libraries/GermanyRegionDataLibrary.json: regionData: 14 rows; at least 15 are needed "
                   "(the Germany regions mode)"},
        BrokenCase{"TooFewLandmarks", [](Fixture& f) { f.Rows("LandmarksDataLibrary").erase(0); },
                   Landmarks + "landmarksData: 24 rows; at least 25 are needed (the landmarks mode)"},
        BrokenCase{"TooFewCountriesLeftForTheGlobe",
                   [](Fixture& f) {
                       // Countries that the globe's filter drops. Six of them leave 30 - 6 = 24,
                       // one fewer than the 25 needed.
                       const char* small[] = {"Malta", "Monaco", "Nauru", "Tuvalu", "Palau", "Samoa"};
                       for (std::size_t i = 0; i < 6; ++i) {
                           // Rows 10 to 15 are renamed, not removed, so the country table still
                           // has 30 rows and only the filtered count is too low.
                           f.Rows("CountryDataLibrary")[10 + i]["country"] = std::string("CountryData_") + small[i];
                           // Keeps their highlights out of the Earth scene as well. Otherwise each
                           // would be reported as not being a country of the globe table, and the
                           // case would have more than one problem.
                           f.notOnTheGlobe.insert(small[i]);
                       }
                   },
                   Countries + "countryData: 24 rows; at least 25 are needed (the globe mode, after its filter)"},
        BrokenCase{"TooFewDistinctCurrencies",
                   [](Fixture& f) {
                       int i = 0;
                       for (Json& row : f.Rows("CountryDataLibrary")) {
                           // The remainder gives Currency_0, Currency_1 and Currency_2 in turn,
                           // three answers where four are needed. The row count and the other
                           // fields stay as they were.
                           row["currencyGroup"] = "Currency_" + std::to_string(i++ % 3);
                       }
                   },
                   Countries + "countryData[*].currencyGroup: 3 distinct answers; at least 4 are needed (the currency "
                               "mode)"},
        BrokenCase{"TooFewDistinctBirthCountries",
                   [](Fixture& f) {
                       for (Json& row : f.Rows("PeopleDataLibrary")) {
                           // The key belongs to a country in the default table and gets its
                           // translation as usual, so the lack of variety is the only fault.
                           row["birthCountry"] = "CountryData_Country1";
                       }
                   },
                   People + "peopleData[*].birthCountry: 1 distinct answers; at least 4 are needed (the people mode)"},
        BrokenCase{"MissingTranslationTable", [](Fixture& f) { f.writeTranslations = false; },
                   "Resources/LocalisationData: ", true},
        BrokenCase{"GlobeCountryWithoutAHighlight", [](Fixture& f) { f.unlit.insert("Country4"); },
                   Earth + "countryMapping: the globe country \"Country4\" has no highlight"},
        BrokenCase{"HighlightWithoutACountry", [](Fixture& f) { f.extraHighlights.push_back("Atlantis"); },
                   Earth + "countryMapping.Atlantis: \"Atlantis\" is not a country of the globe table"},
        BrokenCase{"HighlightOfACountryTheGlobeLeavesOut",
                   [](Fixture& f) { f.Rows("CountryDataLibrary")[3]["country"] = "CountryData_Monaco"; },
                   Earth + "countryMapping.Monaco: \"Monaco\" is not a country of the globe table"},
        BrokenCase{"HighlightWithoutAMesh", [](Fixture& f) { f.meshlessHighlights.insert("Country2"); },
                   Earth + "countryMapping.Country2: the highlight has no mesh"},
        BrokenCase{"HighlightOfAnObjectThatIsNotThere",
                   [](Fixture& f) {
                       // The scene does not exist until WriteEarth builds it, so the case stores a
                       // change to be applied then.
                       f.alterEarth = [](Json& scene) {
                           // Country1 keeps its mapping entry and only the path in it is wrong, so
                           // the report concerns the missing object and not a country without a
                           // highlight.
                           scene["objects"][2]["components"][1]["countryMapping"]["Country1"] = {{"object", "Highlights/Nowhere"}};
                       };
                   },
                   Earth + "objects[2].components[1].countryMapping.Country1: no object at \"Highlights/Nowhere\" in the scene"},
        BrokenCase{"EarthWithoutItsCamera",
                   [](Fixture& f) { f.alterEarth = [](Json& scene) { scene["objects"].erase(2); }; },
                   Earth + "no GlobeCameraMovement: the globe's camera is missing"},
        BrokenCase{"MissingEarthScene", [](Fixture& f) { f.writeEarth = false; }, Earth + "no such file"},
        BrokenCase{"InterfaceSceneWithAnUnknownSprite",
                   [](Fixture& f) {
                       // The sheet named here is the one Write makes, with sprites F0 to F39. The
                       // file is therefore found and only the sprite's name is unknown.
                       f.frontendScene = R"({"objects": [{"name": "TitleScreen", "rectTransform": {}, "components": [
                         {"type": "Engine.Image", "sprite": {"sheet": "SpriteSheets/CountryFlagsSmall.json", "sprite": "Nope"}}]}]})";
                   },
                   "Scenes/FrontendUI.json: objects[0].components[0].sprite: The sprite sheet SpriteSheets/CountryFlagsSmall.json "
                   "has no sprite \"Nope\""}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

// Status 2 is kept for a command line the checker can't use, here an unknown option and an option
// without its value, while 1 means that problems were found in the content. Asking for help counts
// as success.
TEST_F(ContentCheckTest, ABadCommandLineIsAUsageError) {
    EXPECT_EQ(RunChecker("--contents x").exitCode, 2);
    EXPECT_EQ(RunChecker("--content").exitCode, 2);
    const RunResult help = RunChecker("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--content DIR"));
}

// Skipped until the content pipeline has written every table (the country table came first; the
// landmark, people and region tables follow), so that a partly authored content root is not
// mistaken for a fault of the checker.
TEST(ContentCheckOfTheSource, TheAuthoredContentRootPasses) {
    // The content folder is taken to lie beside the tests' source folder, so this reads the source
    // tree and not a copy in the build folder.
    const std::filesystem::path root = std::filesystem::path(ZEMLO_TESTS_SOURCE_DIR).parent_path() / "content";
    std::string missing;
    // The same twelve tables as in the fixture. The loop goes through all of them without stopping
    // at the first gap, so the skip message names every table still to come.
    for (const char* table : {"CountryDataLibrary", "LandmarksDataLibrary", "PeopleDataLibrary", "ChinaRegionDataLibrary",
                              "FranceRegionDataLibrary", "GermanyRegionDataLibrary", "IndiaRegionDataLibrary",
                              "ItalyRegionDataLibrary", "RussiaRegionDataLibrary", "SwitzerlandRegionDataLibrary",
                              "UKRegionDataLibrary", "USARegionDataLibrary"}) {
        if (!std::filesystem::exists(root / "Resources" / "Libraries" / (std::string(table) + ".json"))) {
            missing += std::string(" ") + table;
        }
    }
    if (!missing.empty()) {
        // GTEST_SKIP returns from the test at once, so the checker is not run on a partial root.
        GTEST_SKIP() << "tables not authored yet:" << missing;
    }
    const RunResult result = RunChecker("--content '" + root.string() + "'");
    // The checker's whole output goes into the failure message, so the problem lines can be read
    // straight from the test log.
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

} // namespace
