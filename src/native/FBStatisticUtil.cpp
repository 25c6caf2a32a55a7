#include "native/FBStatisticUtil.h"

#include <string>

#include "native/ChannelMgr.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"

namespace ProjectApp {

void FBStatisticUtil::SpendCreditsEvent(FBMoneyType contentType, std::string_view contentId,
                                        double value) {
    QuorelCore::Json parameters = QuorelCore::Json::object();
    parameters["fb_content_type"] = std::string(FBMoneyTypeName(contentType));
    parameters["fb_content_id"] = std::string(contentId);
    ProjectApp::ChannelMgr::Instance()->SendFBEvent("fb_mobile_spent_credits", value,
                                                    QuorelCore::SerializeUtil::Dump(parameters));
}

}  // namespace ProjectApp
