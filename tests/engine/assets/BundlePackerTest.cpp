#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/PackedContent.h"

namespace {

void WriteSources(const PackedContent& content) {
    content.Write("Data/Notes/First.json", R"({"type": "Tests.Note", "text": "one"})");
    content.Write("Data/Links/Link.json", R"({"type": "Tests.Note", "text": "", "next": {"pathToAssetBundle": "notes"}})");
    content.Write("Scenes/Menu.json", R"({"objects": [{"name": "A", "components": [{"type": "X", "n": {"bundle": "links", "asset": "Link"}}]}]})");
}

constexpr const char* Layout = R"({"bundles": [
    {"name": "notes", "folders": ["Data/Notes"]},
    {"name": "links", "folders": ["Data/Links"]},
    {"name": "menu_scenes", "scenes": ["Scenes/Menu.json"]}]})";

TEST(BundlePackerTest, ListsDirectAndTransitiveDependenciesFromReferences) {
    PackedContent content;
    WriteSources(content);
    const auto bundles = content.Pack(Layout);
    ASSERT_EQ(bundles.size(), 3u);
    EXPECT_EQ(bundles[0].name, "notes");
    EXPECT_TRUE(bundles[0].dependencies.empty());
    EXPECT_EQ(bundles[1].dependencies, (std::vector<std::string>{"notes"}));
    EXPECT_FALSE(bundles[1].isSceneBundle);
    EXPECT_TRUE(bundles[2].isSceneBundle);
    EXPECT_EQ(bundles[2].dependencies, (std::vector<std::string>{"links"}));
    EXPECT_EQ(bundles[2].allDependencies, (std::vector<std::string>{"links", "notes"}));
    for (const char* file : {"notes", "links", "menu_scenes", "AssetBundles"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(content.Bundle(file))) << file;
    }
}

TEST(BundlePackerTest, RepackingUnchangedContentLeavesTheFilesAlone) {
    PackedContent content;
    WriteSources(content);
    content.Pack(Layout);
    const auto notesTime = std::filesystem::last_write_time(content.Bundle("notes"));
    const auto menuTime = std::filesystem::last_write_time(content.Bundle("menu_scenes"));
    std::filesystem::last_write_time(content.Bundle("notes"), notesTime - std::chrono::hours(1));
    std::filesystem::last_write_time(content.Bundle("menu_scenes"), menuTime - std::chrono::hours(1));
    content.Write("Scenes/Menu.json", R"({"objects": []})");
    content.Pack(Layout);
    EXPECT_EQ(std::filesystem::last_write_time(content.Bundle("notes")), notesTime - std::chrono::hours(1));
    EXPECT_NE(std::filesystem::last_write_time(content.Bundle("menu_scenes")), menuTime - std::chrono::hours(1));
}

struct BadLayout {
    const char* layout;
    const char* problem;
};

TEST(BundlePackerTest, RefusesLayoutsThatCannotBePacked) {
    const BadLayout cases[] = {
        {R"({"bundles": [{"name": "Notes", "folders": ["Data/Notes"]}]})", "\"Notes\" is not a bundle name"},
        {R"({"bundles": [{"name": "a/b", "folders": ["Data/Notes"]}]})", "\"a/b\" is not a bundle name"},
        {R"({"bundles": [{"name": "notes", "folders": ["../outside"]}]})", "which is not a path inside the content folder"},
        {R"({"bundles": [{"name": "notes", "folders": ["Data/Missing"]}]})", "the folder \"Data/Missing\" of \"notes\" does not exist"},
        {R"({"bundles": [{"name": "notes", "folders": ["Data/Notes"]}, {"name": "notes", "folders": ["Data/Links"]}]})",
         "the bundle \"notes\" is declared twice"},
        {R"({"bundles": [{"name": "mixed", "folders": ["Data/Notes"], "scenes": ["Scenes/Menu.json"]}]})",
         "holds either \"folders\" of assets or \"scenes\""},
        {R"({"bundles": [{"name": "menu", "scenes": ["Scenes/Menu.json"]}]})",
         "refers to the bundle \"links\", which the layout does not declare"},
        {R"({"bundles": [)", "malformed JSON"},
    };
    for (const BadLayout& c : cases) {
        SCOPED_TRACE(c.layout);
        PackedContent content;
        WriteSources(content);
        try {
            content.Pack(c.layout);
            ADD_FAILURE() << "packed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST(BundlePackerTest, RefusesADependencyCycle) {
    PackedContent content;
    content.Write("A/a.json", R"({"pathToAssetBundle": "b"})");
    content.Write("B/b.json", R"({"pathToAssetBundle": "a"})");
    EXPECT_THROW(content.Pack(R"({"bundles": [{"name": "a", "folders": ["A"]}, {"name": "b", "folders": ["B"]}]})"),
                 std::runtime_error);
}

} // namespace
