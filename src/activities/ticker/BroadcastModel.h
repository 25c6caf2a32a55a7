#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/module/BaseModel.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_broadcast_data;
}

// The winners' ticker's queue and settings: announcements wait here, highest priority first,
// until a scrolling line takes them. The queue lives for the whole run and is not stored.
// Main thread only.
class BroadcastModel : public QuorelCore::BaseModel {
  public:
    using Record = std::shared_ptr<Protocol::S2C_broadcast_data>;

    // Ordered by `pri`, highest first; equal priorities keep their arrival order.
    std::vector<Record> broadcastList;
    // Scroll speed in screen units per second.
    float broadcastSpeed = 200;
    // Gap kept between the end of one announcement and the start of the next.
    float broadcastDistance = 250;

    // Queues the record before the first one of lower priority. A record without a text is
    // logged and dropped.
    void AddBroadcast(const Record& record);
    // Takes the first record and gives its text after the Check In rewrite; none when the queue
    // is empty.
    std::optional<std::string> GetNewBroadcast();
    // The Check In rewrite under the current gift switch.
    std::string CheckInBroadCastTest(std::string_view text) const;
    // "Check In/<name>" becomes the congratulation to <name>: cash while the gift switch is on,
    // diamonds while it is off. Any other text, and "Check In" without a name, stays as it is.
    static std::string CheckInText(std::string_view text, bool giftSwitch);

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
