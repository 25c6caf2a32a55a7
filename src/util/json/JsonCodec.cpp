/*
 * Holds the non-template part of the JSON codec: checked reads of scalars, map keys and
 * date-times, their text forms, and the errors they raise. A reader tests the JSON type first,
 * then the range, and throws JsonError on a mismatch instead of converting silently. Such an error
 * starts without a path, and Within and WithinIndex return copies with one outer step added, so
 * the full path builds up as the error travels outwards.
 */
#include "util/json/JsonCodec.h"

#include <charconv>
#include <cmath>

#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

std::string WhatText(const std::string& message, const std::string& path) {
    return path.empty() ? message : path + ": " + message;
}

// Joins an outer step with the path below it: "lastLevel" + "[3]" or + ".x".
std::string JoinPath(std::string outer, const std::string& inner) {
    if (!inner.empty()) {
        // An index attaches directly, while a member name needs a dot before it.
        if (inner.front() != '[') {
            outer += '.';
        }
        outer += inner;
    }
    return outer;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits text[from, from + count) as a number; false when any is not a digit.
bool ReadDigits(std::string_view text, std::size_t from, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

[[noreturn]] void FailRange(const Json& got, std::string_view bounds) {
    throw JsonError(TextFormat::Of("{0} is out of range {1}", got.dump(), bounds));
}

template <class I>
I KeyNumber(std::string_view text) {
    I value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so the end test is what refuses "12x".
    // Leading spaces and a plus sign are refused as well.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw JsonError(TextFormat::Of("key \"{0}\" is not an integer in range", text));
    }
    return value;
}

}  // namespace

JsonError::JsonError(std::string message, std::string path)
    : std::runtime_error(WhatText(message, path)),
      message_(std::move(message)),
      path_(std::move(path)) {}

// The path is built from the inside out: Within("x"), WithinIndex(3), then Within("lastLevel")
// gives "lastLevel[3].x". The bare message is kept apart from the path so that the prefix isn't
// repeated at each step.
JsonError JsonError::Within(std::string_view member) const {
    return JsonError(message_, JoinPath(std::string(member), path_));
}

JsonError JsonError::WithinIndex(std::size_t index) const {
    return JsonError(message_, JoinPath(TextFormat::Of("[{0}]", index), path_));
}

void JsonCodec::Fail(std::string_view expected, const Json& got) {
    throw JsonError(TextFormat::Of("expected {0}, got {1}", expected, got.type_name()));
}

void JsonCodec::FailLength(std::size_t expected, const Json& got) {
    // A value that is no array has no useful element count, so its type is reported instead.
    if (!got.is_array()) {
        Fail(TextFormat::Of("an array of {0} elements", expected), got);
    }
    throw JsonError(
        TextFormat::Of("expected an array of {0} elements, got {1}", expected, got.size()));
}

// Widening a float directly exposes its binary error: 0.1f would be written as
// 0.10000000149011612. Going through the shortest text that identifies the float gives the double
// 0.1 instead. Infinities and NaN skip the detour.
double JsonCodec::FloatNumber(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double number = value;
    std::from_chars(text, written.ptr, number);
    return number;
}

std::string JsonCodec::DateTimeText(int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    const sys_seconds moment{seconds(secondsSinceEpoch)};
    // floor rounds towards the past, which keeps the time of day non-negative before 1970: -1
    // gives 1969-12-31 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return TextFormat::Of("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}",
                          static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                          static_cast<unsigned>(date.day()), time.hours().count(),
                          time.minutes().count(), time.seconds().count());
}

