/*
 * Checks that queuing ready-made records on the dispatcher and delivering them to their listeners
 * allocates nothing once two rounds have run. One lambda dispatches all 25 records and then
 * handles batches until the queue is empty, so each round starts from the same state. Both methods
 * of the tally raise one counter, from which the number of deliveries is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/bus/WSNetDispatcher.h"
#include "net/protocol/BaseS2CJsonProto.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::AllocationsDuring;
using QuorelCore::BaseS2CJsonProto;
using QuorelCore::WSNetDispatcher;

struct Tally {
    int calls = 0;
    void On(const BaseS2CJsonProto&) { ++calls; }
    void Also(const BaseS2CJsonProto&) { ++calls; }
};

class WSNetDeliveryAllocationTest : public BrixelTest::EngineFixture {};

TEST_F(WSNetDeliveryAllocationTest, QueuingAndDeliveringRecordsAllocatesNothingOnceWarm) {
    using L = WSNetDispatcher::ListenerType;
    Tally tally;
    // A release channel: the Response lines (which format text) are off.
    WSNetDispatcher::IsDisplayLog = [] { return false; };
    WSNetDispatcher* bus = WSNetDispatcher::Instance();
    bus->Init(10, std::make_shared<std::vector<std::string>>());
    bus->AddPriorityListener("S2C_info", L::Of<&Tally::On>(&tally));
    // The same method is already a priority listener for this type; both registrations are called.
    bus->AddListener("S2C_info", L::Of<&Tally::On>(&tally));
    bus->AddListener("S2C_info", L::Of<&Tally::Also>(&tally));
    bus->AddListener("S2C_heartbeat", L::Of<&Tally::On>(&tally));
    // The records arrive built (decoding is not part of delivery).
    std::vector<std::shared_ptr<BaseS2CJsonProto>> records;
    for (int i = 0; i < 25; ++i) {
        auto record = std::make_shared<BaseS2CJsonProto>();
        record->type = i % 2 == 0 ? "S2C_info" : "S2C_heartbeat";
        records.push_back(record);
    }
    auto frames = [&] {
        for (const auto& record : records) {
            bus->Dispatch(record);
        }
        // One batch may leave records queued, so the loop goes on until none is left.
        while (bus->QueuedCount() > 0) {
            bus->HandleBatch();
        }
    };
    frames();
    frames();
    tally.calls = 0;
    EXPECT_EQ(0, AllocationsDuring(frames));
    // Of the indexes 0 to 24, 13 are even and reach three listeners each, and 12 are odd and reach
    // one: 39 + 12 = 51.
    EXPECT_EQ(tally.calls, 13 * 3 + 12);
}

}  // namespace
