#include "data/player/Preferences.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "util/json/JsonCodec.h"
#include "util/log/LogUtil.h"

namespace ProjectApp::Data {

namespace {

// A task counter, claim map or daily task count list of the wrong shape is refused on its own: the
// player keeps the rest of the document and the member starts empty.
template <class C>
void DropMalformed(QuorelCore::Json& json, std::string_view name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return;
    }
    try {
        C checked;
        QuorelCore::JsonCodec::Read(*found, checked);
    } catch (const QuorelCore::JsonError& e) {
        LogUtil::LogWarning("[Preferences]" + std::string(name) +
                            " is malformed and starts empty: " + e.what());
        json.erase(found);
    }
}

// One member of a stored record: missing or of the wrong type, it takes its default.
template <class R, class F>
void RepairField(QuorelCore::Json& item, const F& field, std::string_view list, std::size_t index) {
    const std::string where =
        "[Preferences]" + std::string(list) + "[" + std::to_string(index) + "]." + field.name;
    const auto found = item.find(field.name);
    if (found == item.end()) {
        LogUtil::LogWarning(where + " is missing and takes its default");
        return;
    }
    try {
        std::remove_cvref_t<decltype(std::declval<R&>().*(field.member))> checked{};
        QuorelCore::JsonCodec::Read(*found, checked);
    } catch (const QuorelCore::JsonError& e) {
        LogUtil::LogWarning(where + " is malformed and takes its default: " + e.what());
        item.erase(found);
    }
}

// A list of player records keeps every record: a bad member is mended on its own.
template <class R>
void RepairRecords(QuorelCore::Json& json, std::string_view name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return;
    }
    if (!found->is_array()) {
        LogUtil::LogWarning("[Preferences]" + std::string(name) +
                            " is not a list and starts empty");
        json.erase(found);
        return;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        QuorelCore::Json& item = (*found)[i];
        if (!item.is_object()) {
            LogUtil::LogWarning("[Preferences]" + std::string(name) + "[" + std::to_string(i) +
                                "] is not a record and takes the defaults");
            item = QuorelCore::Json::object();
        }
        R::JsonFields.Apply(
            [&](const auto&... field) { (RepairField<R>(item, field, name, i), ...); });
    }
}

// Any other member whose saved shape does not match its type (a saved board of the wrong size,
// a text where a number belongs) takes its default on its own: one bad field never costs the
// player the rest of the document.
template <class F>
void DropMalformedField(QuorelCore::Json& json, const F& field) {
    const auto found = json.find(field.name);
    if (found == json.end() || found->is_null()) {
        return;
    }
    try {
        std::remove_cvref_t<decltype(std::declval<Preferences&>().*(field.member))> checked{};
        QuorelCore::JsonCodec::Read(*found, checked);
    } catch (const QuorelCore::JsonError& e) {
        LogUtil::LogWarning("[Preferences]" + std::string(field.name) +
                            " is malformed and takes its default: " + e.Within(field.name).what());
        json.erase(found);
    }
}

}  // namespace

void JsonReadApart(const QuorelCore::Json& json, Preferences& value) {
    if (!json.is_object()) {
        QuorelCore::JsonCodec::ReadApart(json, value);
        return;
    }
    QuorelCore::Json checked = json;
    DropMalformed<Preferences::Counters>(checked, "daily");
    DropMalformed<Preferences::Counters>(checked, "life");
    DropMalformed<Preferences::TaskClaims>(checked, "claim_dailytasks");
    DropMalformed<Preferences::TaskClaims>(checked, "claim_achievements");
    DropMalformed<Preferences::IntList>(checked, "coinTaskCount");
    RepairRecords<PaypalRedeemData>(checked, "paypalRedeemDataList");
    RepairRecords<OtherRedeemData>(checked, "otherRedeemDataList");
    Preferences::JsonFields.Apply(
        [&](const auto&... field) { (DropMalformedField(checked, field), ...); });
    QuorelCore::JsonCodec::ReadApart(checked, value);
}

QuorelCore::Json JsonWriteApart(const Preferences& value) {
    return QuorelCore::JsonCodec::WriteApart(value);
}

}  // namespace ProjectApp::Data
