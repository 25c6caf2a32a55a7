#pragma once

#include <string_view>

namespace QuorelPlugin {

// Fills AppInfoConst from the text asset "Preset/VersionMgr/AppInfo".
class AppInfoParser {
  public:
    static constexpr const char* AppInfoPath = "Preset/VersionMgr/AppInfo";

    static void InitAppInfoConst();
    static void Init() { InitAppInfoConst(); }
    static void InitDefine() { InitAppInfoConst(); }
    static void AfterInitDefine() {}

    // The asset's text: empty means defaults; a document that is not a JSON
    // object, or a key that is missing or of another kind, keeps the defaults
    // for what it cannot give, with a warning.
    static void ParseText(std::string_view text);
};

}  // namespace QuorelPlugin
