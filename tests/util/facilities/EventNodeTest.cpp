/*
 * Checks a scene component that delivers named events to listeners ordered by priority. Attach and
 * detach requests wait for the node's next update, while QueueEventNow fires at once; QueueEvent
 * does the same unless threadSafe is set, when events go through two buffers and arrive one update
 * later than the swap. The fixture drives this with a manual clock, one frame per Update(), and
 * Receiver objects write what they get into a shared journal. The last tests cover the record
 * keeper EventNodeListener and several threads working on two nodes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "support/LogCapture.h"
#include "util/facilities/EventNode.h"
#include "util/facilities/EventNodeListener.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::EventListenerDele;
using QuorelCore::EventNode;
using QuorelCore::EventNodeData;
using QuorelCore::EventNodeListener;
using Journal = std::vector<std::string>;

// A listening object: writes "name:event" into the journal for every call.
struct Receiver {
    std::string name;
    Journal* journal;
    // Stays set until the test clears it, so each call breaks its event.
    bool breaks = false;
    EventNode* refireOn = nullptr;  // fires the same event once more from inside

    void OnEvent(EventNodeData<>& data) {
        journal->push_back(name + ":" + data.name);
        // The entry is written before the break, so the breaking listener itself shows up in the
        // journal.
        if (breaks) {
            data.Break();
        }
        // refireOn is cleared before the event is fired again. The inner firing calls this same
        // method, and without the reset it would recurse without end.
        if (EventNode* node = refireOn) {
            refireOn = nullptr;
            node->QueueEventNow(data.name);
        }
    }
    void OnPayload(EventNodeData<>& data) {
        // A record with a value derives from the plain one, so the cast finds out whether an int
        // came along. With no value, or one of another type, the pointer is null and "none" is
        // written.
        auto* typed = dynamic_cast<EventNodeData<int>*>(&data);
        journal->push_back(name + ":" + data.name + "=" +
                           (typed ? QuorelCore::TextFormat::Of("{0}", typed->value) : "none"));
    }
    void OnThrow(EventNodeData<>& data) {
        journal->push_back(name + ":" + data.name);
        throw std::runtime_error("listener failed");
    }
    // Builds a new delegate on each call; those from one receiver compare equal, which is what
    // HasListener and detaching rely on. The receiver's address is bound in, so it must not move
    // while attached.
    EventListenerDele Listener() { return EventListenerDele::Of<&Receiver::OnEvent>(this); }
};

class EventNodeTest : public ::testing::Test {
  protected:
    // The runtime has to be started with a scene before the object that carries the node is
    // created.
    EventNodeTest() {
        runtime.Start("0_Main");
        object = Engine::SceneObject::Create("node");
        node = object->AddComponent<EventNode>();
    }
    Receiver Make(std::string name) { return Receiver{std::move(name), &journal}; }
    // Runs a whole frame, so it updates each active node in the scene, not only the fixture's own.
    void Update() { runtime.RunFrames(1); }

    BrixelTest::LogCapture log;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Journal journal;
    Engine::SceneObject* object = nullptr;
    EventNode* node = nullptr;
};

TEST_F(EventNodeTest, AttachTakesEffectAtTheNextUpdate) {
    Receiver r = Make("r");
    node->AttachListener("k", r.Listener());
    // The attach request is still pending, so this event is lost; it is not held back for the
    // listener.
    node->QueueEventNow("k");
    EXPECT_FALSE(node->HasListener("k", r.Listener()));
    EXPECT_TRUE(journal.empty());
    Update();
    node->QueueEventNow("k");
    EXPECT_EQ(journal, (Journal{"r:k"}));
}

// The larger number wins: 10 runs before the two with 5, and those keep the order in which they
// were attached.
TEST_F(EventNodeTest, HigherPriorityRunsFirstAndEqualPrioritiesInAttachOrder) {
    Receiver first = Make("first"), high = Make("high"), second = Make("second");
    node->AttachListener("k", first.Listener(), 5);
    node->AttachListener("k", high.Listener(), 10);
    node->AttachListener("k", second.Listener(), 5);
    Update();
    node->QueueEventNow("k");
    EXPECT_EQ(journal, (Journal{"high:k", "first:k", "second:k"}));
}

TEST_F(EventNodeTest, SecondAttachUnderOneKeyIsRefusedAndKeepsTheFirstPriority) {
    Receiver r = Make("r"), mid = Make("mid");
    node->AttachListener("k", r.Listener(), 1);
    node->AttachListener("k", mid.Listener(), 5);
    // The refused request asks for priority 10. Had it replaced the first one, r would run before
    // mid; the expected order mid, r shows that priority 1 was kept.
    node->AttachListener("k", r.Listener(), 10);
    node->AttachListener("other", r.Listener());
    Update();
    node->QueueEventNow("k");
    node->QueueEventNow("other");
    EXPECT_EQ(journal, (Journal{"mid:k", "r:k", "r:other"}));
    auto plain = log.Texts(Engine::LogType::Log);
    ASSERT_EQ(plain.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // part after it describes the listener and is left open.
    EXPECT_EQ(plain[0].rfind("LogicNode, AttachListenerNow: ", 0), 0u);
    EXPECT_NE(plain[0].find(" is already in list for event: k"), std::string::npos);
}

// The first firing stops at breaker, so the once listener is not used up. The second reaches it
// and detaches it, and the third finds breaker alone.
TEST_F(EventNodeTest, BreakStopsLaterListenersAndSparesALaterOnceListener) {
    Receiver breaker = Make("breaker"), once = Make("once");
    breaker.breaks = true;
    node->AttachListener("k", breaker.Listener(), 10);
    node->AttachListener("k", once.Listener(), 0, true);
    Update();
    node->QueueEventNow("k");
    breaker.breaks = false;
    node->QueueEventNow("k");
    node->QueueEventNow("k");
    EXPECT_EQ(journal, (Journal{"breaker:k", "breaker:k", "once:k", "breaker:k"}));
}

// The broken state lives in the record and is not reset between firings. It is looked at after a
// listener has run, so the first listener is still called although it no longer breaks.
TEST_F(EventNodeTest, ABrokenRecordFiredAgainReachesOnlyTheFirstListener) {
    Receiver breaker = Make("breaker"), later = Make("later");
    breaker.breaks = true;
    node->AttachListener("k", breaker.Listener(), 1);
    node->AttachListener("k", later.Listener());
    Update();
    EventNodeData<> data("k");
    node->QueueEventNow(data);
    breaker.breaks = false;
    node->QueueEventNow(data);
    EXPECT_EQ(journal, (Journal{"breaker:k", "breaker:k"}));
}

TEST_F(EventNodeTest, OnceListenerIsDetachedBeforeTheFiringCallReturns) {
    Receiver once = Make("once");
    node->AttachListener("k", once.Listener(), 0, true);
    Update();
    node->QueueEventNow("k");
    // No Update() lies between the firing and this check: a once listener does not go through the
    // queue of pending requests.
    EXPECT_FALSE(node->HasListener("k", once.Listener()));
    node->QueueEventNow("k");
    EXPECT_EQ(journal, (Journal{"once:k"}));
}

// If the outer firing walked a copy of the list, "once:k" would appear twice. Both firings work on
// the live list, and the walk has to cope with its shrinking.
TEST_F(EventNodeTest, RefiringFromInsideAListenerDetachesOnceListenersSafely) {
    Receiver refirer = Make("refirer"), once = Make("once");
    refirer.refireOn = node;
    node->AttachListener("k", refirer.Listener(), 10);
    node->AttachListener("k", once.Listener(), 0, true);
    Update();
    node->QueueEventNow("k");
    // The inner firing reached the once-listener and detached it; the outer
    // walk ends at the shortened list.
    EXPECT_EQ(journal, (Journal{"refirer:k", "refirer:k", "once:k"}));
    EXPECT_FALSE(node->HasListener("k", once.Listener()));
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(EventNodeTest, WithoutThreadSafeModeQueueEventDeliversAtOnce) {
    Receiver r = Make("r");
    node->AttachListener("k", EventListenerDele::Of<&Receiver::OnPayload>(&r));
    Update();
    node->QueueEvent("k");
    node->QueueEvent("k", 42);
    EXPECT_EQ(journal, (Journal{"r:k=none", "r:k=42"}));
}

// Number keys are turned into their text, so 7 and "7" address one list, with or without a value
// and through either queue method.
TEST_F(EventNodeTest, WholeNumberAndTextKeysAreOneEvent) {
    Receiver r = Make("r");
    node->AttachListener(7, EventListenerDele::Of<&Receiver::OnPayload>(&r));
    Update();
    node->QueueEventNow("7");
    node->QueueEventNow(7);
    node->QueueEventNow("7", 3);
    node->QueueEvent(7, 4);
    EXPECT_EQ(journal, (Journal{"r:7=none", "r:7=none", "r:7=3", "r:7=4"}));
}

// An update first delivers the current buffer and then swaps in the one being filled. The first
// update therefore finds nothing to deliver, and the second brings all three events in the order
// they were queued.
TEST_F(EventNodeTest, InThreadSafeModeAQueuedEventArrivesAtTheSecondUpdateInOrder) {
    node->threadSafe = true;
    Receiver r = Make("r");
    node->AttachListener("a", r.Listener());
    node->AttachListener("b", r.Listener());
    Update();
    node->QueueEvent("a");
    node->QueueEvent("b");
    node->QueueEvent("a");
    EXPECT_TRUE(journal.empty());
    Update();
    EXPECT_TRUE(journal.empty());
    Update();
    EXPECT_EQ(journal, (Journal{"r:a", "r:b", "r:a"}));
}

TEST_F(EventNodeTest, InactiveThreadSafeNodeKeepsEventsAndChangesUntilActiveAgain) {
    node->threadSafe = true;
    Receiver early = Make("early"), late = Make("late");
    node->AttachListener("k", early.Listener());
    Update();
    // Requested just before the object goes inactive, so this attach is still pending during the
    // frames that follow.
    node->AttachListener("k", late.Listener());
    object->SetActive(false);
    node->QueueEvent("k");
    runtime.RunFrames(3);
    EXPECT_TRUE(journal.empty());
    node->QueueEventNow("k");  // fired at once even so, to the active listeners only
    EXPECT_EQ(journal, (Journal{"early:k"}));
    journal.clear();
    // The first update after this takes in the pending attach and swaps the buffers; the second
    // delivers the kept event to both listeners.
    object->SetActive(true);
    Update();
    EXPECT_TRUE(journal.empty());
    Update();
    EXPECT_EQ(journal, (Journal{"early:k", "late:k"}));
}

TEST_F(EventNodeTest, DetachingWithoutListenerOrKeyLogsAnErrorAtTheUpdate) {
    Receiver r = Make("r"), stranger = Make("stranger");
    node->AttachListener("k", r.Listener());
    Update();
    // An empty key or an empty delegate is accepted here and judged only when the update works
    // through the requests, so the error cannot be caught at the call.
    node->DetachListener("", r.Listener());
    node->DetachListener("k", EventListenerDele());
    node->DetachListener("k", stranger.Listener());  // not attached: silent
    node->DetachListener("nokey", r.Listener());     // no list: silent
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
    Update();
    // Two errors for four requests. The text says that the callback or the event type must not be
    // empty, and it is the same for both cases.
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (Journal{"回调函数或者 事件类型不能为空", "回调函数或者 事件类型不能为空"}));
    node->QueueEventNow("k");
    EXPECT_EQ(journal, (Journal{"r:k"}));
}

// An emptied key and one that never had a list behave alike: firing them is silent, in the journal
// and in the log.
TEST_F(EventNodeTest, AKeyWhoseLastListenerLeftFiresNothing) {
    Receiver r = Make("r");
    node->AttachListener("k", r.Listener());
    Update();
    node->DetachListener("k", r.Listener());
    Update();
    node->QueueEventNow("k");
    node->QueueEventNow("never attached");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(EventNodeTest, AThrowingListenerEndsTheUpdateAndTheRestWaitsForTheNext) {
    node->threadSafe = true;
    Receiver r = Make("r"), after = Make("after");
    node->AttachListener("bad", EventListenerDele::Of<&Receiver::OnThrow>(&r), 1);
    node->AttachListener("bad", after.Listener(), 0, true);
    node->AttachListener("good", r.Listener());
    Update();
    node->QueueEvent("bad");
    node->QueueEvent("good");
    Update();  // swap: both current
    // Goes into the buffer being filled, apart from the two events that are already current.
    node->QueueEvent("next");
    // Called directly and not through a frame, so the exception comes straight to this check.
    EXPECT_THROW(node->Update(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"r:bad"}));
    // The once listener behind the thrower was not reached, so it has not been used up.
    EXPECT_TRUE(node->HasListener("bad", after.Listener()));
    // The failed event had already been taken off the buffer, so "bad" is not fired again and only
    // "good" remains.
    node->Update();  // delivers what was left, then swaps
    EXPECT_EQ(journal, (Journal{"r:bad", "r:good"}));
}

TEST_F(EventNodeTest, ListenerMayQueueOnAnotherThreadSafeNodeUnderTheEventLock) {
    node->threadSafe = true;
    EventNode* other = Engine::SceneObject::Create("other")->AddComponent<EventNode>();
    other->threadSafe = true;
    struct Forwarder {
        EventNode* target;
        void OnEvent(EventNodeData<>& data) { target->QueueEvent("fwd:" + data.name); }
    } forwarder{other};
    Receiver r = Make("r");
    node->AttachListener("k", EventListenerDele::Of<&Forwarder::OnEvent>(&forwarder));
    other->AttachListener("fwd:k", r.Listener());
    Update();
    node->QueueEvent("k");
    // "k" is swapped in during frame 1 and delivered in frame 2, where the forwarder queues on the
    // other node. That node swaps in frame 2 or 3, depending on which of the two updates first, so
    // four frames are enough either way.
    runtime.RunFrames(4);
    EXPECT_EQ(journal, (Journal{"r:fwd:k"}));
}

TEST_F(EventNodeTest, BookKeeperDetachesWhatItAttachedOnEveryNode) {
    EventNode* other = Engine::SceneObject::Create("other")->AddComponent<EventNode>();
    Receiver r = Make("r");
    // Keeps a record of what was attached where, so that all of it can be detached later without
    // the caller remembering nodes and keys.
    EventNodeListener keeper;
    keeper.AddListener(node, r.Listener(), "k");
    keeper.AddListener(other, r.Listener(), 9);
    // Not active yet: detaching now does nothing and the record stays.
    keeper.DetachListener(node, r.Listener(), "k");
    EXPECT_EQ(keeper.mlistener.size(), 2u);
    Update();
    // Now the listener is active, so the same request is refused with a warning that names the
    // repeated id, and no third record is written.
    keeper.AddListener(node, r.Listener(), "k");
    EXPECT_EQ(log.Texts(Engine::LogType::Warning), (Journal{"添加消息失败重复添加消息id=k"}));
    EXPECT_EQ(keeper.mlistener.size(), 2u);
    node->QueueEventNow("k");
    other->QueueEventNow(9);
    EXPECT_EQ(journal, (Journal{"r:k", "r:9"}));
    // The records go at once, but the nodes take the detach requests like any others, so the next
    // Update() must run before HasListener turns false.
    keeper.DetachListenerAll();
    EXPECT_TRUE(keeper.mlistener.empty());
    Update();
    EXPECT_FALSE(node->HasListener("k", r.Listener()));
    EXPECT_FALSE(other->HasListener("9", r.Listener()));
}

TEST_F(EventNodeTest, BookKeeperForgetsADetachedRecordAndSkipsADestroyedNode) {
    EventNode* other = Engine::SceneObject::Create("other")->AddComponent<EventNode>();
    Receiver r = Make("r");
    EventNodeListener keeper;
    keeper.AddListener(node, r.Listener(), "k");
    keeper.AddListener(other, r.Listener(), "k");
    Update();
    keeper.DetachListener(node, r.Listener(), "k");
    // The record disappears with the call itself, before the node has carried out the detach.
    ASSERT_EQ(keeper.mlistener.size(), 1u);
    // The keeper still holds a record for this node, so detaching everything has to notice that it
    // is gone and must not call into it.
    Engine::Object::DestroyImmediate(other->GetSceneObject());
    keeper.DetachListenerAll();  // the destroyed node is skipped
    Update();
    EXPECT_FALSE(node->HasListener("k", r.Listener()));
}

// Several threads attach, detach and queue on two thread-safe nodes while the
// main thread updates them: every queued event arrives once, in each thread's
// order, and the listener tables end as the last requests left them.
TEST_F(EventNodeTest, ThreadSafeNodesTakeChangesAndEventsFromManyThreads) {
    constexpr int kThreads = 4;
    constexpr int kEvents = 500;
    EventNode* other = Engine::SceneObject::Create("other")->AddComponent<EventNode>();
    node->threadSafe = other->threadSafe = true;
    struct Counter {
        // Starts at -1 so that a thread's first event, number 0, passes the check for last seen
        // plus one.
        std::vector<int> lastSeen = std::vector<int>(kThreads, -1);
        int total = 0;
        // Turns false at the first gap, repeat or swap within one thread's numbers and stays
        // false. The order between threads is left open.
        bool ordered = true;
        void OnEvent(EventNodeData<>& data) {
            // An unchecked cast, valid because only pairs are queued under "e". The counter needs
            // no lock: a thread-safe node delivers during its update, which runs on the main
            // thread.
            auto& typed = static_cast<EventNodeData<std::pair<int, int>>&>(data);
            ordered = ordered && typed.value.second == lastSeen[typed.value.first] + 1;
            lastSeen[typed.value.first] = typed.value.second;
            ++total;
        }
    } counter;
    node->AttachListener("e", EventListenerDele::Of<&Counter::OnEvent>(&counter));
    // The counter has to be active before the threads start; an event delivered earlier would find
    // no listener and be missing from the total.
    Update();
    // Two receivers per thread, one for each node, and sized in advance so that the addresses
    // bound into delegates do not move.
    std::vector<Receiver> churn(kThreads * 2);
    for (int i = 0; i < kThreads * 2; ++i) {
        churn[i] = Make("churn");
    }
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEvents; ++i) {
                node->QueueEvent("e", std::pair<int, int>(t, i));
                EventNode* target = i % 2 ? node : other;
                // Thread 3, for example, uses receiver 6 on other for even i and receiver 7 on
                // node for odd i. Each receiver belongs to one thread, so its last request is a
                // detach, whatever the other threads do.
                target->AttachListener("c", churn[t * 2 + i % 2].Listener());
                target->DetachListener("c", churn[t * 2 + i % 2].Listener());
            }
            done.fetch_add(1);
        });
    }
    // Runs until all threads are done and all 4 * 500 = 2000 events have been counted. The frame
    // limit turns a lost event into a failed expectation and not an endless loop.
    for (int frame = 0;
         frame < 100000 && (done.load() < kThreads || counter.total < kThreads * kEvents);
         ++frame) {
        Update();
    }
    // The threads use locals of this test by reference, so they must be joined before those go out
    // of scope.
    for (auto& thread : threads) {
        thread.join();
    }
    // The loop may end while the last attach and detach requests are still pending; this update
    // carries them out before the tables are checked.
    Update();
    EXPECT_EQ(counter.total, kThreads * kEvents);
    EXPECT_TRUE(counter.ordered);
    for (auto& r : churn) {
        EXPECT_FALSE(node->HasListener("c", r.Listener()));
        EXPECT_FALSE(other->HasListener("c", r.Listener()));
    }
    // Nothing fires "c", so the churned receivers must have written nothing.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
