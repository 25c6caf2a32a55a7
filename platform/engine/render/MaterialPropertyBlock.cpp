/*
 * Keeps colours and floats in two separate lists of id and value pairs, so one id may hold a value
 * in each. Calls by name turn the name into an id through Shader::PropertyToID and go on to the id
 * version, so both forms reach the same entry. Every read goes through Find and every write
 * through Put, which keeps ids unique within a list.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

#include "engine/render/Shader.h"

namespace Engine {
namespace {

// Linear search. The returned pointer aims into the vector, so it holds only until the list next
// grows or is cleared; null means the id is not set.
template <class V>
const V* Find(const std::vector<std::pair<int32_t, V>>& values, int32_t id) {
    auto it = std::find_if(values.begin(), values.end(),
                           [id](const auto& entry) { return entry.first == id; });
    return it != values.end() ? &it->second : nullptr;
}

template <class V>
void Put(std::vector<std::pair<int32_t, V>>& values, int32_t id, V value) {
    auto it = std::find_if(values.begin(), values.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it != values.end()) {
        it->second = value;
    } else {
        values.emplace_back(id, value);
    }
}

}  // namespace

void PropertyValues::SetColor(int32_t id, Color value) {
    Put(colors_, id, value);
}

void PropertyValues::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}

void PropertyValues::SetFloat(int32_t id, float value) {
    Put(floats_, id, value);
}

void PropertyValues::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

Color PropertyValues::GetColor(int32_t id) const {
    const Color* found = Find(colors_, id);
    return found != nullptr ? *found : Color{};
}

Color PropertyValues::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

float PropertyValues::GetFloat(int32_t id) const {
    const float* found = Find(floats_, id);
    return found != nullptr ? *found : 0.0f;
}

float PropertyValues::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

bool PropertyValues::HasColor(int32_t id) const {
    return Find(colors_, id) != nullptr;
}

bool PropertyValues::HasColor(std::string_view name) const {
    return HasColor(Shader::PropertyToID(name));
}

// Tells a stored 0 from an unset property, which GetFloat returns alike.
bool PropertyValues::HasFloat(int32_t id) const {
    return Find(floats_, id) != nullptr;
}

bool PropertyValues::HasFloat(std::string_view name) const {
    return HasFloat(Shader::PropertyToID(name));
}

// Vector clear keeps the capacity, so refilling up to the earlier number of properties does not
// allocate.
void PropertyValues::Clear() {
    colors_.clear();
    floats_.clear();
}

}  // namespace Engine
