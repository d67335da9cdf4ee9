/*
 * Checks how moments are packed into 64-bit codes, built from calendar dates and produced by a
 * clock that can be started at a chosen moment. The fixture pins the process time zone around
 * every test, because local codes depend on the offset from UTC.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/DateTime.h"
#include "core/LocalClock.h"

namespace {

using hoop::DateTime;

// Runs the test body in a fixed zone, east of UTC, so local codes are predictable.
class DateTimeTest : public testing::Test {
  protected:
    // An unset TZ and an empty one mean different things, so hadTz_ records which it was and
    // TearDown can restore exactly that.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "Europe/Berlin", 1);
        // The C library may keep using the old zone until tzset is called.
        tzset();
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string saved_;
    bool hadTz_ = false;
};

// The kind sits above the low 62 bits that hold the ticks: Utc sets bit 62, while Unspecified adds
// nothing and leaves the plain tick count.
TEST_F(DateTimeTest, KindsCodeIntoTheTopBits) {
    const DateTime utc = DateTime::FromUnixSeconds(0, DateTime::Kind::Utc);
    EXPECT_EQ(utc.ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(utc.Encode(), DateTime::kUnixEpochTicks | (std::int64_t{1} << 62));
    const DateTime plain{DateTime::kUnixEpochTicks, DateTime::Kind::Unspecified};
    EXPECT_EQ(plain.Encode(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::MinValue().Encode(), 0);
}

TEST_F(DateTimeTest, LocalTimesAreStoredAsUtcTicksAndComeBackLocal) {
    const DateTime local = DateTime::FromUnixSeconds(1'700'000'000, DateTime::Kind::Utc).ToLocal();
    EXPECT_EQ(local.ticks - DateTime::FromUnixSeconds(1'700'000'000, DateTime::Kind::Utc).ticks,
              3600 * DateTime::kTicksPerSecond)
        << "Berlin is an hour ahead in November";
    const std::int64_t code = local.Encode();
    // A local time sets the top bit, which is the sign bit, so its code is negative.
    EXPECT_LT(code, 0);
    // Masking off the two kind bits leaves UTC ticks, one hour behind the local ones.
    EXPECT_EQ(static_cast<std::int64_t>(static_cast<std::uint64_t>(code) & 0x3FFFFFFFFFFFFFFFull),
              local.ticks - 3600 * DateTime::kTicksPerSecond);
    EXPECT_EQ(DateTime::Decode(code), local);
}

TEST_F(DateTimeTest, CodesOutOfRangeDecodeAsTheSmallestMoment) {
    EXPECT_EQ(DateTime::Decode(DateTime::kMaxTicks + 1), DateTime::MinValue());
    EXPECT_EQ(DateTime::Decode(0), DateTime::MinValue());
    EXPECT_EQ(DateTime::Decode(DateTime::kMaxTicks).ticks, DateTime::kMaxTicks);
}

TEST_F(DateTimeTest, CalendarDatesMustExist) {
    const auto leap = DateTime::FromCivil(2028, 2, 29, 23, 59, DateTime::Kind::Local);
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->kind, DateTime::Kind::Local);
    // 23:59 is 86,340 seconds after midnight.
    EXPECT_EQ(leap->ticks - leap->Date().ticks, (23 * 3600 + 59 * 60) * DateTime::kTicksPerSecond);
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1, 0, 0, DateTime::Kind::Utc)->ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1, 0, 0, DateTime::Kind::Utc)->ticks, 0);
    struct Bad {
        int y, m, d, h, min;
    };
    // Each row breaks one field: 2027 is no leap year, April has 30 days, and hour 24, minute 60,
    // months 0 and 13, and years 0 and 10000 are out of range.
    for (const Bad& b :
         {Bad{2027, 2, 29, 10, 0}, Bad{2027, 13, 1, 0, 0}, Bad{2027, 4, 31, 0, 0}, Bad{2027, 1, 1, 24, 0},
          Bad{2027, 1, 1, 0, 60}, Bad{0, 1, 1, 0, 0}, Bad{10000, 1, 1, 0, 0}, Bad{2027, 0, 1, 0, 0}})
        EXPECT_FALSE(DateTime::FromCivil(b.y, b.m, b.d, b.h, b.min, DateTime::Kind::Local))
            << b.y << "-" << b.m << "-" << b.d << " " << b.h << ":" << b.min;
}

TEST_F(DateTimeTest, TheClockStartedAtAMomentRunsOnWithTheGivenSeconds) {
    double seconds = 100.0;
    const DateTime start = *DateTime::FromCivil(2027, 3, 1, 23, 59, DateTime::Kind::Local);
    // The lambda holds a reference to the local variable, so UseDevice must replace it before the
    // test returns.
    hoop::LocalClock::StartAt(start, [&seconds] { return seconds; });
    EXPECT_EQ(hoop::LocalClock::Now(), start);
    // Two minutes after 23:59 on 1 March is 00:01 on 2 March.
    seconds += 120.0;
    const DateTime later = hoop::LocalClock::Now();
    EXPECT_EQ(later.kind, DateTime::Kind::Local);
    EXPECT_EQ(later.Date(), DateTime::FromCivil(2027, 3, 2, 0, 0, DateTime::Kind::Local)) << "past midnight";
    EXPECT_EQ(later.ticks - start.ticks, 120 * DateTime::kTicksPerSecond);
    hoop::LocalClock::UseDevice();
    EXPECT_GT(hoop::LocalClock::Now().ticks,
              DateTime::FromCivil(2026, 1, 1, 0, 0, DateTime::Kind::Local)->ticks);
}

}  // namespace
