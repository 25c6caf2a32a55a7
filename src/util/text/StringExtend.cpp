#include "util/text/StringExtend.h"

#include <string>

#include "util/text/NumberErrors.h"
#include "util/text/NumberParse.h"
#include "util/text/StringUtil.h"

namespace QuorelCore {
namespace {

// The platform's strict parse, with every refusal turned into 0.
template <class T, class Parse>
T Tolerant(Parse parse) {
    try {
        return parse();
    } catch (const FormatException&) {
        return 0;
    } catch (const OverflowException&) {
        return 0;
    }
}

template <class T>
T ToInteger(std::string_view str) {
    return Tolerant<T>([&] { return NumberParse::ParseInteger<T>(str); });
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
    return Tolerant<float>([&] { return NumberParse::ParseFloat(str); });
}
double StringExtend::ToDouble(std::string_view str) {
    return Tolerant<double>([&] { return NumberParse::ParseDouble(str); });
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
