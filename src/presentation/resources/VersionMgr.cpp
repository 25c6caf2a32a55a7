/*
 * Fills the version record from the app-info constants and offers helpers that read or join
 * version parts. The helpers are static and work on whatever list they get, not on the record.
 */
#include "presentation/resources/VersionMgr.h"

#include <charconv>
#include <string_view>

#include "core/app/AppInfoConst.h"

namespace QuorelCore {

namespace {

// Every piece between the dots, empty ones included.
std::vector<std::string> SplitAtDots(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty text gives one empty piece, and "1..2" gives "1", "" and "2".
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        pieces.emplace_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

int32_t PartNumber(const std::vector<std::string>& versions, std::size_t index) {
    if (index >= versions.size()) {
        return 0;
    }
    const std::string& text = versions[index];
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "7b" stops at the b and gives 0, as do an empty part, "+7"
    // and a value too large for int32_t. "-7" gives -7.
    return (error == std::errc() && end == text.data() + text.size()) ? value : 0;
}

}  // namespace

void VersionMgr::Init() {
    // InitVersion does all the copying, so calling it alone refreshes the record.
    InitVersion();
}

int32_t VersionMgr::GetMainVersion(const std::vector<std::string>& versions) {
    return PartNumber(versions, 0);
}

int32_t VersionMgr::GetSubVersion(const std::vector<std::string>& versions) {
    return PartNumber(versions, 1);
}

int32_t VersionMgr::GetSmallVersion(const std::vector<std::string>& versions) {
    return PartNumber(versions, 2);
}

std::string VersionMgr::GetVersionJoinText(const std::vector<std::string>& versions) {
    std::string text;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        // Reverses SplitAtDots: "1", "20" and "3" give "1.20.3", and an empty list gives empty
        // text.
        text += (i == 0 ? "" : ".") + versions[i];
    }
    return text;
}

void VersionMgr::InitVersion() {
    using QuorelPlugin::AppInfoConst;
    AppName = AppInfoConst::AppName;
    ChannelType = AppInfoConst::ChannelType;
    ChannelName = AppInfoConst::ChannelName;
    IsRelease = AppInfoConst::IsRelease;
    AppVersion = AppInfoConst::AppVersion;
    BundleVersionCode = AppInfoConst::BundleVersionCode;
    // Comes last because it splits the AppVersion set above.
    AppVersions = SplitAtDots(AppVersion);
}

}  // namespace QuorelCore
