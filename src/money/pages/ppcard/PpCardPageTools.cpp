/*
 * Passes toasts and statistic events on to the current channel, drops them without a word when
 * there is none, and formats card values.
 */
#include "money/pages/ppcard/PpCardPageTools.h"

#include "data/tables/money/PpCardVOModel.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "util/text/TextFormat.h"

namespace Mm::Scripts::UI::PpCard {

void PpCardPageTools::Toast(std::string_view text) {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(text);
    }
}

void PpCardPageTools::SendStatistic(std::string_view event, const ProjectApp::Data::PpCardVO& card,
                                    std::string_view suffix) {
    if (ProjectApp::ChannelMgr* channel = ProjectApp::ChannelMgr::Instance()) {
        // A reward of 20 with ServerError gives "20_server_error"; with the default empty suffix
        // it is just "20".
        channel->SendStatisticEventWithParam(
            event, QuorelCore::TextFormat::Of("{0}", card.reward) + std::string(suffix));
    }
}

std::string PpCardPageTools::ValueText(int32_t reward) {
    // A reward of 5 becomes "$5.00".
    return QuorelCore::TextFormat::Of("${0:0.00}", reward);
}

}  // namespace Mm::Scripts::UI::PpCard
