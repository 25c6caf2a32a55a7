/*
 * Gives a material its starting tint and answers property questions through the colour and number
 * lookups it inherits.
 */
#include "engine/render/Material.h"

#include <utility>

namespace Engine {

Material::Material() : Material("Default-Material") {}

// The default constructor delegates here, so both ways of building a material set the tint.
Material::Material(std::string name_) : name(std::move(name_)) {
    SetColor("_Color", Color::White());
}

bool Material::HasProperty(std::string_view propertyName) const {
    return HasColor(propertyName) || HasFloat(propertyName);
}

bool Material::HasProperty(int32_t id) const {
    return HasColor(id) || HasFloat(id);
}

Color Material::GetMainColor() const {
    return GetColor("_Color");
}

void Material::SetMainColor(Color value) {
    SetColor("_Color", value);
}

}  // namespace Engine
