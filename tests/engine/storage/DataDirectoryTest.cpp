#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PersistentStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace EngineTests {
namespace {

using Engine::PersistentStore;

struct DirectoryCase {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(StoreDataDirectoryTest, XdgDataHomeWinsWhenAbsoluteElseHome) {
    const std::vector<DirectoryCase> cases = {
        {"/data/home", "/home/ana", "/data/home/zemlo"},
        {"/data/home/", "/home/ana", "/data/home/zemlo"},
        {std::nullopt, "/home/ana", "/home/ana/.local/share/zemlo"},
        {"", "/home/ana", "/home/ana/.local/share/zemlo"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/zemlo"},
        {"/data/home", std::nullopt, "/data/home/zemlo"},
    };
    for (const DirectoryCase& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(PersistentStore::DefaultDataDirectory().lexically_normal(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

TEST(StoreDataDirectoryTest, WithoutHomeTheAccountsHomeDirectoryIsUsed) {
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_dir == nullptr) {
        GTEST_SKIP() << "this user has no account entry";
    }
    const std::filesystem::path expected = std::filesystem::path(account->pw_dir) / ".local/share/zemlo";
    ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
        ScopedEnvironment home("HOME", value);
        EXPECT_EQ(PersistentStore::DefaultDataDirectory(), expected);
    }
}

TEST(StoreDataDirectoryTest, AStoreInTheDefaultDirectoryCreatesIt) {
    TempDirectory root;
    ScopedEnvironment xdg("XDG_DATA_HOME", (root.Path() / "share").string());
    LogCapture log;
    {
        PersistentStore store(PersistentStore::DefaultDataDirectory());
        store.SetString("key", "value");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(root.Path() / "share" / "zemlo" / PersistentStore::FileName));
    EXPECT_TRUE(log.Take().empty());
}

} // namespace
} // namespace EngineTests
