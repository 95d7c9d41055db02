/*
 * Checks which web addresses openUrl hands to the launcher, what it logs when it refuses one, and
 * when the system's browser counts as unreachable. The WebAddress tests swap in launchers of their
 * own, so no browser starts; the Browser tests steer the system's launcher through environment
 * variables. Both the launcher and the environment are process-wide, so the tests put back what
 * they replaced.
 */
#include "engine/platform/web_address.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace carom {
namespace {

// Swaps in a launcher that records each address and reports success, then restores the one
// setUrlLauncher returned. A test may replace the launcher again, as TearDown restores the saved
// one regardless.
class WebAddress : public ::testing::Test {
protected:
    void SetUp() override {
        previous = setUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { setUrlLauncher(previous); }
    UrlLauncher previous;
    std::vector<std::string> opened;
};

TEST_F(WebAddress, HttpAndHttpsAddressesAreHandedToTheBrowser) {
    const std::vector<std::string> accepted = {"https://carom.example/privacy", "HTTP://carom.example/store?id=1",
                                               "https://carom.example/a%20b?x=1&y=(2);z=$3#top"};
    for (const std::string& url : accepted) EXPECT_TRUE(openUrl(url)) << url;
    EXPECT_EQ(opened, accepted);
}

TEST_F(WebAddress, AnythingElseIsRefusedWithTheReason) {
    struct Case {
        std::string url;
        std::string why;
    };
    const std::string scheme = "only http and https addresses are opened";
    const std::string host = "no host follows the scheme";
    const std::string chars = "it holds characters no address holds";
    const std::vector<Case> refused = {
        {"ftp://carom.example", scheme},   {"file:///etc/passwd", scheme},        {"javascript:alert(1)", scheme},
        {"carom.example", scheme},         {"", scheme},                          {"market://details?id=1", scheme},
        {"https://", host},                {"https:///etc/passwd", host},         {"https://a b", chars},
        {"http://x\n--flag", chars},       {"https://x/`id`", chars},             {"https://x/\"a\"", chars},
        {"https://x/a\\b", chars},         {"https://x/<script>", chars},         {"https://x/a|b", chars},
        {"https://caf\xC3\xA9.example", chars}};
    for (const Case& c : refused) {
        LogCapture log;
        EXPECT_FALSE(openUrl(c.url)) << c.url;
        ASSERT_EQ(log.lines().size(), 1u) << c.url;
        // The reason follows the last ": " of the message; searching from the end works because no
        // reason contains that pair itself.
        EXPECT_EQ(log.lines()[0].substr(log.lines()[0].rfind(": ") + 2), c.why) << c.url;
    }
    EXPECT_TRUE(opened.empty());
    LogCapture log;
    // The line break must appear in the log as the two characters \n, so a refused address cannot
    // split the message into two lines.
    openUrl("http://x\n--flag");
    EXPECT_EQ(log.lines().at(0),
              "refused to open web address \"http://x\\n--flag\": it holds characters no address holds");
}

TEST_F(WebAddress, AFailingLauncherIsReportedAsNotOpened) {
    setUrlLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(openUrl("https://carom.example/privacy"));
    // No launcher at all gives the same result as one that fails.
    setUrlLauncher({});
    EXPECT_FALSE(openUrl("https://carom.example/privacy"));
}

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    ~Environment() {
        // nullopt marks a variable that did not exist, which is removed again rather than left as
        // an empty string.
        for (auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    void set(const std::string& name, const char* value) {
        // getenv's pointer may stop being valid once setenv runs, so the old value is copied into
        // a string first.
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A folder holding a stand-in xdg-open that does nothing.
std::filesystem::path fakeOpenerFolder() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "carom_web_address_test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path opener = dir / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    return dir;
}

TEST(Browser, UnreachableWithoutADisplayOrAnOpener) {
    const std::string folder = fakeOpenerFolder().string();
    struct Case {
        const char* display;
        const char* wayland;
        std::string path;
        std::string why;
    };
    // One display variable is enough, X11 or Wayland. The PATH "/nonexistent:" + folder shows the
    // search going on past an entry without an opener.
    const std::vector<Case> cases = {
        {nullptr, nullptr, folder, "no display to show a browser on"},
        {"", "", folder, "no display to show a browser on"},
        {":0", nullptr, "/nonexistent", "xdg-open was not found on PATH"},
        {nullptr, "wayland-0", "", "xdg-open was not found on PATH"},
        {":0", nullptr, "/nonexistent:" + folder, ""},
        {nullptr, "wayland-0", folder, ""},
    };
    for (const Case& c : cases) {
        Environment env;
        env.set("DISPLAY", c.display);
        env.set("WAYLAND_DISPLAY", c.wayland);
        env.set("PATH", c.path.c_str());
        EXPECT_EQ(browserUnreachable(), c.why) << (c.display ? c.display : "-") << " " << c.path;
    }
}

TEST(Browser, TheSystemLauncherSaysWhyItOpensNothing) {
    Environment env;
    // With both unset the launcher gives up before starting anything, so the test opens no real
    // browser.
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    LogCapture log;
    EXPECT_FALSE(openUrl("https://carom.example/privacy"));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"cannot open web address \"https://carom.example/privacy\": "
                                                     "no display to show a browser on"}));
}

#endif

}  // namespace
}  // namespace carom
