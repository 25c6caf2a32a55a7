/*
 * Tests the queue between arriving server messages and their listeners. Dispatch only stores a
 * record; HandleBatch later takes at most as many as Init was told, here ten, and calls the
 * listeners registered for each record's type. The fixture shares the list of ignored names with
 * the bus and sets the hooks that steer the response line in the log. Listeners made by Note
 * append a tag and the sequence number to seen_, so one comparison covers both who was called and
 * in what order.
 */
#include "core/bus/WSNetDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/protocol/BaseS2CJsonProto.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::BaseS2CJsonProto;
using QuorelCore::WSNetDispatcher;
using L = WSNetDispatcher::ListenerType;

struct Record : BaseS2CJsonProto {
    int seq = 0;
};

std::shared_ptr<Record> Make(const std::string& type, int seq, const std::string& err = "") {
    auto record = std::make_shared<Record>();
    record->type = type;
    record->err = err;
    record->seq = seq;
    // Make("S2C_x", 1) gives {"type":"S2C_x","seq":1}, the text the response line is expected to
    // show. The error goes only into the err field.
    record->json = R"({"type":")" + type + R"(","seq":)" + std::to_string(seq) + "}";
    return record;
}

int SeqOf(const BaseS2CJsonProto& message) {
    // The cast is unchecked and holds only because every message dispatched in these tests comes
    // from Make.
    return static_cast<const Record&>(message).seq;
}

bool displayLog = false;

class WSNetDispatcherTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        displayLog = false;
        // The hook reads the variable at each call, so a test can switch the display between
        // batches.
        WSNetDispatcher::IsDisplayLog = [] { return displayLog; };
        WSNetDispatcher::LogText = nullptr;
        ignored_->push_back("S2C_heartbeat");
        bus_->Init(10, ignored_);
    }
    // The hooks are static and would otherwise carry over into later tests.
    void TearDown() override {
        WSNetDispatcher::IsDisplayLog = nullptr;
        WSNetDispatcher::LogText = nullptr;
    }
    // A listener that notes "<tag><seq>".
    L Note(const std::string& tag) {
        // The tag is copied into the listener, since the argument may be a temporary that is gone
        // before the first delivery.
        return L::FromFunction([this, tag](const BaseS2CJsonProto& m) {
            seen_.push_back(tag + std::to_string(SeqOf(m)));
        });
    }

    std::shared_ptr<std::vector<std::string>> ignored_ =
        std::make_shared<std::vector<std::string>>();
    WSNetDispatcher* bus_ = WSNetDispatcher::Instance();
    std::vector<std::string> seen_;
};

TEST_F(WSNetDispatcherTest, RecordsGoOutTenAFrameInArrivalOrder) {
    bus_->AddListener("S2C_x", Note(""));
    for (int i = 0; i < 25; ++i) {
        bus_->Dispatch(Make("S2C_x", i));
    }
    // 25 records leave as 10, 10 and 5; a fourth batch finds the queue empty and adds nothing.
    for (std::size_t expected : {10u, 20u, 25u, 25u}) {
        bus_->HandleBatch();
        EXPECT_EQ(seen_.size(), expected);
    }
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(seen_[i], std::to_string(i));
    }
}

TEST_F(WSNetDispatcherTest, PriorityThenNormalThenOnceListenersWhateverTheOrderAdded) {
    // The listeners are added in the reverse of the expected order, so the result cannot come from
    // the order of adding.
    bus_->AddOnceListener("S2C_info", Note("once"));
    bus_->AddListener("S2C_info", Note("normal"));
    bus_->AddPriorityListener("S2C_info", Note("first"));
    bus_->Dispatch(Make("S2C_info", 1));
    bus_->Dispatch(Make("S2C_info", 2));
    bus_->HandleBatch();
    // The once listener gets record 1 only; the other two also get record 2.
    EXPECT_EQ(seen_, (std::vector<std::string>{"first1", "normal1", "once1", "first2", "normal2"}));
}

