#include "money/screens/PPRedeemSlotIcon.h"

#include "native/common/CommonGlobal.h"
#include "toolkit/Loader.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void PPRedeemSlotIcon::Show(Toolkit::Loader* loader, const std::string& icon) {
    if (loader == nullptr) {
        return;
    }
    // Only a web picture is fetched: any other address from the server could name a local file.
    if (icon.rfind("https://", 0) == 0 && icon.size() > 8) {
        CommonGlobal::Instance()->GetPlayerHead(loader, icon);
        return;
    }
    if (!icon.empty()) {
        LogUtil::LogWarning("[PPRedeemUI]A friend picture that is not a web address: " + icon);
    }
    loader->SetUrl(std::string(DefaultIcon));
}

}  // namespace ProjectApp
