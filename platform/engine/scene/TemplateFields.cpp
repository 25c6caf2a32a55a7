#include "engine/scene/TemplateFields.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/app/LogConsole.h"
#include "engine/render/ColorUtility.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

Json Parse(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

bool ReadColor(const Json& value, Color& color) {
    if (value.is_string()) {
        return ColorUtility::TryParseHtmlString(value.get<std::string>(), color);
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        return false;
    }
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        parts[i] = value[i].get<float>();
    }
    color = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace

void TemplateFields::Add(std::string name, std::string jsonText) {
    fields_.push_back({std::move(name), std::move(jsonText)});
}

bool TemplateFields::Has(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name == name) {
            return true;
        }
    }
    return false;
}

const TemplateFields::Field* TemplateFields::Take(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name == name) {
            field.read = true;
            return &field;
        }
    }
    return nullptr;
}

void TemplateFields::Warn(const Field& field, std::string_view expected) const {
    LogConsole::Write(LogType::Warning, "[Resources]" + where_ + "." + field.name + ": expected " +
                                            std::string(expected) + "; the default is kept");
}

std::string TemplateFields::GetString(std::string_view name, std::string fallback) const {
    const Field* field = Take(name);
    if (field == nullptr) {
        return fallback;
    }
    const Json value = Parse(field->json);
    if (!value.is_string()) {
        Warn(*field, "a text");
        return fallback;
    }
    return value.get<std::string>();
}

std::vector<std::string> TemplateFields::GetStringList(std::string_view name) const {
    std::vector<std::string> texts;
    const Field* field = Take(name);
    if (field == nullptr) {
        return texts;
    }
    const Json value = Parse(field->json);
    const bool isTextList =
        value.is_array() && std::all_of(value.begin(), value.end(),
                                        [](const Json& entry) { return entry.is_string(); });
    if (!isTextList) {
        Warn(*field, "a list of texts");
        return texts;
    }
    for (const Json& entry : value) {
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

float TemplateFields::GetFloat(std::string_view name, float fallback) const {
    const Field* field = Take(name);
    if (field == nullptr) {
        return fallback;
    }
    const Json value = Parse(field->json);
    if (!value.is_number()) {
        Warn(*field, "a number");
        return fallback;
    }
    return value.get<float>();
}

int TemplateFields::GetInt(std::string_view name, int fallback) const {
    const Field* field = Take(name);
    if (field == nullptr) {
        return fallback;
    }
    const Json value = Parse(field->json);
    if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
        value.get<std::int64_t>() > INT32_MAX) {
        Warn(*field, "a whole number");
        return fallback;
    }
    return value.get<int>();
}

bool TemplateFields::GetBool(std::string_view name, bool fallback) const {
    const Field* field = Take(name);
    if (field == nullptr) {
        return fallback;
    }
    const Json value = Parse(field->json);
    if (!value.is_boolean()) {
        Warn(*field, "true or false");
        return fallback;
    }
    return value.get<bool>();
}

Vector2 TemplateFields::GetVector2(std::string_view name, Vector2 fallback) const {
    const Field* field = Take(name);
    if (field == nullptr) {
        return fallback;
    }
    const Json value = Parse(field->json);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Warn(*field, "[x, y]");
        return fallback;
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

Color TemplateFields::GetColor(std::string_view name, Color fallback) const {
    const Field* field = Take(name);
    if (field == nullptr) {
        return fallback;
    }
    Color color;
    if (!ReadColor(Parse(field->json), color)) {
        Warn(*field, "a colour (\"#RRGGBB[AA]\" or [r, g, b(, a)])");
        return fallback;
    }
    return color;
}

std::vector<std::pair<std::string, Color>> TemplateFields::GetColorMap(
    std::string_view name) const {
    std::vector<std::pair<std::string, Color>> colors;
    const Field* field = Take(name);
    if (field == nullptr) {
        return colors;
    }
    const Json value = Parse(field->json);
    if (!value.is_object()) {
        Warn(*field, "an object of colours by property name");
        return colors;
    }
    for (const auto& [key, entry] : value.items()) {
        Color color;
        if (ReadColor(entry, color)) {
            colors.emplace_back(key, color);
        } else {
            Warn(*field, "a colour for " + key);
        }
    }
    return colors;
}

std::vector<std::pair<std::string, float>> TemplateFields::GetFloatMap(
    std::string_view name) const {
    std::vector<std::pair<std::string, float>> numbers;
    const Field* field = Take(name);
    if (field == nullptr) {
        return numbers;
    }
    const Json value = Parse(field->json);
    if (!value.is_object()) {
        Warn(*field, "an object of numbers by property name");
        return numbers;
    }
    for (const auto& [key, entry] : value.items()) {
        if (entry.is_number()) {
            numbers.emplace_back(key, entry.get<float>());
        } else {
            Warn(*field, "a number for " + key);
        }
    }
    return numbers;
}

TemplateFields TemplateFields::GetObject(std::string_view name) const {
    TemplateFields nested(where_ + "." + std::string(name));
    const Field* field = Take(name);
    if (field == nullptr) {
        return nested;
    }
    const Json value = Parse(field->json);
    if (!value.is_object()) {
        Warn(*field, "an object");
        return nested;
    }
    for (const auto& [key, member] : value.items()) {
        nested.Add(key, member.dump());
    }
    return nested;
}

std::vector<std::string> TemplateFields::Unread() const {
    std::vector<std::string> names;
    for (const Field& field : fields_) {
        if (!field.read) {
            names.push_back(field.name);
        }
    }
    return names;
}

}  // namespace Engine
