#pragma once
#include <cstdint>
#include <optional>

namespace hoop {

// A moment as 100-nanosecond ticks since 0001-01-01 00:00:00, with its kind, and the signed
// 64-bit code the reward calendar stores: bits 0-61 ticks, bit 62 UTC, bit 63 local (stored as
// UTC ticks, so a real local time codes as a negative number). Code 0 is the smallest moment.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime MinValue() { return {}; }
    static DateTime FromUnixSeconds(std::int64_t seconds, Kind kind);
    // A calendar date and time of day; nothing for a date that does not exist (2027-02-29,
    // month 13, 24:00) or a year outside 1..9999.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute, Kind kind);
    // The device's local time now.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Encode() const;
    // Decodes a stored code; codes outside the representable range decode as MinValue().
    static DateTime Decode(std::int64_t code);

    DateTime ToUtc() const;
    DateTime ToLocal() const;
    // Midnight that starts this moment's day, same kind.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }
    double TotalDaysSince(const DateTime& earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerDay);
    }

    bool operator==(const DateTime& other) const { return ticks == other.ticks && kind == other.kind; }
};

// Offset of the device's local time from UTC at a UTC moment, in ticks.
std::int64_t LocalOffsetTicksAt(std::int64_t utcTicks);

}  // namespace hoop
