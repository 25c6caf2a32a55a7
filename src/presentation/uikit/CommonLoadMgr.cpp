#include "presentation/uikit/CommonLoadMgr.h"

#include <cctype>

#include "data/player/CommonConst.h"
#include "toolkit/Package.h"
#include "toolkit/PackageData.h"

namespace QuorelCore {

namespace {

std::string ItemUrl(std::string_view packageName, std::string_view itemName) {
    const Toolkit::Package* package = Toolkit::Package::GetByName(packageName);
    const Toolkit::PackageItem* item =
        package != nullptr ? package->GetItemByName(itemName) : nullptr;
    return item != nullptr ? "ui://" + package->Id() + item->id : std::string();
}

}  // namespace

std::string CommonLoadMgr::LoadGameUiKitUrl(std::string_view itemName) {
    std::string url = ItemUrl(CommonModulePackage, itemName);
    return url.empty() ? ItemUrl(CommonPackage, itemName) : url;
}

std::string CommonLoadMgr::GetFlag(std::string_view countryCode) {
    std::string name(ProjectApp::CommonConst::defaultCountry_prefix);
    for (char c : countryCode) {
        // The cast to unsigned char matters because std::tolower is undefined for negative values
        // other than EOF.
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string url = LoadGameUiKitUrl(name);
    return url.empty() ? LoadGameUiKitUrl(ProjectApp::CommonConst::defaultCountry) : url;
}

}  // namespace QuorelCore
