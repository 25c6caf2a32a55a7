#include "net/ProtoLogMask.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool LooksLikeEmail(const std::string& text) {
    const auto at = text.find('@');
    return at != std::string::npos && at > 0 && text.find('.', at) != std::string::npos &&
           text.find(' ') == std::string::npos;
}

void HideAll(Json& value) {
    if (value.is_structured()) {
        for (auto& item : value) {
            HideAll(item);
        }
    } else if (!value.is_null()) {
        value = ProtoLogMask::Hidden;
    }
}

// The last `count` characters of UTF-8 text (whole characters).
std::string Tail(const std::string& text, std::size_t count) {
    std::size_t start = text.size();
    for (std::size_t seen = 0; start > 0 && seen < count;) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) {
            ++seen;
        }
    }
    return text.substr(start);
}

// A contact the player recognises by its end; a value of no more than that end stays hidden.
void HideContact(Json& value) {
    if (!value.is_string()) {
        HideAll(value);
        return;
    }
    const std::string& text = value.get_ref<const std::string&>();
    const std::string tail = Tail(text, ProtoLogMask::ContactTail);
    value = std::string(ProtoLogMask::Hidden) + (tail.size() < text.size() ? tail : "");
}

void MaskValue(Json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (ProtoLogMask::IsContactKey(key)) {
                HideContact(member);
            } else if (ProtoLogMask::IsPrivateKey(key)) {
                HideAll(member);
            } else {
                MaskValue(member);
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) {
            MaskValue(item);
        }
    } else if (value.is_string() && LooksLikeEmail(value.get_ref<const std::string&>())) {
        value = ProtoLogMask::Hidden;
    }
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(" \t\r\n", at);
    return next == std::string_view::npos ? text.size() : next;
}

// Where the text value of the first "type" member starts (after its quote); npos when the
// member is missing or its value is not a text.
std::size_t TypeValueStart(std::string_view text) {
    const std::size_t member = text.find("\"type\"");
    if (member == std::string_view::npos) {
        return std::string_view::npos;
    }
    const std::size_t colon = SkipBlanks(text, member + 6);
    if (colon >= text.size() || text[colon] != ':') {
        return std::string_view::npos;
    }
    const std::size_t quote = SkipBlanks(text, colon + 1);
    return quote < text.size() && text[quote] == '"' ? quote + 1 : std::string_view::npos;
}

// The first "type" member's value when it is a plain name of 1 to 64 letters, digits and
// underscores; "unknown" otherwise. Nothing else of a text that does not parse is shown.
std::string TypeName(std::string_view text) {
    constexpr std::size_t longest = 64;
    const std::size_t start = TypeValueStart(text);
    if (start == std::string_view::npos) {
        return "unknown";
    }
    std::size_t end = start;
    while (end < text.size() && end - start <= longest && IsNameChar(text[end])) {
        ++end;
    }
    const bool plain =
        end < text.size() && text[end] == '"' && end > start && end - start <= longest;
    return plain ? std::string(text.substr(start, end - start)) : "unknown";
}

}  // namespace

bool ProtoLogMask::IsPrivateKey(const std::string& key) {
    const std::string lower = Lower(key);
    return lower == "crypt_info" || lower == "uid" || lower == "orderid" || lower == "code" ||
           lower.find("token") != std::string::npos || lower.find("phone") != std::string::npos ||
           lower == "mobile" || lower.find("email") != std::string::npos || lower == "mail";
}

bool ProtoLogMask::IsContactKey(const std::string& key) {
    const std::string lower = Lower(key);
    return lower == "mobile" || lower == "redeem_email" || lower == "email" ||
           lower == "paypalemail";
}

std::string ProtoLogMask::Unparsed(const std::string& text) {
    return TextFormat::Of("(not JSON: {0} bytes, type {1})", text.size(), TypeName(text));
}

std::string ProtoLogMask::Mask(const std::string& json) {
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) {
        return json;
    }
    Json document;
    try {
        // The codec's own parse, with its nesting limit: the text comes from outside.
        document = SerializeUtil::Parse(json);
    } catch (const JsonError&) {
        return Unparsed(json);
    }
    MaskValue(document);
    return document.dump();
}

}  // namespace QuorelCore
