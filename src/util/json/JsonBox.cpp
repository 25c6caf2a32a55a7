/*
 * Keeps the tree in a unique_ptr that stays null until a value arrives. The special members are
 * defined here because destroying the pointer needs the complete Json type.
 */
#include "util/json/JsonBox.h"

#include <nlohmann/json.hpp>

namespace QuorelCore {

JsonBox::JsonBox() = default;

JsonBox::JsonBox(const Json& json) : m_json(std::make_unique<Json>(json)) {}

JsonBox::JsonBox(const JsonBox& other)
    : m_json(other.m_json ? std::make_unique<Json>(*other.m_json) : nullptr) {}

JsonBox::JsonBox(JsonBox&& other) noexcept = default;

JsonBox& JsonBox::operator=(const JsonBox& other) {
    if (this != &other) {
        // Copying an empty box empties this one too.
        m_json = other.m_json ? std::make_unique<Json>(*other.m_json) : nullptr;
    }
    return *this;
}

JsonBox& JsonBox::operator=(JsonBox&& other) noexcept = default;

JsonBox::~JsonBox() = default;

const Json& JsonBox::Get() const {
    // One shared null tree lets an empty box return a reference without allocating.
    static const Json null;
    return m_json ? *m_json : null;
}

void JsonBox::Set(const Json& json) {
    if (m_json) {
        *m_json = json;
    } else {
        m_json = std::make_unique<Json>(json);
    }
}

void to_json(Json& json, const JsonBox& box) {
    json = box.Get();
}

void from_json(const Json& json, JsonBox& box) {
    box.Set(json);
}

}  // namespace QuorelCore
