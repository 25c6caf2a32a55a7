#include "util/json/JsonEncryptUtil.h"

#include "util/codec/AESEncryptUtil.h"
#include "util/codec/Base64EncodeUtil.h"

namespace QuorelCore {

std::string JsonEncryptUtil::EncryptString(std::string_view /*name*/, std::string_view raw,
                                           std::string_view /*associatedData*/) {
    return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(raw));
}

std::string JsonEncryptUtil::DecryptString(std::string_view /*name*/, std::string_view encrypted,
                                           std::string_view /*associatedData*/) {
    return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(encrypted));
}

std::string JsonEncryptUtil::DecryptedString(std::string_view path, std::string_view text,
                                             std::string_view key) {
    return DecryptString(path, text, key);
}

}  // namespace QuorelCore