// Inverse of DateTimeText, with no time zone shift in either direction.
int64_t JsonCodec::ReadDateTime(const Json& json) {
    if (!json.is_string()) {
        Fail("a date-time string", json);
    }
    const std::string& text = json.get_ref<const std::string&>();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first and && stops at the first failure, so the fixed positions after
    // it are always inside the text.
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' &&
                        text[13] == ':' && text[16] == ':' && ReadDigits(text, 0, 4, year) &&
                        ReadDigits(text, 5, 2, month) && ReadDigits(text, 8, 2, day) &&
                        ReadDigits(text, 11, 2, hour) && ReadDigits(text, 14, 2, minute) &&
                        ReadDigits(text, 17, 2, second);
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                              std::chrono::day(day)};
    // date.ok() knows month lengths and leap years, so 2023-02-29 is refused although its digits
    // are well formed.
    if (!shaped || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw JsonError(TextFormat::Of("\"{0}\" is not a date-time yyyy-MM-dd HH:mm:ss", text));
    }
    const sys_seconds moment = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
    return moment.time_since_epoch().count();
}

bool JsonCodec::ReadBool(const Json& json) {
    if (!json.is_boolean()) {
        Fail("true or false", json);
    }
    return json.get<bool>();
}

int64_t JsonCodec::ReadSigned(const Json& json, int64_t min, int64_t max) {
    // Values stored as unsigned are compared as unsigned before the cast; otherwise one above the
    // int64_t range would wrap to a negative number. This relies on max not being negative.
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) {
            FailRange(json, TextFormat::Of("[{0}, {1}]", min, max));
        }
        return static_cast<int64_t>(value);
    }
    // A number stored as floating point is refused even when whole, such as 3.0.
    if (!json.is_number_integer()) {
        Fail("an integer", json);
    }
    const int64_t value = json.get<int64_t>();
    if (value < min || value > max) {
        FailRange(json, TextFormat::Of("[{0}, {1}]", min, max));
    }
    return value;
}

uint64_t JsonCodec::ReadUnsigned(const Json& json, uint64_t max) {
    if (!json.is_number_integer()) {
        Fail("an integer", json);
    }
    // The sign is checked before the unsigned read, which would turn -1 into 18446744073709551615.
    if (!json.is_number_unsigned() && json.get<int64_t>() < 0) {
        FailRange(json, TextFormat::Of("[0, {0}]", max));
    }
    const uint64_t value = json.get<uint64_t>();
    if (value > max) {
        FailRange(json, TextFormat::Of("[0, {0}]", max));
    }
    return value;
}

double JsonCodec::ReadDouble(const Json& json) {
    // Integers are accepted too and converted to double.
    if (!json.is_number()) {
        Fail("a number", json);
    }
    return json.get<double>();
}

float JsonCodec::ReadFloat(const Json& json) {
    const double value = ReadDouble(json);
    // Beyond the float range the value saturates, as the platform's conversion did.
    constexpr double largest = std::numeric_limits<float>::max();
    // Casting a double outside the float range is undefined behaviour, so such values are handled
    // before the cast. NaN fails both comparisons and passes through.
    if (value > largest) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -largest) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

int64_t JsonCodec::SignedKey(std::string_view text, int64_t min, int64_t max) {
    // Parsed at full width and then narrowed, so with a range of -128 to 127 the key "200" parses
    // but is refused.
    const int64_t value = KeyNumber<int64_t>(text);
    if (value < min || value > max) {
        throw JsonError(TextFormat::Of("key \"{0}\" is not an integer in range", text));
    }
    return value;
}

uint64_t JsonCodec::UnsignedKey(std::string_view text, uint64_t max) {
    // from_chars takes no minus sign for an unsigned type, so "-1" fails here rather than
    // wrapping.
    const uint64_t value = KeyNumber<uint64_t>(text);
    if (value > max) {
        throw JsonError(TextFormat::Of("key \"{0}\" is not an integer in range", text));
    }
    return value;
}

std::string JsonCodec::KeyText(int64_t key) {
    return TextFormat::Of("{0}", key);
}

// Separate from KeyText because keys above the int64_t maximum would turn negative there.
std::string JsonCodec::UnsignedKeyText(uint64_t key) {
    return TextFormat::Of("{0}", key);
}

}  // namespace QuorelCore
