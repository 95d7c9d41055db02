#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/web_address.h"

namespace carom {
namespace {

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
    EXPECT_TRUE(openUrl("https://carom.example/privacy"));
    EXPECT_TRUE(openUrl("HTTP://carom.example/store?id=1"));
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://carom.example/privacy", "HTTP://carom.example/store?id=1"}));
}

TEST_F(WebAddress, AnythingElseIsRefusedByName) {
    const std::vector<std::string> refused = {
        "ftp://carom.example", "file:///etc/passwd", "javascript:alert(1)",  "carom.example", "", "https://",
        "https://a b",         "http://x\n--flag",   "market://details?id=1"};
    LogCapture log;
    for (const std::string& url : refused) EXPECT_FALSE(openUrl(url)) << url;
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(log.lines().size(), refused.size());
    EXPECT_EQ(
        log.lines()[0],
        "refused to open web address \"ftp://carom.example\": only http and https addresses are opened");
    EXPECT_EQ(log.lines()[7],
              "refused to open web address \"http://x\\n--flag\": only http and https addresses are opened");
}

}  // namespace
}  // namespace carom
