#include "presentation/screens/UIMgr.h"

#include <algorithm>

namespace QuorelCore {

void UIMgr::RegisterCommonPackage(std::string_view packageName) {
    std::string path = "UI/" + std::string(packageName);
    if (std::find(commonPackagePaths.begin(), commonPackagePaths.end(), path) ==
        commonPackagePaths.end()) {
        commonPackagePaths.push_back(std::move(path));
    }
}

void UIMgr::RegisterCommonPackages(const std::vector<std::string>& packageNames) {
    for (const std::string& packageName : packageNames) {
        RegisterCommonPackage(packageName);
    }
}

void UIMgr::RegisterFont(std::string_view defaultFontName,
                         const std::vector<std::string>& /*fontNames*/) {
    uiDefaultFontName = defaultFontName;
}

}  // namespace QuorelCore
