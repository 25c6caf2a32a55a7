#pragma once

#include <memory>

#include "util/json/JsonFwd.h"

namespace QuorelCore {

// A JSON tree held by value behind a pointer, so that a record can keep one among its members
// while its header stays free of the JSON library. Copies are deep; an empty box reads as null.
class JsonBox {
  public:
    JsonBox();
    explicit JsonBox(const Json& json);
    JsonBox(const JsonBox& other);
    JsonBox(JsonBox&& other) noexcept;
    JsonBox& operator=(const JsonBox& other);
    JsonBox& operator=(JsonBox&& other) noexcept;
    ~JsonBox();

    // The tree; null while nothing was set.
    const Json& Get() const;
    void Set(const Json& json);

  private:
    std::unique_ptr<Json> m_json;
};

// The codec reads and writes a box as the tree it holds.
void to_json(Json& json, const JsonBox& box);
void from_json(const Json& json, JsonBox& box);

}  // namespace QuorelCore