TEST_F(WSNetDispatcherTest, OnceListenersOfANameAllGoAfterItsFirstDelivery) {
    bus_->AddOnceListener("S2C_a", Note("x"));
    bus_->AddOnceListener("S2C_a", L::FromFunction([this](const BaseS2CJsonProto&) {
                              seen_.push_back("y");
                              // Added during the delivery: dropped with the others.
                              bus_->AddOnceListener("S2C_a", Note("late"));
                          }));
    bus_->AddOnceListener("S2C_b", Note("b"));
    bus_->Dispatch(Make("S2C_a", 1));
    bus_->Dispatch(Make("S2C_a", 2));
    bus_->Dispatch(Make("S2C_b", 3));
    bus_->HandleBatch();
    // Record 1 reaches x and y, after which all once listeners of S2C_a are dropped, including the
    // late one, so record 2 finds none. The listener of S2C_b is untouched and gets record 3.
    EXPECT_EQ(seen_, (std::vector<std::string>{"x1", "y", "b3"}));
}

TEST_F(WSNetDispatcherTest, AListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    struct Owner {
        int calls = 0;
        void On(const BaseS2CJsonProto&) { ++calls; }
    } owner;
    const auto listener = L::Of<&Owner::On>(&owner);
    bus_->AddListener("S2C_x", listener);
    // Built separately from the same method and object, this listener equals the first one, so it
    // can be removed through that one.
    bus_->AddListener("S2C_x", L::Of<&Owner::On>(&owner));
    bus_->Dispatch(Make("S2C_x", 1));
    bus_->HandleBatch();
    EXPECT_EQ(owner.calls, 2);
    bus_->RemoveListener("S2C_x", listener);
    bus_->Dispatch(Make("S2C_x", 2));
    bus_->HandleBatch();
    EXPECT_EQ(owner.calls, 3);
    // The first call removes the entry that was left; the second finds none and does nothing, so
    // the count stays at 3.
    bus_->RemoveListener("S2C_x", listener);
    bus_->RemoveListener("S2C_x", listener);
    bus_->Dispatch(Make("S2C_x", 3));
    bus_->HandleBatch();
    EXPECT_EQ(owner.calls, 3);
}

TEST_F(WSNetDispatcherTest, TheResponseLineLeavesOutErrorsIgnoredNamesAndAHiddenDisplay) {
    bus_->AddListener("S2C_x", Note("x"));
    bus_->AddListener("S2C_heartbeat", Note("hb"));
    displayLog = true;
    bus_->Dispatch(Make("S2C_x", 1));
    // A record with an error is still delivered, but gets no response line.
    bus_->Dispatch(Make("S2C_x", 2, "no coins"));
    bus_->Dispatch(Make("S2C_heartbeat", 3));
    // Added after Init: the list is shared.
    ignored_->push_back("S2C_quiet");
    bus_->Dispatch(Make("S2C_quiet", 4));
    bus_->HandleBatch();
    displayLog = false;
    bus_->Dispatch(Make("S2C_x", 5));
    bus_->HandleBatch();
    // Ignoring a name or hiding the display affects the log only: x2, hb3 and x5 still reach their
    // listeners. S2C_quiet is missing because nobody listens to it.
    EXPECT_EQ(seen_, (std::vector<std::string>{"x1", "x2", "hb3", "x5"}));
    EXPECT_EQ(Log().Texts(),
              std::vector<std::string>{
                  "[WSNetDispatcher]Response: S2C_x\n{\"type\":\"S2C_x\",\"seq\":1}"});
}

TEST_F(WSNetDispatcherTest, TheResponseLineWritesTheMaskedText) {
    displayLog = true;
    // The hook replaces the JSON text only; the message name before it stays. The line is written
    // even though S2C_x has no listener here.
    WSNetDispatcher::LogText = [](const std::string&) { return std::string("{\"uid\":\"***\"}"); };
    bus_->Dispatch(Make("S2C_x", 1));
    bus_->HandleBatch();
    EXPECT_EQ(Log().Texts(),
              std::vector<std::string>{"[WSNetDispatcher]Response: S2C_x\n{\"uid\":\"***\"}"});
}

