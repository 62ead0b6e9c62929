// The translation checker over the shipped table and over a copy in which one language's text
// lost its "%s": the checker passes the first and rejects the second, naming the key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// Runs the Python translation checker as a separate program and judges it by exit code and output.
// The damaged table is a temporary copy, so the shipped files are never changed.
const std::filesystem::path SourceRoot = std::filesystem::path(ZEMLO_TESTS_SOURCE_DIR).parent_path();
const std::filesystem::path Table = SourceRoot / "content/Resources/LocalisationData";

// The quotes keep a path with spaces together as one argument.
std::string Check(const std::filesystem::path& folder) {
    return "python3 '" + (SourceRoot / "tools/content/check_translations.py").string() + "' '" + folder.string() + "'";
}

TEST(TranslationCheckTest, TheShippedTablePasses) {
    const RunResult result = RunProgram(Check(Table));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(TranslationCheckTest, ATranslationThatLostItsPlaceholderIsRejected) {
    TemporaryDirectory folder("zemlo-translations");
    std::filesystem::copy(Table, folder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path german = folder.Path() / "de.txt";
    std::ifstream in(german);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string content = text.str();
    const std::string key = "InfoScreen_SupportAddress = ";
    const std::size_t line = content.find(key);
    // Without the key, the replace below would start at npos and throw, hiding the real cause.
    ASSERT_NE(line, std::string::npos);
    const std::size_t end = content.find('\n', line);
    // Stops before the newline, so only this entry loses its placeholder and the next line stays
    // intact.
    content.replace(line, end - line, key + "Support");
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before the checker starts.
    std::ofstream(german) << content;

    const RunResult result = RunProgram(Check(folder.Path()));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("placeholders of InfoScreen_SupportAddress"), std::string::npos) << result.output;
}

} // namespace
