#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace QuorelCore {

// MD5 digests (RFC 1321) as hexadecimal text. Stateless; callable from any thread.
class MD5EncryptUtil {
  public:
    // 32 upper-case digits of the digest of the text's UTF-8 bytes; none for
    // an empty text.
    static std::optional<std::string> GetStringMD5(std::string_view str);
    // 32 lower-case digits of the digest of the file's whole content. Any
    // failure raises std::runtime_error "GetFileMD5 fail error: " + cause.
    static std::string GetFileMD5(const std::filesystem::path& file);
};

}  // namespace QuorelCore