TEST_F(WSNetDispatcherTest, AThrowingLoneListenerIsLoggedAndTheBatchGoesOn) {
    bus_->AddListener("S2C_bad", L::FromFunction([](const BaseS2CJsonProto&) {
                          throw std::runtime_error("listener broke");
                      }));
    bus_->AddListener("S2C_ok", Note("ok"));
    bus_->Dispatch(Make("S2C_bad", 1));
    bus_->Dispatch(Make("S2C_ok", 2));
    bus_->Dispatch(Make("S2C_bad", 3));
    bus_->Dispatch(Make("S2C_ok", 4));
    bus_->HandleBatch();
    EXPECT_EQ(seen_, (std::vector<std::string>{"ok2", "ok4"}));
    // One error is logged for each of the two throws, and the records queued behind them were
    // still delivered.
    EXPECT_EQ(Log().Heads(Engine::LogType::Error).size(), 2u);
}

TEST_F(WSNetDispatcherTest, AListenerRemovingItselfDoesNotStopTheOthersOfThatDelivery) {
    // Declared before it is assigned, so that the lambda can refer to it and pass it to
    // RemoveListener. It must outlive both deliveries.
    L self;
    self = L::FromFunction([this, &self](const BaseS2CJsonProto& m) {
        seen_.push_back("self" + std::to_string(SeqOf(m)));
        bus_->RemoveListener("S2C_x", self);
    });
    bus_->AddListener("S2C_x", self);
    bus_->AddListener("S2C_x", Note("other"));
    bus_->Dispatch(Make("S2C_x", 1));
    bus_->Dispatch(Make("S2C_x", 2));
    bus_->HandleBatch();
    // "other1" shows that the removal in the middle of a delivery skips nobody; from record 2 on,
    // self is gone.
    EXPECT_EQ(seen_, (std::vector<std::string>{"self1", "other1", "other2"}));
}

TEST_F(WSNetDispatcherTest, RecordsQueuedDuringABatchWaitForTheNextFrame) {
    bus_->AddListener("S2C_x", L::FromFunction([this](const BaseS2CJsonProto& m) {
                          seen_.push_back(std::to_string(SeqOf(m)));
                          // Records 1 and 2 queue 11 and 12. Those are not below 3, so the chain
                          // ends there.
                          if (SeqOf(m) < 3) {
                              bus_->Dispatch(Make("S2C_x", SeqOf(m) + 10));
                          }
                      }));
    bus_->Dispatch(Make("S2C_x", 1));
    bus_->Dispatch(Make("S2C_x", 2));
    bus_->HandleBatch();
    EXPECT_EQ(seen_, (std::vector<std::string>{"1", "2"}));
    // The batch had room for ten, so the two wait because they were queued while it ran, not
    // because of the limit.
    EXPECT_EQ(bus_->QueuedCount(), 2u);
    bus_->HandleBatch();
    EXPECT_EQ(seen_, (std::vector<std::string>{"1", "2", "11", "12"}));
}

TEST_F(WSNetDispatcherTest, ClearProtoMsgEmptiesTheQueueAndClearAlsoTheListeners) {
    bus_->AddListener("S2C_x", Note("x"));
    bus_->Dispatch(Make("S2C_x", 1));
    // Only the queue is emptied: record 1 is lost, while the listener stays registered.
    bus_->ClearProtoMsg();
    EXPECT_EQ(Log().Texts(), std::vector<std::string>{"[WSNetDispatcher]ClearProtoMsg"});
    bus_->HandleBatch();
    EXPECT_TRUE(seen_.empty());
    bus_->Dispatch(Make("S2C_x", 2));
    bus_->Clear();
    // Queued after Clear, this record is taken by the batch but finds no listener, so both the
    // list and the queue end up empty.
    bus_->Dispatch(Make("S2C_x", 3));
    bus_->HandleBatch();
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(bus_->QueuedCount(), 0u);
}

}  // namespace
