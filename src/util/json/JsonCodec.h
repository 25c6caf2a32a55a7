#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "util/json/JsonFields.h"
#include "util/json/JsonFwd.h"

namespace QuorelCore {

// A JSON text or tree that does not fit what was asked of it: malformed text,
// a member of the wrong type, a number out of range, an array of the wrong
// length. Path names the member where reading failed ("lastLevel.blockColors[3][4]").
class JsonError : public std::runtime_error {
  public:
    explicit JsonError(std::string message, std::string path = {});

    const std::string& Message() const { return message_; }
    const std::string& Path() const { return path_; }
    // The same failure seen from the enclosing member or element.
    JsonError Within(std::string_view member) const;
    JsonError WithinIndex(std::size_t index) const;

  private:
    std::string message_;
    std::string path_;
};

namespace JsonKinds {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsDateTime : std::false_type {};
template <class D>
struct IsDateTime<std::chrono::time_point<std::chrono::system_clock, D>> : std::true_type {};
template <class D>
struct IsDateTime<std::chrono::time_point<std::chrono::local_t, D>> : std::true_type {};

template <class T>
concept Map = requires(T& m, const typename T::key_type& k) {
    typename T::key_type;
    typename T::mapped_type;
    m.begin();
    m.end();
    m[k];
};

template <class T>
concept Sequence = !Map<T> && requires(T & s, typename T::value_type v) {
    s.begin();
    s.end();
    s.clear();
    s.push_back(std::move(v));
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

}  // namespace JsonKinds

// Converts values to JSON trees and back with the system's fixed rules:
// - records write every member in declaration order, null members as null;
//   reading ignores unknown members and leaves missing members at their defaults;
// - a member of the wrong type is a JsonError: integers need JSON integers in
//   range, floating-point members any number, flags true/false, texts strings;
// - null reads as null into optional and pointer members; into texts, lists,
//   maps and records that cannot hold null it reads as empty (their default);
//   into numbers, flags, enumerations and date-times it is an error;
// - enumerations travel as their numbers, maps as objects keyed by the key's
//   text, std::array as an array of exactly its length, date-times as
//   "yyyy-MM-dd HH:mm:ss";
// - a float is written with its shortest text (0.1f as 0.1, not 0.100000001).
class JsonCodec {
  public:
    template <class V>
    static Json Write(const V& value);

    template <class V>
    static void Read(const Json& json, V& value);

    template <class V>
    static V Read(const Json& json) {
        V value{};
        Read(json, value);
        return value;
    }

    // A record's members, read or written here; what the functions of a record converted apart
    // (BRIXEL_JSON_APART) run.
    template <class V>
    static void ReadApart(const Json& json, V& value) {
        ReadRecord(json, value);
    }
    template <class V>
    static Json WriteApart(const V& value) {
        return WriteRecord(value);
    }

    // The number a float is written as: the double nearest its shortest text.
    static double FloatNumber(float value);
    // "yyyy-MM-dd HH:mm:ss" of seconds since the epoch of the clock.
    static std::string DateTimeText(int64_t secondsSinceEpoch);
    // Seconds since the epoch from a "yyyy-MM-dd HH:mm:ss" string.
    static int64_t ReadDateTime(const Json& json);

    [[noreturn]] static void Fail(std::string_view expected, const Json& got);
    [[noreturn]] static void FailLength(std::size_t expected, const Json& got);

  private:
    static bool ReadBool(const Json& json);
    static int64_t ReadSigned(const Json& json, int64_t min, int64_t max);
    static uint64_t ReadUnsigned(const Json& json, uint64_t max);
    static double ReadDouble(const Json& json);
    static float ReadFloat(const Json& json);
    static int64_t SignedKey(std::string_view text, int64_t min, int64_t max);
    static uint64_t UnsignedKey(std::string_view text, uint64_t max);
    static std::string KeyText(int64_t key);
    static std::string UnsignedKeyText(uint64_t key);

