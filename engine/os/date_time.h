#pragma once

#include <cstdint>

#include "engine/core/dictionary.h"

namespace vn {

// A moment of the calendar in the local time zone, as the clock on the wall shows it.
struct DateTime {
    int year = 0;     // four digits, e.g. 2026
    int month = 0;    // 1 to 12
    int day = 0;      // 1 to 31
    int weekday = 0;  // 0 is Sunday, 6 Saturday
    int hour = 0;     // 0 to 23
    int minute = 0;
    int second = 0;    // 0 to 60 (a leap second)
    bool dst = false;  // daylight-saving time is in force

    static DateTime now();
    // The local date and time of seconds since 1970-01-01 00:00 UTC. Every field is zero for
    // a time outside the range the system can represent.
    static DateTime from_unix_time(int64_t seconds);

    // Keys year, month, day, weekday, hour, minute, second (integers) and dst (bool).
    Dictionary to_dictionary() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace vn
