#include "engine/os/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/variant.h"

namespace vn {
namespace {

// Sets the local time zone for one test; rules written in POSIX form need no zone files.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", previous_.c_str(), 1);
        }
        tzset();
    }

private:
    std::string previous_;
};

struct MomentCase {
    const char* zone;
    int64_t unix_time;
    DateTime expected;
};

TEST(DateTime, GivesTheLocalFieldsOfAMoment) {
    const MomentCase cases[] = {
        // 2026-03-05 09:07:03 UTC, a Thursday.
        {"UTC0", 1772701623, {2026, 3, 5, 4, 9, 7, 3, false}},
        // The same moment in a zone one hour east, before its summer time begins.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1772701623, {2026, 3, 5, 4, 10, 7, 3, false}},
        // 2026-07-14 23:30:00 UTC is already the 15th, a Wednesday, in summer time.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1784071800, {2026, 7, 15, 3, 1, 30, 0, true}},
        // A zone west of Greenwich: still the 14th, a Tuesday.
        {"EST5EDT,M3.2.0,M11.1.0", 1784071800, {2026, 7, 14, 2, 19, 30, 0, true}},
        {"UTC0", 0, {1970, 1, 1, 4, 0, 0, 0, false}},
    };
    for (const MomentCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.unix_time));
        TimeZone zone(c.zone);
        EXPECT_EQ(DateTime::from_unix_time(c.unix_time), c.expected);
    }
}

TEST(DateTime, NowIsTheLocalTimeOfTheSystemClock) {
    TimeZone zone("UTC0");
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::now();
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(now == DateTime::from_unix_time(before) || now == DateTime::from_unix_time(after));
}

TEST(DateTime, GivesItsFieldsAsADictionary) {
    const DateTime moment{2026, 3, 5, 4, 9, 7, 3, true};
    const Dictionary fields = moment.to_dictionary();
    EXPECT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields.get("year"), Variant(2026));
    EXPECT_EQ(fields.get("month"), Variant(3));
    EXPECT_EQ(fields.get("day"), Variant(5));
    EXPECT_EQ(fields.get("weekday"), Variant(4));
    EXPECT_EQ(fields.get("hour"), Variant(9));
    EXPECT_EQ(fields.get("minute"), Variant(7));
    EXPECT_EQ(fields.get("second"), Variant(3));
    EXPECT_EQ(fields.get("dst"), Variant(true));
}

}  // namespace
}  // namespace vn
