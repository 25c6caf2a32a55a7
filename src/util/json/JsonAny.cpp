/*
 * Turns a std::any into JSON text by trying the built-in types first, then the registered writers,
 * then the bare type name. The writers sit in one process-wide table behind a mutex.
 */
#include "util/json/JsonAny.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace QuorelCore {
namespace {

using Json = nlohmann::ordered_json;

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, JsonAny::Writer> writers;
};

// Built on first use, so registering from a static initializer works whatever the order of
// initialization.
Registry& Writers() {
    static Registry registry;
    return registry;
}

template <class T>
bool TryWrite(const std::any& value, Json& out) {
    // The match is exact: a type without its own test, such as int16_t, is not widened to int32_t.
    if (value.type() != typeid(T)) {
        return false;
    }
    out = std::any_cast<const T&>(value);
    return true;
}

bool TryBuiltin(const std::any& value, Json& out) {
    if (!value.has_value()) {
        out = nullptr;
        return true;
    }
    if (value.type() == typeid(const char*)) {
        const char* text = std::any_cast<const char*>(value);
        out = text ? Json(text) : Json(nullptr);
        return true;
    }
    return TryWrite<Json>(value, out) || TryWrite<nlohmann::json>(value, out) ||
           TryWrite<std::string>(value, out) || TryWrite<bool>(value, out) ||
           TryWrite<int32_t>(value, out) || TryWrite<int64_t>(value, out) ||
           TryWrite<uint32_t>(value, out) || TryWrite<uint64_t>(value, out) ||
           TryWrite<float>(value, out) || TryWrite<double>(value, out);
}

}  // namespace

void JsonAny::Register(std::type_index type, Writer writer) {
    std::lock_guard lock(Writers().mutex);
    // Registering a type again replaces its writer.
    Writers().writers[type] = std::move(writer);
}

std::string JsonAny::ToJson(const std::any& value) {
    Json tree;
    if (!TryBuiltin(value, tree)) {
        Writer writer;
        {
            // The writer is copied out and run after the lock is released, so a writer may itself
            // call ToJson without deadlocking on the mutex.
            std::lock_guard lock(Writers().mutex);
            auto it = Writers().writers.find(value.type());
            if (it != Writers().writers.end()) {
                writer = it->second;
            }
        }
        tree = writer ? writer(value) : Json(value.type().name());
    }
    // Invalid UTF-8 is replaced rather than thrown on.
    return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace QuorelCore
