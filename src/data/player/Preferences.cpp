#include "data/player/Preferences.h"

#include <string>
#include <string_view>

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
    QuorelCore::JsonCodec::ReadApart(checked, value);
}

QuorelCore::Json JsonWriteApart(const Preferences& value) {
    return QuorelCore::JsonCodec::WriteApart(value);
}

}  // namespace ProjectApp::Data
