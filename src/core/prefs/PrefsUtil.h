#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace Engine {
class PrefsStore;
}

namespace QuorelCore {

// Typed access to the device's preference store. Flags are stored in the
// integer entry as 1 (true) or 2 (false); objects as their compact JSON text.
// Every read and write is logged with its key and value, except that keys
// holding an identity, a token, a cache key or a purchase record log MaskText
// in place of the value. Main thread only.
class PrefsUtil {
  public:
    static constexpr const char* MaskText = "***";

    static void WriteInt(std::string_view key, int32_t value);
    static void WriteBool(std::string_view key, bool value);
    static void WriteString(std::string_view key, std::string_view value);
    template <class T>
    static void WriteObject(std::string_view key, const T& obj) {
        WriteObjectText(key, SerializeUtil::ToJson(obj));
    }

    static int32_t ReadInt(std::string_view key, int32_t defaultValue);
    // True only when the integer entry is 1; the default when the key is missing.
    static bool ReadBool(std::string_view key, bool defaultValue);
    // "" when the key is missing.
    static std::string ReadString(std::string_view key);
    // Null when the key is missing, its text is empty or holds JSON null. A text
    // that does not fit T throws JsonError; the entry is left as it was.
    template <class T>
    static std::optional<T> ReadObject(std::string_view key) {
        std::optional<std::string> text = ReadObjectText(key);
        if (!text) {
            return std::nullopt;
        }
        return SerializeUtil::ToObject<std::optional<T>>(*text);
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Whether the key's values are masked in the log.
    static bool IsMaskedKey(std::string_view key);

  private:
    static Engine::PrefsStore& Store();
    static void WriteObjectText(std::string_view key, const std::string& text);
    static std::optional<std::string> ReadObjectText(std::string_view key);

    template <class V>
    static void LogAccess(std::string_view format, std::string_view key, const V& value) {
        if (IsMaskedKey(key)) {
            LogUtil::LogFormat(format, key, MaskText);
        } else {
            LogUtil::LogFormat(format, key, value);
        }
    }
};

}  // namespace QuorelCore
