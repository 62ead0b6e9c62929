#include "framework/core/BuildVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/core/BuildGUID.h"

namespace Korvo::Automation {
namespace {

namespace fs = std::filesystem;

const fs::path buildVersionFile = "BuildVersion.txt";
const fs::path bundleVersionFile = fs::path("AssetBundles") / "BundleVersion.txt";
const fs::path buildIdFile = "BuildId.txt";

// Points the content root at a fresh folder and starts each test with empty caches.
class BuildVersionTest : public testing::Test {
protected:
    void SetUp() override {
        savedRoot = Engine::Application::ContentRoot();
        root = fs::temp_directory_path() / ("korvo-build-version-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
        Engine::Application::SetContentRoot(root);
        BuildVersion::ClearCache();
        BuildGUID::ClearCache();
    }
    void TearDown() override {
        BuildVersion::ClearCache();
        BuildGUID::ClearCache();
        Engine::Application::SetContentRoot(savedRoot);
        fs::remove_all(root);
    }

    void Write(const fs::path& relative, const std::string& text) const {
        const fs::path path = root / relative;
        fs::remove_all(path);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Puts a folder where the file should be, so the file exists but cannot be read.
    void MakeUnreadable(const fs::path& relative) const {
        fs::remove_all(root / relative);
        fs::create_directories(root / relative);
    }

    fs::path root;

private:
    fs::path savedRoot;
};

struct VersionCase {
    std::optional<std::string> build;
    std::optional<std::string> bundle;
    std::string expected;
};

TEST_F(BuildVersionTest, VersionIsTrimmedBuildVersionDotBundleVersion) {
    const std::vector<VersionCase> cases = {
        {" 1.4.2 \n", "7", "1.4.2.7"},
        {"\t2.0\r\n", " 13 \n", "2.0.13"},
        {"1.4.2", " \n\t", "1.4.2"},
        {"1.4.2", "", "1.4.2"},
        {"1.4.2", std::nullopt, "1.4.2"},
        {" \n", "7", ""},
        {std::nullopt, "7", ""},
    };
    for (const VersionCase& c : cases) {
        fs::remove_all(root / buildVersionFile);
        fs::remove_all(root / bundleVersionFile);
        if (c.build) {
            Write(buildVersionFile, *c.build);
        }
        if (c.bundle) {
            Write(bundleVersionFile, *c.bundle);
        }
        BuildVersion::ClearCache();
        EXPECT_EQ(BuildVersion::GetBuildVersion(), c.expected)
            << "build " << c.build.value_or("<missing>") << ", bundle " << c.bundle.value_or("<missing>");
    }
}

TEST_F(BuildVersionTest, MissingVersionIsReadAgainOnTheNextCall) {
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "");
    Write(buildVersionFile, "1.4.2\n");
    Write(bundleVersionFile, "7\n");
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "1.4.2.7");
}

TEST_F(BuildVersionTest, UnreadableFileGivesEmptyVersionAndIsReadAgain) {
    MakeUnreadable(buildVersionFile);
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "");
    Write(buildVersionFile, "1.4.2");
    MakeUnreadable(bundleVersionFile);
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "");
    Write(bundleVersionFile, "7");
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "1.4.2.7");
}

TEST_F(BuildVersionTest, VersionFoundIsKeptUntilTheCacheIsCleared) {
    Write(buildVersionFile, "1.4.2");
    Write(bundleVersionFile, "7");
    ASSERT_EQ(BuildVersion::GetBuildVersion(), "1.4.2.7");

    Write(buildVersionFile, "9.9");
    fs::remove(root / bundleVersionFile);
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "1.4.2.7");

    BuildVersion::ClearCache();
    EXPECT_EQ(BuildVersion::GetBuildVersion(), "9.9");
}

TEST_F(BuildVersionTest, GuidIsVersionFollowedByTrimmedBuildId) {
    Write(buildVersionFile, "1.4.2");
    Write(bundleVersionFile, "7");
    Write(buildIdFile, " 3f9a2c61b0de\n");
    EXPECT_EQ(BuildGUID::GetBuildGUID(), "1.4.2.73f9a2c61b0de");
}

TEST_F(BuildVersionTest, GuidWithoutReadableBuildIdIsTheVersion) {
    Write(buildVersionFile, "1.4.2");
    EXPECT_EQ(BuildGUID::GetBuildGUID(), "1.4.2");

    BuildGUID::ClearCache();
    MakeUnreadable(buildIdFile);
    EXPECT_EQ(BuildGUID::GetBuildGUID(), "1.4.2");
}

TEST_F(BuildVersionTest, GuidIsWorkedOutOnceEvenWhenTheFilesAppearLater) {
    Write(buildIdFile, "abc");
    ASSERT_EQ(BuildGUID::GetBuildGUID(), "abc");

    Write(buildVersionFile, "1.4.2");
    Write(buildIdFile, "def");
    BuildVersion::ClearCache();
    EXPECT_EQ(BuildGUID::GetBuildGUID(), "abc");

    BuildGUID::ClearCache();
    EXPECT_EQ(BuildGUID::GetBuildGUID(), "1.4.2def");
}

} // namespace
} // namespace Korvo::Automation