    template <class I>
    static I ReadInteger(const Json& json) {
        if constexpr (std::is_signed_v<I>) {
            return static_cast<I>(
                ReadSigned(json, std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
        } else {
            return static_cast<I>(ReadUnsigned(json, std::numeric_limits<I>::max()));
        }
    }

    template <class K>
    static std::string WriteKey(const K& key);
    template <class K>
    static K ReadKey(const std::string& text);

    template <class V>
    static Json WriteRecord(const V& value);
    template <class V>
    static void ReadRecord(const Json& json, V& value);
    template <class V>
    static Json WriteMap(const V& value);
    template <class V>
    static void ReadMap(const Json& json, V& value);
    template <class V>
    static Json WriteElements(const V& value);
    template <class V>
    static void ReadSequence(const Json& json, V& value);
    template <class V>
    static void ReadFixedArray(const Json& json, V& value);
    template <class V>
    static void ReadWithLibrary(const Json& json, V& value);
};

template <class V>
Json JsonCodec::Write(const V& value) {
    using namespace JsonKinds;
    if constexpr (std::is_same_v<V, Json>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Json(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (Integer<V>) {
        return Json(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return Json(FloatNumber(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsDateTime<V>::value) {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(value.time_since_epoch());
        return Json(DateTimeText(seconds.count()));
    } else if constexpr (requires { JsonWriteApart(value); }) {
        return JsonWriteApart(value);
    } else if constexpr (JsonRecord<V>) {
        return WriteRecord(value);
    } else if constexpr (Map<V>) {
        return WriteMap(value);
    } else if constexpr (Sequence<V> || IsStdArray<V>::value) {
        return WriteElements(value);
    } else {
        // A type with its own to_json.
        return Json(value);
    }
}

template <class V>
void JsonCodec::Read(const Json& json, V& value) {
    using namespace JsonKinds;
    if constexpr (std::is_same_v<V, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<V, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(ReadInteger<std::underlying_type_t<V>>(json));
    } else if constexpr (Integer<V>) {
        value = ReadInteger<V>(json);
    } else if constexpr (std::is_same_v<V, float>) {
        value = ReadFloat(json);
    } else if constexpr (std::is_floating_point_v<V>) {
        value = static_cast<V>(ReadDouble(json));
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (json.is_string()) {
            value = json.template get_ref<const std::string&>();
        } else if (json.is_null()) {
            value.clear();
        } else {
            Fail("a string", json);
        }
    } else if constexpr (IsOptional<V>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            Read(json, value.emplace());
        }
    } else if constexpr (IsPointer<V>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            auto fresh = std::make_unique<typename V::element_type>();
            Read(json, *fresh);
            value = std::move(fresh);
        }
    } else if constexpr (IsDateTime<V>::value) {
        value = V(std::chrono::duration_cast<typename V::duration>(
            std::chrono::seconds(ReadDateTime(json))));
    } else if constexpr (requires { JsonReadApart(json, value); }) {
        JsonReadApart(json, value);
    } else if constexpr (JsonRecord<V>) {
        ReadRecord(json, value);
    } else if constexpr (Map<V>) {
        ReadMap(json, value);
    } else if constexpr (Sequence<V>) {
        ReadSequence(json, value);
    } else if constexpr (IsStdArray<V>::value) {
        ReadFixedArray(json, value);
    } else {
        ReadWithLibrary(json, value);
    }
}

template <class V>
Json JsonCodec::WriteRecord(const V& value) {
    Json json = Json::object();
    V::JsonFields.Apply(
        [&](const auto&... field) { ((json[field.name] = Write(value.*(field.member))), ...); });
    return json;
}

template <class V>
void JsonCodec::ReadRecord(const Json& json, V& value) {
    if (json.is_null()) {
        value = V{};
        return;
    }
    if (!json.is_object()) {
        Fail("an object", json);
    }
    auto readField = [&](const auto& field) {
        auto found = json.find(field.name);
        if (found == json.end()) {
            return;
        }
        try {
            Read(*found, value.*(field.member));
        } catch (const JsonError& e) {
            throw e.Within(field.name);
        }
    };
    V::JsonFields.Apply([&](const auto&... field) { (readField(field), ...); });
}

template <class K>
std::string JsonCodec::WriteKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return WriteKey(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (JsonKinds::Integer<K> && std::is_signed_v<K>) {
        return KeyText(key);
    } else {
        static_assert(JsonKinds::Integer<K>, "map keys are texts, integers or enumerations");
        return UnsignedKeyText(key);
    }
}

template <class K>
K JsonCodec::ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        return static_cast<K>(ReadKey<std::underlying_type_t<K>>(text));
    } else if constexpr (JsonKinds::Integer<K> && std::is_signed_v<K>) {
        return static_cast<K>(
            SignedKey(text, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
    } else {
        static_assert(JsonKinds::Integer<K>, "map keys are texts, integers or enumerations");
        return static_cast<K>(UnsignedKey(text, std::numeric_limits<K>::max()));
    }
}

template <class V>
Json JsonCodec::WriteMap(const V& value) {
    Json json = Json::object();
    for (const auto& [key, item] : value) {
        json[WriteKey(key)] = Write(item);
    }
    return json;
}

template <class V>
void JsonCodec::ReadMap(const Json& json, V& value) {
    value.clear();
    if (json.is_null()) {
        return;
    }
    if (!json.is_object()) {
        Fail("an object", json);
    }
    for (const auto& [text, item] : json.items()) {
        try {
            Read(item, value[ReadKey<typename V::key_type>(text)]);
        } catch (const JsonError& e) {
            throw e.Within(text);
        }
    }
}

template <class V>
Json JsonCodec::WriteElements(const V& value) {
    Json json = Json::array();
    for (const typename V::value_type& item : value) {
        json.push_back(Write(item));
    }
    return json;
}

template <class V>
void JsonCodec::ReadSequence(const Json& json, V& value) {
    value.clear();
    if (json.is_null()) {
        return;
    }
    if (!json.is_array()) {
        Fail("an array", json);
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        typename V::value_type item{};
        try {
            Read(json[i], item);
        } catch (const JsonError& e) {
            throw e.WithinIndex(i);
        }
        value.push_back(std::move(item));
    }
}

template <class V>
void JsonCodec::ReadFixedArray(const Json& json, V& value) {
    if (json.is_null()) {
        value = V{};
        return;
    }
    if (!json.is_array() || json.size() != value.size()) {
        FailLength(value.size(), json);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            Read(json[i], value[i]);
        } catch (const JsonError& e) {
            throw e.WithinIndex(i);
        }
    }
}

template <class V>
void JsonCodec::ReadWithLibrary(const Json& json, V& value) {
    try {
        json.get_to(value);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

}  // namespace QuorelCore

// Every record converts with the codec wherever a JSON tree meets it
// (Json j = record; j.get<Record>()), so no record writes to_json/from_json of its own.
namespace nlohmann {
template <QuorelCore::JsonRecord T>
struct adl_serializer<T, void> {
    static void to_json(QuorelCore::Json& json, const T& value) {
        json = QuorelCore::JsonCodec::Write(value);
    }
    static void from_json(const QuorelCore::Json& json, T& value) {
        QuorelCore::JsonCodec::Read(json, value);
    }
};
}  // namespace nlohmann

// The definitions of BRIXEL_JSON_APART's pair, in the record's own source and namespace.
#define BRIXEL_JSON_APART_DEFINE(Type)                                \
    void JsonReadApart(const ::QuorelCore::Json& json, Type& value) { \
        ::QuorelCore::JsonCodec::ReadApart(json, value);              \
    }                                                                 \
    ::QuorelCore::Json JsonWriteApart(const Type& value) {            \
        return ::QuorelCore::JsonCodec::WriteApart(value);            \
    }
