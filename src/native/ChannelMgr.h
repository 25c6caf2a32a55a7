#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The game-side facade of the native services. So far only the app-events
// call: the native bridge that carries it comes with the bridge itself, and
// until then an event reaches whatever native side has been attached (tests
// attach a recorder); with none attached it goes nowhere.
class ChannelMgr : public BaseMgr<ChannelMgr> {
  public:
    // The native app-events call: name, value to sum, parameters as JSON text.
    using FBEventSink = std::function<void(std::string_view name, double valueToSum,
                                           const std::string& parameters)>;

    void SendFBEvent(std::string_view name, double valueToSum, const std::string& parameters) {
        if (m_fbEventSink) {
            m_fbEventSink(name, valueToSum, parameters);
        }
    }

    void SetFBEventSink(FBEventSink sink) { m_fbEventSink = std::move(sink); }

  private:
    FBEventSink m_fbEventSink;
};

}  // namespace QuorelCore
