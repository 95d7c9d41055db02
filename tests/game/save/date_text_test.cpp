/*
 * Checks that dateText and parseDateText undo each other to the second, and that the parser throws
 * FormatError for other layouts and for fields out of range.
 */
#include "game/save/date_text.h"

#include <gtest/gtest.h>

namespace carom {
namespace {

using namespace std::chrono;

TEST(DateText, RoundTripsExactly) {
    const DateTime dates[] = {
        DateTime{},
        sys_days{1969y / December / 31} + 23h + 59min + 59s,
        sys_days{2000y / March / 1} + 1s,
        sys_days{9999y / December / 31} + 23h + 59min + 59s,
        sys_days{year{12345} / January / 2} + 3h,
        sys_days{year{-44} / March / 15} + 12h,
    };
    for (DateTime when : dates) EXPECT_EQ(parseDateText(dateText(when)), when) << dateText(when);
    EXPECT_EQ(dateText(DateTime{}), "1970-01-01 00:00:00");
    // The year is padded to four digits after its sign, so -44 becomes -0044.
    EXPECT_EQ(dateText(sys_days{year{-44} / March / 15}), "-0044-03-15 00:00:00");
}

TEST(DateText, RefusesAnythingElse) {
    // 1970 has no 29 February, and 99999 is beyond std::chrono::year's limit of 32767, while 12345
    // above fits.
    for (const char* text :
         {"", "1970-01-01", "1970-01-01 00:00", "1970-01-01T00:00:00", " 1970-01-01 00:00:00",
          "1970-01-01 00:00:00 ", "70-01-01 00:00:00", "1970-1-01 00:00:00", "1970-13-01 00:00:00",
          "1970-02-29 00:00:00", "1970-01-01 24:00:00", "1970-01-01 00:60:00", "1970-01-01 00:00:60",
          "99999-01-01 00:00:00", "123456-01-01 00:00:00", "1/1/1970 12:00:00 AM"}) {
        EXPECT_THROW(parseDateText(text), FormatError) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace carom
