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

void MaskValue(Json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (ProtoLogMask::IsPrivateKey(key)) {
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
           lower.find("token") != std::string::npos || lower.find("phone") != std::string::npos || lower == "mobile" ||
           lower.find("email") != std::string::npos || lower == "mail";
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
