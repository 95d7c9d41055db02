/*
 * Checks that text taken from asset data reaches error lines with its control characters and
 * invalid UTF-8 bytes escaped. The first tests call quote, escaped and jsonText directly. The
 * later ones write a faulty template into a temporary asset root, instantiate it and compare the
 * whole captured log with the exact line expected. holdsControlBytes backs up the direct
 * comparisons by testing the rule itself on the finished text.
 */
#include "engine/assets/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/action_ref.h"
#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace carom {
namespace {

// Whether a line holds a byte a terminal could take as a control: C0, DEL, or the lead of a C1.
bool holdsControlBytes(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // char may be signed, and then bytes from 0x80 up would be negative and count as below
        // 0x20.
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x20 || b == 0x7F) return true;
        // UTF-8 encodes U+0080 to U+009F as C2 80 to C2 9F, so the second byte decides: C2 9B is a
        // control, C2 A0 a no-break space. A C2 that ends the line has no second byte and is not
        // counted.
        if (b == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) <= 0x9F) return true;
    }
    return false;
}

TEST(Quote, EscapesEveryControlAndEveryByteThatIsNotUtf8) {
    // The NUL case passes its length, 3 + 1 + 4 = 8, because a std::string made from the bare
    // literal would end at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Gun", "\"Gun\""},
        {"", "\"\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"\x1b[31mred", "\"\\u001b[31mred\""},
        {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
        {std::string("nul\0here", 8), "\"nul\\u0000here\""},
        {"del\x7f", "\"del\\u007f\""},
        {"csi\xc2\x9b[2J", "\"csi\\u009b[2J\""},  // U+009B, the one-byte CSI of the C1 set
        {"\xc2\xa0nbsp", "\"\xc2\xa0nbsp\""},     // U+00A0 is printable
        {"Z\xc3\xbcrich \xe2\x86\x92 \xf0\x9f\x92\xa5", "\"Z\xc3\xbcrich \xe2\x86\x92 \xf0\x9f\x92\xa5\""},
        {"bad\xff", "\"bad\\xff\""},
        {"cut\xe2\x86", "\"cut\\xe2\\x86\""},
        {"overlong\xc0\xaf", "\"overlong\\xc0\\xaf\""},
        {"surrogate\xed\xa0\x80", "\"surrogate\\xed\\xa0\\x80\""},
        {"stray\x80", "\"stray\\x80\""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(quote(text), shown) << shown;
        // Tests the output apart from the table, so a raw control copied into an expected string
        // by mistake still fails.
        EXPECT_FALSE(holdsControlBytes(quote(text))) << shown;
    }
}

TEST(Quote, UnquotedTextAndJsonValuesAreEscapedTheSameWay) {
    // escaped adds no outer quotes and leaves the inner ones without a backslash, unlike quote.
    EXPECT_EQ(escaped("Levels/\x1b[2J \"x\""), "Levels/\\u001b[2J \"x\"");
    EXPECT_EQ(jsonText(nlohmann::json::parse(R"(["\u001b[31m\u007f", 2])")), "[\"\\u001b[31m\\u007f\",2]");
    EXPECT_EQ(jsonText(40), "40");
}

// A template whose data carries "\u001b[31m" (ESC, then "[31m", which turns a terminal red) or
// other controls in the places an error line shows.
struct EscapeCase {
    // Names the case in a failure message; the loader never sees it.
    const char* label;
    // Template text in which the escapes are still spelled out, so the control bytes come into
    // being only when the JSON is parsed.
    const char* file;
    // The complete log line, not a part of it.
    std::string error;
};

const std::string kAt = "Levels/Bad.json: entity \"Bad\": ";

// Each template has a single fault, so each case expects a single line.
std::vector<EscapeCase> escapeCases() {
    return {
        {"unknown field", R"({"name": "Bad", "components": [{"type": "Mover", "\u001b[31m": 1}]})",
         kAt + "component \"Mover\": unknown field \"\\u001b[31m\""},
        {"unknown component", R"({"name": "Bad", "components": [{"type": "\u001b[31m\u007f"}]})",
         kAt + "unknown component \"\\u001b[31m\\u007f\""},
        {"entity name", R"({"name": "Bad", "children": [{"name": "\u009b31m", "colour": 1}]})",
         "Levels/Bad.json: entity \"Bad/\\u009b31m\": unknown key \"colour\""},
        {"enum value", R"({"name": "Bad", "components": [{"type": "Mover", "mode": "\u001b[31m"}]})",
         kAt +
             "component \"Mover\": field \"mode\": expected one of \"idle\", \"walk\", got \"\\u001b[31m\""},
        {"layer", R"({"name": "Bad", "layer": ["\u001b[31m"]})",
         kAt + "field \"layer\": expected a layer from 0 to 31 or a layer name, got [\"\\u001b[31m\"]"},
        {"reference to a missing file",
         R"({"name": "Bad", "components": [{"type": "Mover", "effect": "Effect/\u001b[31m"}]})",
         kAt + "component \"Mover\": field \"effect\": unresolved reference \"Effect/\\u001b[31m\": no file "
               "Effect/\\u001b[31m.json"},
    };
}

TEST(QuotedTemplateData, ATemplateFieldHoldingAnEscapeSequenceIsShownEscaped) {
    ComponentRegistry registry;
    test::registerTestComponents(registry);
    for (const EscapeCase& c : escapeCases()) {
        // Made anew for each case, along with Assets and Scene, so nothing loaded for one case can
        // affect the next.
        test::TempAssets dir;
        dir.copyFixtures();
        dir.write("Levels/Bad.json", c.file);
        Assets assets(dir.dir(), registry);
        Scene scene;
        LogCapture log;
        EXPECT_EQ(assets.instantiate(scene, "Levels/Bad"), nullptr) << c.label;
        // Comparing the full list also fails if a second line is logged for the same fault.
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.error}) << c.label;
    }
}

TEST(QuotedTemplateData, AnActionNamingAnUnknownMethodIsShownEscaped) {
    ComponentRegistry registry;
    // A component with just the one field, so the fault can only come from reading its action
    // list.
    struct Control : Component {
        std::vector<ActionRef> onPress;
    };
    registry.add<Control>("Control").field("onPress", &Control::onPress);
    test::TempAssets dir;
    dir.write("Screen.json", R"({"name": "Screen", "components": [{"type": "Control",
        "onPress": [{"target": "", "call": "\u001b[31mCounter.Bump"}]}]})");
    Assets assets(dir.dir(), registry);
    Scene scene;
    LogCapture log;
    EXPECT_EQ(assets.instantiate(scene, "Screen"), nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "Screen.json: entity \"Screen\": component \"Control\": field \"onPress\": item 0: "
                  "no method \"\\u001b[31mCounter.Bump\" can be called"});
}

// DEL is used because the JSON library's own messages spell out controls below 0x20 but copy DEL
// as it is, so the escaping seen here must be added by parseJson.
TEST(QuotedTemplateData, TheParsersMessageIsEscaped) {
    std::string error;
    EXPECT_FALSE(parseJson("{\"a\": tru\x7f}", error));
    EXPECT_FALSE(holdsControlBytes(error)) << error;
    // Without this, a message that left out the offending input altogether would pass the check
    // above.
    EXPECT_NE(error.find("\\u007f"), std::string::npos) << error;
}

}  // namespace
}  // namespace carom
