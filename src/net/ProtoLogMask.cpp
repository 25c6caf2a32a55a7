#include "net/ProtoLogMask.h"

#include <algorithm>
#include <cctype>

#include "util/json/JsonCodec.h"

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

std::string ProtoLogMask::Mask(const std::string& json) {
    Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        return json;
    }
    MaskValue(document);
    return document.dump();
}

}  // namespace QuorelCore
