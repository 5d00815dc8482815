/*
 * Checks how Unix seconds become UTC dates and short texts, using fixed timestamps with known
 * results, and that the current time agrees as a 64-bit and as an int value.
 */
#include <gtest/gtest.h>

#include "Scripts/Core/Utils/DateTimeHelper.h"

using Tolvarin::Core::Utils::DateTimeHelper;
using Tolvarin::Core::Utils::UtcDateTime;

namespace {

TEST(DateTimeHelperTest, TimestampsBecomeUtcDatesAndTexts) {
    struct Case {
        long long timestamp;
        UtcDateTime date;
        const char* withTime;
        const char* withoutTime;
    };
    // -1 must land on the last second of 1969. A truncating division into days would miss that,
    // since -1 / 86400 is 0. Years are cut to two digits, so 2100 reads 00.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}, "1 Jan 70 00:00", "1 Jan 70"},
        {1709647620, {2024, 3, 5, 14, 7, 0}, "5 Mar 24 14:07", "5 Mar 24"},
        {-1, {1969, 12, 31, 23, 59, 59}, "31 Dec 69 23:59", "31 Dec 69"},
        {4102444800LL, {2100, 1, 1, 0, 0, 0}, "1 Jan 00 00:00", "1 Jan 00"},  // past the 32-bit limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeHelper::GetDateFromTimestampSeconds(c.timestamp), c.date) << c.timestamp;
        EXPECT_EQ(DateTimeHelper::FormatDateTimeFromTimestampSeconds(c.timestamp, true), c.withTime);
        EXPECT_EQ(DateTimeHelper::FormatDateTimeFromTimestampSeconds(c.timestamp, false), c.withoutTime);
    }
    EXPECT_EQ(DateTimeHelper::FormatTimeFromTimestampSeconds(3 * 3600 + 25 * 60 + 9), "03:25:09") << "a countdown";
    EXPECT_EQ(DateTimeHelper::GetDateFromTimestampSeconds(1LL << 62).year, 9999) << "absurd times are clamped";
}

TEST(DateTimeHelperTest, NowAgreesInBothWidths) {
    long long wide = DateTimeHelper::GetUtcNowTimestampSeconds();
    int narrow = DateTimeHelper::GetTimestampSeconds();
    EXPECT_GT(wide, 1700000000LL);
    // The clock may tick between the two calls, so one second of difference is allowed either way.
    EXPECT_LE(narrow - wide, 1);
    EXPECT_LE(wide - narrow, 1);
}

}  // namespace
