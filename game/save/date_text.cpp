/*
 * Turns a date and time into fixed text and back. Parsing moves one position through the text with
 * two small readers, which advance it past what they accept, and the chain of && stops at the
 * first mismatch. The shape is checked before the calendar and clock ranges, and a failure of
 * either kind throws the same FormatError quoting the text.
 */
#include "game/save/date_text.h"

#include <cctype>
#include <cstdio>

#include "engine/assets/json_text.h"

namespace carom {
namespace {

using namespace std::chrono;

// Reads `width` digits at `pos`; width 0 reads the year: 4 or 5 digits.
bool digits(const std::string& text, std::size_t& pos, std::size_t width, int& out) {
    std::size_t start = pos;
    long long value = 0;
    // With width 0 nothing else limits the run of digits, so the bound on value stops it before it
    // can overflow: value stays at or below 999999, which fits an int. The count below then
    // rejects a year that is too long.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
           (width == 0 || pos - start < width) && value < 100000) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    std::size_t count = pos - start;
    out = static_cast<int>(value);
    return width == 0 ? count >= 4 && count <= 5 : count == width;
}

bool literal(const std::string& text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string dateText(DateTime when) {
    // floor rounds towards the past before 1970 too, so the clock part is never negative: one
    // second before the epoch gives 1969-12-31 and 23:59:59.
    sys_days day = floor<days>(when);
    year_month_day ymd{day};
    hh_mm_ss<seconds> clock{when - day};
    int y = static_cast<int>(ymd.year());
    char text[48];
    // The sign is printed apart because %04d would count it in the width: year -5 must become
    // -0005, since the parser wants at least four digits after the sign.
    std::snprintf(text, sizeof text, "%s%04d-%02u-%02u %02d:%02d:%02d", y < 0 ? "-" : "", y < 0 ? -y : y,
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

DateTime parseDateText(const std::string& text) {
    std::size_t pos = 0;
    bool negative = literal(text, pos, '-');
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    bool shaped = digits(text, pos, 0, y) && literal(text, pos, '-') && digits(text, pos, 2, mo) &&
                  literal(text, pos, '-') && digits(text, pos, 2, d) && literal(text, pos, ' ') &&
                  digits(text, pos, 2, h) && literal(text, pos, ':') && digits(text, pos, 2, mi) &&
                  literal(text, pos, ':') && digits(text, pos, 2, s) && pos == text.size();
    auto fail = [&text] {
        return FormatError("not a date and time: " + quote(text) + " (expected YYYY-MM-DD hh:mm:ss)");
    };
    // Five digits can reach 99999, but std::chrono::year holds at most 32767, so this test must
    // come before the year is built.
    if (!shaped || y > static_cast<int>(year::max())) throw fail();
    year_month_day ymd{year{negative ? -y : y}, month{static_cast<unsigned>(mo)},
                       day{static_cast<unsigned>(d)}};
    // ok() knows the month lengths and leap years: 2024-02-29 passes and 2023-02-29 fails.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) throw fail();
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace carom
