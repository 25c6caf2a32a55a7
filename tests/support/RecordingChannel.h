#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "native/BaseChannel.h"

namespace BrixelTest {

// A bridge that records the analytics events it is asked to send: a plain event as its name, a
// value event as "name=value", with " log" when it asks to be logged.
class RecordingChannel : public QuorelCore::BaseChannel {
  public:
    explicit RecordingChannel(std::vector<std::string>& sent) : m_sent(sent) {}
    void onEvent(std::string_view key) override { m_sent.push_back(std::string(key)); }
    void onEventValue(std::string_view key, int32_t value, bool isLog) override {
        m_sent.push_back(std::string(key) + "=" + std::to_string(value) + (isLog ? " log" : ""));
    }

  private:
    std::vector<std::string>& m_sent;
};

}  // namespace BrixelTest
