/*
 * Turns game facts into app events by building a parameter map and handing it to
 * ChannelMgr::SendFBEvent.
 */
#include "native/FBStatisticUtil.h"

#include <string>

#include "native/ChannelMgr.h"
#include "native/FBStatisticConst.h"
#include "util/json/JsonCodec.h"

namespace ProjectApp {

void FBStatisticUtil::AchieveLevelEvent(std::string_view level) {
    // The level stays text: "12" goes out as a JSON string, not a number.
    ChannelMgr::Instance()->SendFBEvent(
        FBStatisticConst::EVENT_NAME_ACHIEVED_LEVEL,
        ChannelMgr::FBParamMap{{std::string(FBStatisticConst::EVENT_PARAM_LEVEL),
                                QuorelCore::Json(std::string(level))}});
}

void FBStatisticUtil::SpendCreditsEvent(FBMoneyType contentType, std::string_view contentId,
                                        double value) {
    // Reused between reports, as the original pooled its map.
    static thread_local ChannelMgr::FBParamMap parameters;
    // The map is a vector that keeps duplicate keys, so without this a second call would send four
    // pairs instead of two.
    parameters.clear();
    parameters.emplace_back(std::string(FBStatisticConst::EVENT_PARAM_CONTENT_TYPE),
                            std::string(FBMoneyTypeName(contentType)));
    parameters.emplace_back(std::string(FBStatisticConst::EVENT_PARAM_CONTENT_ID),
                            std::string(contentId));
    // Passed by reference and cleared by this thread's next call, so a receiver that needs the
    // parameters later must copy them.
    ChannelMgr::Instance()->SendFBEvent(FBStatisticConst::EVENT_NAME_SPENT_CREDITS, value,
                                        parameters);
}

}  // namespace ProjectApp
