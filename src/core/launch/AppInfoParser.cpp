/*
 * Turns a JSON text into the static fields of AppInfoConst. Each parse first writes the defaults
 * and then overwrites, field by field, what the document supplies in the right kind. A bad key
 * therefore costs only its own field, and a second parse keeps nothing from the first.
 */
#include "core/launch/AppInfoParser.h"

#include <nlohmann/json.hpp>

#include "core/app/AppInfoConst.h"
#include "engine/storage/Resources.h"
#include "util/log/LogUtil.h"

namespace QuorelPlugin {
namespace {

using Json = nlohmann::json;

void WarnField(const char* key) {
    LogUtil::LogWarningFormat("[AppInfo]AppInfo {0} missing or not of its kind, default kept", key);
}

template <class T, class Check>
void ReadField(const Json& doc, const char* key, Check isKind, T& field) {
    auto it = doc.find(key);
    if (it == doc.end() || !isKind(*it)) {
        WarnField(key);
        return;
    }
    field = it->template get<T>();
}

bool IsText(const Json& v) {
    return v.is_string();
}
bool IsBool(const Json& v) {
    return v.is_boolean();
}
bool IsInteger(const Json& v) {
    return v.is_number_integer();
}

// The range is checked at 64 bits before the cast: 4294967296 narrowed to int first would commonly
// come out as 0 and pass. NetRelease is the highest value accepted.
void ReadChannelType(const Json& doc) {
    auto it = doc.find("ChannelType");
    if (it == doc.end() || !it->is_number_integer() || it->get<int64_t>() < 0 ||
        it->get<int64_t>() > static_cast<int64_t>(ChannelType::NetRelease)) {
        WarnField("ChannelType");
        return;
    }
    AppInfoConst::ChannelType = static_cast<ChannelType>(it->get<int>());
}

}  // namespace

void AppInfoConst::SetDefaults() {
    AppName = "开发环境";
    ChannelType = QuorelPlugin::ChannelType::LocalDebug;
    ChannelName = "内网测试";
    IsRelease = false;
    AppVersion = "0.0.0";
    BundleVersionCode = 0;
}

void AppInfoParser::InitAppInfoConst() {
    auto asset = Engine::Resources::LoadText(AppInfoPath);
    // An asset that did not load takes the same path as an empty one: defaults, without a warning.
    ParseText(asset ? std::string_view(asset->text) : std::string_view());
}

void AppInfoParser::ParseText(std::string_view text) {
    AppInfoConst::SetDefaults();
    if (text.empty()) {
        return;
    }
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    // A text such as [1] parses but is refused as not being an object.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogUtil::LogWarningFormat("[AppInfo]AppInfo is not a JSON object, defaults kept:\n{0}",
                                  text);
        return;
    }
    ReadField(doc, "AppName", IsText, AppInfoConst::AppName);
    ReadChannelType(doc);
    ReadField(doc, "ChannelName", IsText, AppInfoConst::ChannelName);
    ReadField(doc, "IsRelease", IsBool, AppInfoConst::IsRelease);
    ReadField(doc, "AppVersion", IsText, AppInfoConst::AppVersion);
    ReadField(doc, "BundleVersionCode", IsInteger, AppInfoConst::BundleVersionCode);
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", text);
}

}  // namespace QuorelPlugin
