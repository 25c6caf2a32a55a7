#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

// One value of a request's open-ended data map, kept as given until the
// message is written. Numbers, flags and texts are copies; a shared record or
// collection is kept as the object itself, so the message carries its contents
// as they are when it is written. Refilling a value of the same kind reuses its
// storage, which keeps the per-change path of the save queues allocation-free.
class JsonValue {
  public:
    JsonValue() = default;

    template <class T>
    void Set(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_value = value;
        } else if constexpr (std::is_enum_v<T>) {
            Set(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int32_t) &&
                             std::is_signed_v<T>) {
            m_value = static_cast<int32_t>(value);
        } else if constexpr (std::is_integral_v<T>) {
            m_value = static_cast<int64_t>(value);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            m_value = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            SetText(std::string_view(value));
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            value ? SetText(*value) : SetNull();
        } else if constexpr (std::is_same_v<T, QuorelCore::Json>) {
            SetObject(std::make_shared<const QuorelCore::Json>(value));
        } else if constexpr (IsShared<T>::value) {
            SetObject(value);
        } else {
            // A record passed by value: kept as a copy of its own.
            SetObject(std::make_shared<const T>(value));
        }
    }

    void SetNull() { m_value = std::monostate{}; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }

    // Drops any object it keeps; a text keeps its storage for the next value.
    void Reset() {
        if (!std::holds_alternative<std::string>(m_value)) {
            SetNull();
        }
    }

    QuorelCore::Json ToJson() const;

  private:
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};

    using Writer = QuorelCore::Json (*)(const void*);
    struct Object {
        std::shared_ptr<const void> pointer;
        Writer write = nullptr;
    };

    template <class T>
    static QuorelCore::Json WriteObject(const void* object) {
        return QuorelCore::JsonCodec::Write(*static_cast<const T*>(object));
    }

    void SetText(std::string_view text) {
        if (std::string* held = std::get_if<std::string>(&m_value)) {
            held->assign(text);
        } else {
            m_value = std::string(text);
        }
    }

    template <class T>
    void SetObject(const std::shared_ptr<T>& object) {
        using Element = std::remove_const_t<T>;
        if (!object) {
            SetNull();
            return;
        }
        m_value = Object{object, &WriteObject<Element>};
    }

    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Object>
        m_value;
};

// The open-ended data of a request: text keys in the order first set, one
// value each, a later value replacing an earlier one. Written as a JSON object
// with one member per entry. Emptying it keeps its storage for the next batch.
class JsonValueMap {
  public:
    struct Entry {
        std::string key;
        JsonValue value;
    };

    JsonValue& operator[](std::string_view key);
    const JsonValue* Find(std::string_view key) const;

    std::size_t Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    void Clear();

    const Entry* begin() const { return m_entries.data(); }
    const Entry* end() const { return m_entries.data() + m_count; }

    // The member names in order, joined by ", ", for log lines.
    std::string KeysText() const;

  private:
    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
};

void to_json(QuorelCore::Json& json, const JsonValue& value);
void to_json(QuorelCore::Json& json, const JsonValueMap& map);

}  // namespace ProjectApp::Protocol
