#include "util/facilities/GenericListener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "util/facilities/GenericArgs.h"

namespace {

using QuorelCore::GenericArgs;
using QuorelCore::GenericListener;
using QuorelCore::ListenerShapeMismatch;

int32_t g_freeSum = 0;
void FreeAdd(int32_t a, int32_t b) {
    g_freeSum += a + b;
}
void FreeOther(int32_t, int32_t) {}

struct Padding {
    virtual ~Padding() = default;
    int padding = 0;
};
struct Handler {
    int32_t seen = 0;
    void Set(int32_t v) { seen = v; }
    void Add(int32_t v) { seen += v; }
    void Peek(int32_t) const {}
};
// Handler is not the first base, so a Handler* differs from a Module*.
struct Module : Padding, Handler {};

template <class... A>
void Call(const GenericListener& listener, const A&... args) {
    const GenericArgs::Values<A...> values(args...);
    listener(GenericArgs::Of<A...>(values));
}

TEST(GenericListenerTest, EqualityFollowsReceiverAndHandler) {
    Handler x;
    Handler y;
    Module m;
    const Handler& cx = x;
    const GenericListener lambda = GenericListener::FromFunction([](int32_t) {});

    struct Case {
        const char* what;
        GenericListener a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same receiver and handler, made twice", GenericListener::Of<&Handler::Set>(&x),
         GenericListener::Of<&Handler::Set>(&x), true},
        {"same receiver, other handler of the same shape", GenericListener::Of<&Handler::Set>(&x),
         GenericListener::Of<&Handler::Add>(&x), false},
        {"other receiver", GenericListener::Of<&Handler::Set>(&x),
         GenericListener::Of<&Handler::Set>(&y), false},
        {"receiver through derived and base pointers", GenericListener::Of<&Handler::Set>(&m),
         GenericListener::Of<&Handler::Set>(static_cast<Handler*>(&m)), true},
        {"const handler on const and plain receiver", GenericListener::Of<&Handler::Peek>(&cx),
         GenericListener::Of<&Handler::Peek>(&x), true},
        {"free function made twice", GenericListener::Of<&FreeAdd>(),
         GenericListener::Of<&FreeAdd>(), true},
        {"two free functions", GenericListener::Of<&FreeAdd>(), GenericListener::Of<&FreeOther>(),
         false},
        {"copy of a lambda listener", lambda, GenericListener(lambda), true},
        {"two lambda listeners", GenericListener::FromFunction([](int32_t) {}),
         GenericListener::FromFunction([](int32_t) {}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.equal, c.a == c.b) << c.what;
    }
}

TEST(GenericListenerTest, CallsEachKindOfHandlerWithTheArguments) {
    Module m;
    g_freeSum = 0;
    int32_t counter = 0;
    std::function<void(int32_t)> addToCounter = [&](int32_t v) { counter += v; };

    Call(GenericListener::Of<&Handler::Set>(&m), int32_t{4});
    Call(GenericListener::Of<&FreeAdd>(), int32_t{2}, int32_t{3});
    Call(GenericListener::FromFunction(addToCounter), int32_t{6});
    Call(GenericListener::FromFunction([&counter](int32_t v) mutable { counter *= v; }),
         int32_t{2});

    EXPECT_EQ(4, m.seen);
    EXPECT_EQ(5, g_freeSum);
    EXPECT_EQ(12, counter);
}

TEST(GenericListenerTest, ShapeIsTheTypesWithoutConstAndReference) {
    std::string got;
    const auto listener = GenericListener::FromFunction([&](const std::string& s, int32_t n) {
        got = s + "#";
        got += std::to_string(n);
    });
    const std::string text = "a";
    Call<std::string, int32_t>(listener, text, 1);
    EXPECT_EQ("a#1", got);

    EXPECT_THROW(Call(listener, text), ListenerShapeMismatch);
    EXPECT_THROW((Call<std::string, uint32_t>(listener, text, 1u)), ListenerShapeMismatch);
    EXPECT_THROW((Call<int32_t, std::string>(listener, 1, text)), ListenerShapeMismatch);
}

TEST(GenericListenerTest, EmptyListenerThrowsWhenCalled) {
    GenericListener empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(Call(empty), std::bad_function_call);
}

}  // namespace
