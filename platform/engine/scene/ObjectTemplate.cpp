/*
 * Turns JSON text into an ObjectTemplate tree. Parse checks the syntax, then ReadNode walks the
 * objects recursively, using the small readers for vectors, whole numbers and components. Each
 * reader receives the path of its value, such as root.children[0].scale, and a wrong shape throws
 * a ParseError naming that path. Parse catches it, so one bad value rejects the whole tree and no
 * partial template gets out.
 */
#include "engine/scene/ObjectTemplate.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Deeper trees are refused rather than walked recursively without end.
constexpr int kMaxDepth = 64;

// Kept to this file: thrown by Fail and turned into the error text by Parse.
struct ParseError {
    std::string text;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ParseError{where + ": " + what};
}

// Parts that are not given come from the fallback: [2, 3] with a fallback of (1, 1, 1) gives (2,
// 3, 1).
Vector3 ReadVector(const Json& value, const std::string& where, Vector3 fallback) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
        Fail(where, "expected an array of 2 or 3 numbers");
    }
    float parts[3] = {fallback.x, fallback.y, fallback.z};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            Fail(where, "expected an array of 2 or 3 numbers");
        }
        parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2]};
}

int ReadInt(const Json& value, const std::string& where) {
    // A number written with a fraction, even 1.0, is refused here.
    if (!value.is_number_integer()) {
        Fail(where, "expected a whole number");
    }
    // Read as 64 bits first, so 3000000000 is reported as out of range instead of being cut down
    // to a wrong int.
    auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) {
        Fail(where, "number out of range");
    }
    return static_cast<int>(number);
}

ObjectTemplate::ComponentEntry ReadComponent(const Json& value, const std::string& where) {
    // The short form, a bare type name, means an enabled component with no settings.
    if (value.is_string()) {
        return {value.get<std::string>(), true, TemplateFields(where)};
    }
    if (!value.is_object() || !value.contains("type") || !value["type"].is_string()) {
        Fail(where, "expected a type name or an object with a \"type\" text");
    }
    ObjectTemplate::ComponentEntry entry{value["type"].get<std::string>(), true,
                                         TemplateFields(where)};
    if (value.contains("enabled")) {
        if (!value["enabled"].is_boolean()) {
            Fail(where + ".enabled", "expected true or false");
        }
        entry.enabled = value["enabled"].get<bool>();
    }
    // Other members are not checked here. Each is stored as JSON text, so a string keeps its
    // quotes, and its meaning is left to the component that reads it.
    for (const auto& [key, member] : value.items()) {
        if (key != "type" && key != "enabled") {
            entry.fields.Add(key, member.dump());
        }
    }
    return entry;
}

ObjectTemplate ReadNode(const Json& node, const std::string& where, int depth) {
    // The root has depth 0, so a node at depth 64 is still read and its child is refused.
    if (depth > kMaxDepth) {
        Fail(where, "nested too deeply");
    }
    if (!node.is_object()) {
        Fail(where, "expected an object");
    }
    if (!node.contains("name") || !node["name"].is_string()) {
        Fail(where, "missing text \"name\"");
    }
    // Members missing from the JSON keep the defaults declared in the struct.
    ObjectTemplate t;
    t.name = node["name"].get<std::string>();
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) {
            Fail(where + ".active", "expected true or false");
        }
        t.active = node["active"].get<bool>();
    }
    if (node.contains("position")) {
        t.position = ReadVector(node["position"], where + ".position", {});
    }
    if (node.contains("rotation")) {
        t.rotation = ReadVector(node["rotation"], where + ".rotation", {});
    }
    if (node.contains("scale")) {
        // The fallback is one rather than zero, so a two-number scale leaves z unscaled.
        t.scale = ReadVector(node["scale"], where + ".scale", Vector3::One());
    }
    if (node.contains("layer")) {
        t.layer = ReadInt(node["layer"], where + ".layer");
    }
    if (node.contains("sortingOrder")) {
        t.sortingOrder = ReadInt(node["sortingOrder"], where + ".sortingOrder");
    }
    if (node.contains("components")) {
        const Json& list = node["components"];
        if (!list.is_array()) {
            Fail(where + ".components", "expected an array");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Components keep their array order, and the index goes into the path so that an error
            // points at the exact entry.
            t.components.push_back(
                ReadComponent(list[i], where + ".components[" + std::to_string(i) + "]"));
        }
    }
    if (node.contains("children")) {
        const Json& list = node["children"];
        if (!list.is_array()) {
            Fail(where + ".children", "expected an array");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            t.children.push_back(
                ReadNode(list[i], where + ".children[" + std::to_string(i) + "]", depth + 1));
        }
    }
    return t;
}

}  // namespace

std::optional<ObjectTemplate> ObjectTemplate::Parse(std::string_view json, std::string* error) {
    // The last argument turns exceptions off: bad syntax gives a discarded value, tested next.
    Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        if (error != nullptr) {
            *error = "not valid JSON";
        }
        return std::nullopt;
    }
    try {
        // On success the error string is left as it was, so callers should test the returned
        // optional.
        return ReadNode(document, "root", 0);
    } catch (const ParseError& failure) {
        if (error != nullptr) {
            *error = failure.text;
        }
        return std::nullopt;
    }
}

}  // namespace Engine
