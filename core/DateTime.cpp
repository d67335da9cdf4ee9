/*
 * Turns Unix seconds, calendar dates and the system clock into ticks, shifts them between UTC and
 * local time, and packs them into the stored code and back. The shifts rest on an offset lookup
 * that takes a UTC moment, so going from local to UTC has to approach the offset in steps. A local
 * time is stored as UTC ticks and takes the device's offset again when decoded.
 */
#include "core/DateTime.h"

#include <chrono>
#include <ctime>

namespace hoop {

namespace {
constexpr std::uint64_t kLocalBit = 0x8000000000000000ull;
constexpr std::uint64_t kUtcBit = 0x4000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
// 2^62, one past the largest value the tick bits hold; Encode and Decode use it to wrap negative
// UTC ticks.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;

std::int64_t UnixSecondsOf(std::int64_t ticks) {
    return (ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}
}  // namespace

std::int64_t LocalOffsetTicksAt(std::int64_t utcTicks) {
    const std::time_t t = static_cast<std::time_t>(UnixSecondsOf(utcTicks));
    std::tm local{};
    // A moment that cannot be converted gets offset 0, so local time then equals UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, Kind kind) {
    return {kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, Kind kind) {
    using namespace std::chrono;
    // The ranges are checked before the date is built because chrono's month and day need not keep
    // values above 255; ok() then catches dates such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    const std::int64_t unixDays = sys_days{date}.time_since_epoch().count();
    return FromUnixSeconds(unixDays * 86'400 + hour * 3'600 + minute * 60, kind);
}

DateTime DateTime::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return {kUnixEpochTicks + ticks, Kind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::ToUtc() const {
    // An Unspecified time counts as UTC already: its kind changes, its ticks do not.
    if (kind != Kind::Local) return {ticks, Kind::Utc};
    // The offset at the local moment is close enough to the offset at the UTC moment; refine once.
    std::int64_t utc = ticks - LocalOffsetTicksAt(ticks);
    // Say the zone goes from +1 to +2 at 01:00 UTC and the local time is 01:30. The first lookup,
    // at 01:30 UTC, finds +2 and gives 23:30; this one, at 23:30, finds +1 and gives the right
    // 00:30.
    utc = ticks - LocalOffsetTicksAt(utc);
    return {utc, Kind::Utc};
}

DateTime DateTime::ToLocal() const {
    if (kind == Kind::Local) return *this;
    return {ticks + LocalOffsetTicksAt(ticks), Kind::Local};
}

std::int64_t DateTime::Encode() const {
    switch (kind) {
        case Kind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kUtcBit);
        case Kind::Local: {
            std::int64_t utc = ticks - LocalOffsetTicksAt(ToUtc().ticks);
            if (utc < 0) utc += kTicksCeiling;  // a moment just after 0001-01-01 in a zone east of UTC
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
        }
        case Kind::Unspecified:
            break;
    }
    return ticks;
}

DateTime DateTime::Decode(std::int64_t code) {
    const auto bits = static_cast<std::uint64_t>(code);
    if (bits & kLocalBit) {
        std::int64_t utc = static_cast<std::int64_t>(bits & kTicksMask);
        // Undoes Encode's wrap. kMaxTicks is far below 2^62, so no real date falls in this top
        // day.
        if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
        const std::int64_t local = utc + LocalOffsetTicksAt(utc);
        if (local < 0 || local > kMaxTicks) return MinValue();
        return {local, Kind::Local};
    }
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) return MinValue();
    return {ticks, (bits & kUtcBit) ? Kind::Utc : Kind::Unspecified};
}

}  // namespace hoop
