#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "host/AndroidHost.h"
#include "native/Channel.h"

namespace BrixelTest {

// An engine with the bridge's settings as the game sets them, and a recorder of everything the
// receiver posts on ChannelDispatcher (listening on every framework id).
class BridgeFixture : public EngineSingletonFixture {
  protected:
    BridgeFixture() {
        QuorelCore::AppFacade_Frame::SDKApiPrefix = "vanto";
        QuorelCore::AppFacade_Frame::PackageName = "com.tilegame.brixel";
        QuorelCore::AppFacade_Frame::IsUsePellixAndroid = true;
        for (const QuorelCore::MsgField& field : QuorelCore::ChannelRawMsg::Fields) {
            const uint32_t id = field.id;
            QuorelCore::ChannelDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                        [this, id](const QuorelCore::Payload& p) { posted.emplace_back(id, p); }));
        }
    }
    ~BridgeFixture() override {
        QuorelCore::Channel::Dispose();
        QuorelCore::AppFacade_Frame::SDKApiPrefix.clear();
        QuorelCore::AppFacade_Frame::PackageName.clear();
        QuorelCore::AppFacade_Frame::IsUsePellixAndroid = false;
        QuorelCore::AppConst::IsDebugVersion = true;
    }

    // The ids posted and delivered so far, in order.
    std::vector<uint32_t> PostedIds() const {
        std::vector<uint32_t> ids;
        for (const auto& [id, payload] : posted) {
            ids.push_back(id);
        }
        return ids;
    }
    // The text payload of the only delivered post of that id; "<none>" when there is none.
    std::string TextOf(uint32_t id) const {
        for (const auto& [postedId, payload] : posted) {
            if (postedId == id) {
                const std::string* text = std::any_cast<std::string>(&payload);
                return text != nullptr ? *text : "<not a text>";
            }
        }
        return "<none>";
    }

    std::vector<std::pair<uint32_t, QuorelCore::Payload>> posted;
};

}  // namespace BrixelTest
