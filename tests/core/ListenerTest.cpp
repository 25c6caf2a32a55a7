#include "core/bus/Listener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Hit = std::vector<std::string>;
using L = QuorelCore::Listener<int>;

Hit g_freeHits;
void FreeA(const int& v) {
    g_freeHits.push_back("FreeA " + std::to_string(v));
}
void FreeB(const int&) {
    g_freeHits.push_back("FreeB");
}

struct Padding {
    virtual ~Padding() = default;
    int padding = 0;
};

struct Handler {
    std::string name;
    Hit* hits = nullptr;
    void OnA(const int& v) { hits->push_back(name + " A " + std::to_string(v)); }
    void OnB(const int&) { hits->push_back(name + " B"); }
    void OnConst(const int&) const { hits->push_back(name + " const"); }
};

// Handler is not the first base, so a Handler* differs from a Module*.
struct Module : Padding, Handler {};

TEST(ListenerTest, EqualityFollowsReceiverAndHandler) {
    Hit hits;
    Handler x{"x", &hits};
    Handler y{"y", &hits};
    Module m;
    const Handler& cx = x;
    L lambda = L::FromFunction([](const int&) {});

    struct Case {
        const char* what;
        L a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same receiver and handler, made twice", L::Of<&Handler::OnA>(&x),
         L::Of<&Handler::OnA>(&x), true},
        {"same receiver, other handler", L::Of<&Handler::OnA>(&x), L::Of<&Handler::OnB>(&x), false},
        {"other receiver, same handler", L::Of<&Handler::OnA>(&x), L::Of<&Handler::OnA>(&y), false},
        {"receiver through derived and base pointers", L::Of<&Handler::OnA>(&m),
         L::Of<&Handler::OnA>(static_cast<Handler*>(&m)), true},
        {"const handler on const and plain receiver", L::Of<&Handler::OnConst>(&cx),
         L::Of<&Handler::OnConst>(&x), true},
        {"free function made twice", L::Of<&FreeA>(), L::Of<&FreeA>(), true},
        {"two free functions", L::Of<&FreeA>(), L::Of<&FreeB>(), false},
        {"copy of a lambda listener", lambda, L(lambda), true},
        {"two lambda listeners", L::FromFunction([](const int&) {}),
         L::FromFunction([](const int&) {}), false},
        {"member and lambda", L::Of<&Handler::OnA>(&x), lambda, false},
        {"two empty listeners", L(), L(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.equal, c.a == c.b) << c.what;
    }
}

TEST(ListenerTest, CallsTheHandlerOnItsReceiver) {
    Hit hits;
    Module m;
    m.name = "m";
    m.hits = &hits;
    const Handler& cm = m;
    g_freeHits.clear();

    L::Of<&Handler::OnA> (&m)(3);
    L::Of<&Handler::OnConst> (&cm)(4);
    L::Of<&FreeA>()(5);
    int seen = 0;
    L::FromFunction([&](const int& v) { seen = v; })(6);

    EXPECT_EQ((Hit{"m A 3", "m const"}), hits);
    EXPECT_EQ((Hit{"FreeA 5"}), g_freeHits);
    EXPECT_EQ(6, seen);
}

TEST(ListenerTest, EmptyListenerIsFalseAndThrowsWhenCalled) {
    L empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(L::Of<&FreeB>());
    EXPECT_THROW(empty(1), std::bad_function_call);
}

TEST(ListenerTest, LambdaStateLivesAsLongAsAnyCopy) {
    L copy;
    int calls = 0;
    {
        L original = L::FromFunction([&calls, text = std::string(64, 'q')](const int&) {
            calls += static_cast<int>(text.size());
        });
        copy = original;
    }
    copy(0);
    EXPECT_EQ(64, calls);
}

}  // namespace
