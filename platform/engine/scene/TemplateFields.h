#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"

namespace Engine {

// The settings an object template gives one component, besides its type:
//   {"type": "SpriteRenderer", "sprite": "Sprite/Block/star_1", "sortingOrder": 2}
// Each value is kept as its JSON text and read by the component through the
// typed getters, which mark it read. A value of the wrong kind logs a
// warning naming the template place and the field, and gives the fallback,
// so a bad template never breaks the object.
class TemplateFields {
  public:
    TemplateFields() = default;
    // `where` names the component in the template ("root.children[0].components[1]").
    explicit TemplateFields(std::string where) : where_(std::move(where)) {}

    void Add(std::string name, std::string jsonText);
    bool Empty() const { return fields_.empty(); }
    bool Has(std::string_view name) const;
    const std::string& Where() const { return where_; }

    std::string GetString(std::string_view name, std::string fallback) const;
    // A list of texts; none when missing or not a list of texts (with a warning for the latter).
    std::vector<std::string> GetStringList(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback) const;
    int GetInt(std::string_view name, int fallback) const;
    bool GetBool(std::string_view name, bool fallback) const;
    // [x, y].
    Vector2 GetVector2(std::string_view name, Vector2 fallback) const;
    // "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b] / [r, g, b, a] in [0, 1].
    Color GetColor(std::string_view name, Color fallback) const;
    // An object of colour values by property name: {"_EmisColor": "#ff0000"}.
    std::vector<std::pair<std::string, Color>> GetColorMap(std::string_view name) const;
    // An object of numbers by property name.
    std::vector<std::pair<std::string, float>> GetFloatMap(std::string_view name) const;

    // The members of an object value as settings of their own (none when
    // missing or not an object, with a warning for the latter).
    TemplateFields GetObject(std::string_view name) const;

    // Names of the fields no getter asked for: settings the component does not have.
    std::vector<std::string> Unread() const;

  private:
    struct Field {
        std::string name;
        std::string json;
        mutable bool read = false;
    };
    const Field* Take(std::string_view name) const;
    void Warn(const Field& field, std::string_view expected) const;

    std::string where_;
    std::vector<Field> fields_;
};

}  // namespace Engine
