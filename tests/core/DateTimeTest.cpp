#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/DateTime.h"

namespace {

using hoop::DateTime;

// Runs the test body in a fixed zone, east of UTC, so local codes are predictable.
class DateTimeTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "Europe/Berlin", 1);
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
    EXPECT_LT(code, 0);
    EXPECT_EQ(static_cast<std::int64_t>(static_cast<std::uint64_t>(code) & 0x3FFFFFFFFFFFFFFFull),
              local.ticks - 3600 * DateTime::kTicksPerSecond);
    EXPECT_EQ(DateTime::Decode(code), local);
}

TEST_F(DateTimeTest, CodesOutOfRangeDecodeAsTheSmallestMoment) {
    EXPECT_EQ(DateTime::Decode(DateTime::kMaxTicks + 1), DateTime::MinValue());
    EXPECT_EQ(DateTime::Decode(0), DateTime::MinValue());
    EXPECT_EQ(DateTime::Decode(DateTime::kMaxTicks).ticks, DateTime::kMaxTicks);
}

}  // namespace
