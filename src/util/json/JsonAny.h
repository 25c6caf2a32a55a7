#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

namespace QuorelCore {

// JSON text of a dynamically typed payload, for object dumps in the log.
// Numbers, flags, texts and JSON trees are known; a record type is known once
// registered (its to_json is then used). Anything else is written as its type
// name in a JSON text, so a dump never fails.
class JsonAny {
  public:
    using Writer = std::function<nlohmann::ordered_json(const std::any&)>;

    static std::string ToJson(const std::any& value);

    template <class T>
    static void Register() {
        Register(typeid(T), [](const std::any& value) {
            nlohmann::ordered_json tree = std::any_cast<const T&>(value);
            return tree;
        });
    }
    static void Register(std::type_index type, Writer writer);
};

}  // namespace QuorelCore
