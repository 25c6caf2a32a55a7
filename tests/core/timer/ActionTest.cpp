#include "core/timer/Action.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::Action;

struct Counter {
    int a = 0;
    int b = 0;
    void A() { ++a; }
    void B() { ++b; }
};

struct CountingComponent : Engine::Component {
    static inline int runs = 0;
    void Count() { ++runs; }
};

TEST(ActionTest, MadeSeparatelyFromTheSameReceiverAndMethodTheyAreEqual) {
    Counter c;
    Counter other;
    EXPECT_TRUE(Action::Of<&Counter::A>(&c) == Action::Of<&Counter::A>(&c));
    EXPECT_FALSE(Action::Of<&Counter::A>(&c) == Action::Of<&Counter::B>(&c));
    EXPECT_FALSE(Action::Of<&Counter::A>(&c) == Action::Of<&Counter::A>(&other));
    Action::Of<&Counter::B> (&c)();
    EXPECT_EQ(1, c.b);
}

TEST(ActionTest, FunctionActionEqualsOnlyItsCopies) {
    int runs = 0;
    auto body = [&runs] { ++runs; };
    Action first = Action::FromFunction(body);
    Action copy = first;
    EXPECT_TRUE(first == copy);
    EXPECT_FALSE(first == Action::FromFunction(body));
    copy();
    EXPECT_EQ(1, runs);
}

TEST(ActionTest, NullActionIsFalseAndThrowsWhenCalled) {
    EXPECT_FALSE(Action());
    EXPECT_FALSE(Action::FromFunction({}));
    EXPECT_TRUE(Action() == Action(nullptr));
    EXPECT_THROW(Action()(), std::bad_function_call);
}

TEST(ActionTest, ActionWithAnExpiredTokenDoesNothing) {
    Counter c;
    auto token = std::make_shared<int>(0);
    Action guarded = Action::Of<&Counter::A>(&c, token);
    guarded();
    token.reset();
    guarded();
    EXPECT_EQ(1, c.a);
    // The token does not take part in identity.
    EXPECT_TRUE(guarded == Action::Of<&Counter::A>(&c));
}

class ActionOnComponentTest : public BrixelTest::EngineFixture {};

TEST_F(ActionOnComponentTest, ActionOnAComponentDoesNothingOnceItIsDestroyed) {
    CountingComponent::runs = 0;
    auto* component = Engine::SceneObject::Create("Owner")->AddComponent<CountingComponent>();
    Action action = Action::Of<&CountingComponent::Count>(component);
    action();
    Engine::Object::DestroyImmediate(component->GetSceneObject());
    action();
    EXPECT_EQ(1, CountingComponent::runs);
}

}  // namespace
