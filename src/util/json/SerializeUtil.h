#pragma once

#include <string>
#include <string_view>

#include "util/json/JsonCodec.h"

namespace QuorelCore {

// How a JSON text is laid out: compact (no line breaks) or indented.
struct JsonTextSettings {
    int indent;  // -1: compact; otherwise spaces per level.
};

// Records to and from JSON texts and trees, with the system's one set of JSON
// rules (JsonCodec): member names as declared, null members written, no type
// names, date-times as "yyyy-MM-dd HH:mm:ss". The rules are the records' own
// to_json/from_json, so every conversion in the process follows them, whether
// it goes through this class or straight through a JSON tree.
//
// The static type of the argument is its declared type; forms that name a
// type explicitly are the template argument. Failures (malformed text, a
// shape that does not fit the type) throw JsonError to the caller.
class SerializeUtil {
  public:
    static constexpr const char* DatePattern = "yyyy-MM-dd HH:mm:ss";
    static constexpr JsonTextSettings JsonSettings{-1};
    static constexpr JsonTextSettings JsonIndentedSettings{2};

    template <class T>
    static std::string ToJson(const T& obj) {
        return Dump(JsonCodec::Write(obj), JsonSettings);
    }
    template <class T>
    static std::string ToJsonIndented(const T& obj) {
        return Dump(JsonCodec::Write(obj), JsonIndentedSettings);
    }
    // The text the server channel logs for each sent message: the same as ToJson.
    template <class T>
    static std::string ToRawJson(const T& obj) {
        return ToJson(obj);
    }

    // A new T filled from the text; members the text lacks keep T's defaults.
    // An empty text reads as null (null into a nullable T, the default otherwise).
    template <class T>
    static T ToObject(std::string_view text) {
        return JsonCodec::Read<T>(Parse(text));
    }

    // The tree of a JSON text that must hold an object.
    static Json GetJObjectByJson(std::string_view text);
    // The tree of a record, used to compare two documents member by member.
    template <class T>
    static Json GetJObjectByObject(const T& obj) {
        Json tree = JsonCodec::Write(obj);
        RequireObject(tree);
        return tree;
    }

    // Any JSON text to a tree (comments skipped); malformed or too deeply nested
    // text throws JsonError.
    static Json Parse(std::string_view text);
    // A tree to text; bytes that are not UTF-8 are written as U+FFFD rather than failing.
    static std::string Dump(const Json& tree, const JsonTextSettings& settings = JsonSettings);

  private:
    static void RequireObject(const Json& tree);
};

}  // namespace QuorelCore
