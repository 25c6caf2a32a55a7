/*
 * Stores request data in keyed slots and turns it into JSON only when asked. operator[] finds or
 * adds a slot by linear search, and to_json calls ToJson on each live value. Only the first
 * m_count slots are live; the rest are spares left by Clear.
 */
#include "net/protocol/JsonValue.h"

namespace ProjectApp::Protocol {

using QuorelCore::Json;

Json JsonValue::ToJson() const {
    return std::visit(
        [](const auto& held) -> Json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return Json(nullptr);
            } else if constexpr (std::is_same_v<Held, Object>) {
                // The pointer has lost its type; the writer stored beside it casts back to the
                // type it was set with.
                return held.write(held.pointer.get());
            } else {
                return QuorelCore::JsonCodec::Write(held);
            }
        },
        m_value);
}

// The returned reference lasts only until a later new key makes the vector grow, so fill the value
// before asking for another.
JsonValue& JsonValueMap::operator[](std::string_view key) {
    for (std::size_t i = 0; i < m_count; ++i) {
        if (m_entries[i].key == key) {
            return m_entries[i].value;
        }
    }
    if (m_count == m_entries.size()) {
        m_entries.emplace_back();
    }
    Entry& entry = m_entries[m_count++];
    entry.key.assign(key);
    entry.value.SetNull();
    return entry.value;
}

// Unlike operator[], adds nothing for an unknown key and returns null.
const JsonValue* JsonValueMap::Find(std::string_view key) const {
    for (const Entry& entry : *this) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

void JsonValueMap::Clear() {
    // Lets go of shared objects now, not when the slot is next used.
    for (std::size_t i = 0; i < m_count; ++i) {
        m_entries[i].value.Reset();
    }
    m_count = 0;
}

std::string JsonValueMap::KeysText() const {
    std::string text;
    for (const Entry& entry : *this) {
        if (!text.empty()) {
            text += ", ";
        }
        text += entry.key;
    }
    return text;
}

void to_json(Json& json, const JsonValue& value) {
    json = value.ToJson();
}

void to_json(Json& json, const JsonValueMap& map) {
    // Makes an empty map come out as {} and not as null.
    json = Json::object();
    for (const JsonValueMap::Entry& entry : map) {
        json[entry.key] = entry.value.ToJson();
    }
}

}  // namespace ProjectApp::Protocol
