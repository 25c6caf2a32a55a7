/*
 * Exercises a signal of one int: adding, removing and dispatching handlers, both bound member
 * functions and free-standing function objects. Member handlers are matched by object and method,
 * function handlers by the id that Add returns. The later tests change the signal from inside a
 * running handler, where removal acts at once and additions wait for the next dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Signal.h"

namespace {

using IntSignal = Toolkit::Signal<int>;

struct Receiver {
    std::vector<int> seen;
    void On(int v) { seen.push_back(v); }
    // Serves only as a second member of the same signature, to show that the method is part of a
    // handler's identity.
    void Other(int v) { seen.push_back(-v); }
    // A handler may ignore the signal's argument; the 0 marks that it was called.
    void NoArgs() { seen.push_back(0); }
};

TEST(SignalTest, DelegatesMadeTwiceFromTheSameMemberCompareEqualAndRemove) {
    Receiver a;
    Receiver b;
    using D = IntSignal::Handler;
    EXPECT_EQ(D::Of<&Receiver::On>(&a), D::Of<&Receiver::On>(&a));
    EXPECT_FALSE(D::Of<&Receiver::On>(&a) == D::Of<&Receiver::On>(&b));
    EXPECT_FALSE(D::Of<&Receiver::On>(&a) == D::Of<&Receiver::Other>(&a));

    IntSignal s;
    s.Add(D::Of<&Receiver::On>(&a));
    s.Add(D::Of<&Receiver::On>(&a));  // the same handler once only
    s.Add(D::Of<&Receiver::NoArgs>(&b));
    s.Dispatch(7);
    // One Remove is enough, as the second Add was ignored. Had it counted, a would have seen 7
    // twice.
    s.Remove(D::Of<&Receiver::On>(&a));
    s.Dispatch(8);
    EXPECT_EQ(a.seen, (std::vector<int>{7}));
    EXPECT_EQ(b.seen, (std::vector<int>{0, 0}));
}

TEST(SignalTest, FunctionHandlersAreRemovedByTheirId) {
    IntSignal s;
    std::vector<std::string> log;
    const int first =
        s.Add(IntSignal::Function([&](int v) { log.push_back("a" + std::to_string(v)); }));
    const int second =
        s.Add(IntSignal::Function([&](int v) { log.push_back("b" + std::to_string(v)); }));
    EXPECT_NE(first, second);
    s.Remove(first);
    // Removing an id that is not registered does nothing.
    s.Remove(9999);
    s.Dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
    EXPECT_EQ(s.Count(), 1u);
}

// Re-entrant cases: what a handler does to the signal while it is being dispatched.
TEST(SignalTest, AHandlerRemovedDuringDispatchIsNotCalledLaterInIt) {
    IntSignal s;
    std::vector<int> log;
    // Captured by reference, because the first handler needs an id that exists only after the
    // second Add.
    int second = 0;
    s.Add(IntSignal::Function([&](int) {
        log.push_back(1);
        s.Remove(second);
    }));
    second = s.Add(IntSignal::Function([&](int) { log.push_back(2); }));
    s.Dispatch(0);
    s.Dispatch(0);
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

TEST(SignalTest, AHandlerAddedDuringDispatchRunsFromTheNextDispatch) {
    IntSignal s;
    std::vector<int> log;
    bool added = false;
    s.Add(IntSignal::Function([&](int v) {
        log.push_back(v);
        // Without this flag each dispatch would add one more handler.
        if (!added) {
            added = true;
            s.Add(IntSignal::Function([&](int w) { log.push_back(100 + w); }));
        }
    }));
    s.Dispatch(1);
    s.Dispatch(2);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 102}));
}

TEST(SignalTest, AHandlerThatRemovesItselfAndDispatchesAgainRunsOnce) {
    IntSignal s;
    std::vector<int> log;
    int self = 0;
    self = s.Add(IntSignal::Function([&](int v) {
        log.push_back(v);
        s.Remove(self);
        s.Dispatch(v + 1);  // nested: the removed handler is not called
    }));
    s.Add(IntSignal::Function([&](int v) { log.push_back(10 * v); }));
    s.Dispatch(1);
    // The outer dispatch logs 1, the nested one reaches only the second handler with 2 and logs
    // 20, then the outer one resumes there with 1 and logs 10. Without the removal the first
    // handler would call itself without end.
    EXPECT_EQ(log, (std::vector<int>{1, 20, 10}));
    EXPECT_EQ(s.Count(), 1u);
}

TEST(SignalTest, ClearInsideADispatchStopsTheRest) {
    IntSignal s;
    std::vector<int> log;
    s.Add(IntSignal::Function([&](int) {
        log.push_back(1);
        // This also removes the handler that is running, which must still be able to finish.
        s.Clear();
    }));
    s.Add(IntSignal::Function([&](int) { log.push_back(2); }));
    s.Dispatch(0);
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
