#include "util/StringExtend.h"

#include <charconv>
#include <limits>
#include <string>

#include "util/StringUtil.h"

namespace QuorelCore {
namespace {

// The white space number texts may carry before and after them.
bool IsNumberSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberSpace(std::string_view s) {
    while (!s.empty() && IsNumberSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsNumberSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [ws][+|-]digits[ws] into a sign and magnitude; false when it is no such
// text or the magnitude passes 64 bits.
bool ParseInteger(std::string_view str, bool& negative, uint64_t& magnitude) {
    std::string_view s = TrimNumberSpace(str);
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return false;
    }
    magnitude = 0;
    for (char c : s) {
        if (!IsDigit(c)) {
            return false;
        }
        uint64_t digit = static_cast<uint64_t>(c - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

template <class T>
T ToInteger(std::string_view str) {
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseInteger(str, negative, magnitude)) {
        return 0;
    }
    if (!negative) {
        return magnitude <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                   ? static_cast<T>(magnitude)
                   : T(0);
    }
    if (magnitude == 0) {
        return 0;
    }
    if constexpr (std::is_unsigned_v<T>) {
        return 0;
    } else {
        uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;
        return magnitude <= limit ? static_cast<T>(0 - static_cast<int64_t>(magnitude - 1) - 1)
                                  : T(0);
    }
}

// [ws][sign]digits-with-groups[.digits][e[sign]digits][ws], as the invariant
// culture reads it, into the plain form from_chars takes; false when it is
// no such text.
bool NormaliseReal(std::string_view str, std::string& plain) {
    std::string_view s = TrimNumberSpace(str);
    std::size_t i = 0;
    plain.clear();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    bool digits = false;
    for (; i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits)); ++i) {
        if (s[i] != ',') {
            plain.push_back(s[i]);
            digits = true;
        }
    }
    if (i < s.size() && s[i] == '.') {
        plain.push_back('.');
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            plain.push_back(s[i]);
            digits = true;
        }
    }
    if (!digits) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            plain.push_back(s[i++]);
        }
        std::size_t start = i;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            plain.push_back(s[i]);
        }
        if (i == start) {
            return false;
        }
    }
    return i == s.size();
}

template <class T>
T ToReal(std::string_view str) {
    std::string plain;
    if (!NormaliseReal(str, plain)) {
        return 0;
    }
    T value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return 0;
    }
    return value;
}

}  // namespace

uint8_t StringExtend::ToByte(std::string_view str) {
    return ToInteger<uint8_t>(str);
}
int8_t StringExtend::ToSByte(std::string_view str) {
    return ToInteger<int8_t>(str);
}
int16_t StringExtend::ToShort(std::string_view str) {
    return ToInteger<int16_t>(str);
}
uint16_t StringExtend::ToUShort(std::string_view str) {
    return ToInteger<uint16_t>(str);
}
int32_t StringExtend::ToInt(std::string_view str) {
    return ToInteger<int32_t>(str);
}
uint32_t StringExtend::ToUInt(std::string_view str) {
    return ToInteger<uint32_t>(str);
}
int64_t StringExtend::ToLong(std::string_view str) {
    return ToInteger<int64_t>(str);
}
uint64_t StringExtend::ToULong(std::string_view str) {
    return ToInteger<uint64_t>(str);
}
float StringExtend::ToFloat(std::string_view str) {
    return ToReal<float>(str);
}
double StringExtend::ToDouble(std::string_view str) {
    return ToReal<double>(str);
}

bool StringExtend::ToBool(std::string_view str) {
    return str == "True" || str == "true" || str == "TRUE" || str == "1";
}

std::any StringExtend::ToValueByType(std::string_view str, std::string_view type) {
    if (type == "byte")
        return ToByte(str);
    if (type == "sbyte")
        return ToSByte(str);
    if (type == "short")
        return ToShort(str);
    if (type == "ushort")
        return ToUShort(str);
    if (type == "int")
        return ToInt(str);
    if (type == "uint")
        return ToUInt(str);
    if (type == "long")
        return ToLong(str);
    if (type == "ulong")
        return ToULong(str);
    if (type == "float")
        return ToFloat(str);
    if (type == "double")
        return ToDouble(str);
    if (type == "bool")
        return ToBool(str);
    if (type == "string")
        return std::string(str);
    return {};
}

bool StringExtend::OptimizeStartsWith(std::string_view str, std::string_view other) {
    return StringUtil::StartsWith(str, other);
}

bool StringExtend::OptimizeEndsWith(std::string_view str, std::string_view other) {
    return StringUtil::EndsWith(str, other);
}

bool StringExtend::OptimizeEquals(std::string_view str, std::string_view other) {
    return StringUtil::Equals(str, other);
}

}  // namespace QuorelCore
