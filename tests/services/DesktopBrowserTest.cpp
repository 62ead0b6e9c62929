#include "services/storereview/DesktopBrowser.h"

#include "tests/services/ServiceTest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Puts a stand-in for xdg-open, which writes its argument count and first argument to a FIFO, first
// on PATH while it lives (with `installed` false, PATH holds only a folder without xdg-open).
class FakeXdgOpen {
public:
    FakeXdgOpen(const std::filesystem::path& folder, bool installed) : fifo(folder / "arguments") {
        if (const char* path = std::getenv("PATH")) {
            previousPath = path;
        }
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        if (installed) {
            const auto script = folder / "xdg-open";
            std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << fifo.string() << "'\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
            setenv("PATH", (folder.string() + ":" + previousPath.value_or("/usr/bin:/bin")).c_str(), 1);
        } else {
            setenv("PATH", folder.c_str(), 1);
        }
        // Opened before the script can write, so that its write finds a reader; never blocks.
        reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(reader, 0);
    }
    ~FakeXdgOpen() {
        close(reader);
        if (previousPath) {
            setenv("PATH", previousPath->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

    // What the stand-in wrote, once it has closed the FIFO; none when it has not within a minute.
    std::optional<std::string> Written() const {
        std::string text;
        pollfd waiting{reader, POLLIN, 0};
        while (poll(&waiting, 1, 60'000) > 0) {
            char buffer[256];
            const ssize_t count = read(reader, buffer, sizeof buffer);
            if (count > 0) {
                text.append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 && (waiting.revents & POLLHUP) != 0) {
                return text; // the writer has gone
            }
        }
        return std::nullopt;
    }

private:
    std::filesystem::path fifo;
    std::optional<std::string> previousPath;
    int reader = -1;
};

class DesktopBrowserTest : public ServicesTests::ServiceTest {};

TEST_F(DesktopBrowserTest, AddressReachesXdgOpenAsItsOneArgument) {
    FakeXdgOpen xdgOpen(directory, true);
    const std::string url = "https://example.org/a page;$(touch x)&b='c'";
    ASSERT_TRUE(Services::OpenInDesktopBrowser(url));
    EXPECT_EQ(xdgOpen.Written(), "1|" + url);
}

TEST_F(DesktopBrowserTest, NothingIsStartedForAnAddressThatIsNotAWebPage) {
    FakeXdgOpen xdgOpen(directory, true);
    EXPECT_FALSE(Services::OpenInDesktopBrowser("file:///etc/passwd"));
    // The script's next run writes after the first: only the web page's arguments arrive.
    ASSERT_TRUE(Services::OpenInDesktopBrowser("http://example.org"));
    EXPECT_EQ(xdgOpen.Written(), "1|http://example.org");
}

TEST_F(DesktopBrowserTest, MissingXdgOpenIsReported) {
    FakeXdgOpen xdgOpen(directory, false);
    EXPECT_FALSE(Services::OpenInDesktopBrowser("https://example.org"));
}

} // namespace
