#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MathTypes.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {

// A description of an object tree to instantiate (a "prefab"), read from
// JSON:
//   {"name": "Root", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "layer": 0, "sortingOrder": 0,
//    "components": ["TypeName", {"type": "Other", "enabled": false},
//                   {"type": "SpriteRenderer", "sprite": "Sprite/Block/star_1"}],
//    "children": [ {"name": "Child", ...} ]}
// Only "name" is required; rotation is in Euler degrees. Component types are
// resolved by name through the ComponentRegistry when instantiating; the
// other members of a component's object are its settings (TemplateFields),
// which the component reads when it is made.
struct ObjectTemplate {
    struct ComponentEntry {
        std::string type;
        bool enabled = true;
        TemplateFields fields;
    };

    std::string name;
    bool active = true;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
    int layer = 0;
    int sortingOrder = 0;
    std::vector<ComponentEntry> components;
    std::vector<ObjectTemplate> children;

    // Null with `error` filled when the text is not a valid template.
    static std::optional<ObjectTemplate> Parse(std::string_view json, std::string* error);
};

}  // namespace Engine
