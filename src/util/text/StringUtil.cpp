#include "util/text/StringUtil.h"

namespace QuorelCore {

std::string StringUtil::Format(std::string_view src, std::span<const FormatArg> args) {
    stringBuilder.Clear();
    stringBuilder.AppendFormat(src, args);
    return stringBuilder.ToString();
}

std::string StringUtil::Concat(std::string_view a, std::string_view b) {
    stringBuilder.Clear();
    stringBuilder.Append(a).Append(b);
    return stringBuilder.ToString();
}

std::string StringUtil::Concat(std::string_view a, std::string_view b, std::string_view c) {
    stringBuilder.Clear();
    stringBuilder.Append(a).Append(b).Append(c);
    return stringBuilder.ToString();
}

StringBuilder& StringUtil::GetShareStringBuilder() {
    shareStringBuilder.Clear();
    return shareStringBuilder;
}

void StringUtil::ClearShareStringBuilder() {
    shareStringBuilder.Clear();
}

// UTF-8 keeps the order and the prefixes of the code points it encodes, so
// byte comparisons give the ordinal answers.
bool StringUtil::StartsWith(std::string_view str, std::string_view other) {
    return str.starts_with(other);
}

bool StringUtil::EndsWith(std::string_view str, std::string_view other) {
    return str.ends_with(other);
}

bool StringUtil::Equals(std::string_view str, std::string_view other) {
    return str == other;
}

}  // namespace QuorelCore
