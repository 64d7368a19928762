/*
 * Converts Unix time to local calendar fields through the C library and hands them to scripts as a
 * Dictionary.
 */
#include "engine/os/date_time.h"

#include <ctime>

#include "engine/core/variant.h"

namespace vn {

DateTime DateTime::now() {
    return from_unix_time(static_cast<int64_t>(std::time(nullptr)));
}

DateTime DateTime::from_unix_time(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The first test catches seconds that a narrower time_t would cut off; localtime_r returns
    // null when the year doesn't fit.
    if (time != seconds || !localtime_r(&time, &local)) return {};
    DateTime moment;
    // tm counts years from 1900 and months from 0.
    moment.year = local.tm_year + 1900;
    moment.month = local.tm_mon + 1;
    moment.day = local.tm_mday;
    moment.weekday = local.tm_wday;
    moment.hour = local.tm_hour;
    moment.minute = local.tm_min;
    moment.second = local.tm_sec;
    // tm_isdst is negative when unknown, which counts as no.
    moment.dst = local.tm_isdst > 0;
    return moment;
}

Dictionary DateTime::to_dictionary() const {
    return Dictionary{{"year", year}, {"month", month},   {"day", day},       {"weekday", weekday},
                      {"hour", hour}, {"minute", minute}, {"second", second}, {"dst", dst}};
}

}  // namespace vn
