/*
 * Checks the timers shared through TimerUtil and GPTimerUtil, and the TimerMgr that holds them.
 * One parameterised suite runs the same two checks over all eighteen shared timers: that each is
 * made once with the expected holder, clock and name, and that it is made anew after being
 * destroyed. The remaining tests cover the manager's place in the scene, its create calls and its
 * refusal to work before Init. Every test but that last one needs TimerMgr initialised, which
 * TimerUtilTest does in SetUp.
 */
#include "core/timer/TimerUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "core/timer/GPTimerUtil.h"
#include "core/timer/TimerMgr.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::BaseTimer;
using QuorelCore::GPTimerUtil;
using QuorelCore::TimerMgr;
using QuorelCore::TimerTimeType;
using QuorelCore::TimerUtil;

class TimerUtilTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override { TimerMgr::Instance()->Init(); }
};

struct SharedTimerCase {
    std::string name;
    // A function rather than a timer pointer, because the cases are built before any test runs,
    // when TimerMgr has not been initialised yet. The lookup has to wait for the test body.
    BaseTimer* (*get)();
    // Name of the scene object that carries the component, a direct child of TimerMgr's object.
    std::string holder;
    TimerTimeType type;
    std::string timerName;
};

// The nine shared components of one owner.
template <class Owner>
std::vector<SharedTimerCase> CasesOf(const std::string& owner) {
    using T = TimerTimeType;
    // The three sizes on one clock share a timer name and are told apart only by their holder, so
    // TimerUtil's Simple, General and Heavy are all called "TimerUtil_Time".
    const std::string time = owner + "_Time";
    const std::string unscaled = owner + "_UnscaledTime";
    const std::string real = owner + "_RealtimeSinceStartup";
    return {
        {owner + "Simple", []() -> BaseTimer* { return Owner::Simple(); }, "SimpleTimers", T::Time,
         time},
        {owner + "General", []() -> BaseTimer* { return Owner::General(); }, "Timers", T::Time,
         time},
        {owner + "Heavy", []() -> BaseTimer* { return Owner::Heavy(); }, "HeavyTimers", T::Time,
         time},
        {owner + "UnscaleSimple", []() -> BaseTimer* { return Owner::UnscaleSimple(); },
         "SimpleTimers", T::UnscaledTime, unscaled},
        {owner + "UnscaleGeneral", []() -> BaseTimer* { return Owner::UnscaleGeneral(); }, "Timers",
         T::UnscaledTime, unscaled},
        {owner + "UnscaleHeavy", []() -> BaseTimer* { return Owner::UnscaleHeavy(); },
         "HeavyTimers", T::UnscaledTime, unscaled},
        {owner + "RealSimple", []() -> BaseTimer* { return Owner::RealSimple(); }, "SimpleTimers",
         T::RealtimeSinceStartup, real},
        {owner + "RealGeneral", []() -> BaseTimer* { return Owner::RealGeneral(); }, "Timers",
         T::RealtimeSinceStartup, real},
        {owner + "RealHeavy", []() -> BaseTimer* { return Owner::RealHeavy(); }, "HeavyTimers",
         T::RealtimeSinceStartup, real},
    };
}

std::vector<SharedTimerCase> AllCases() {
    // The owner's name starts each case name, which keeps the test names of the two sets distinct,
    // as GoogleTest requires.
    std::vector<SharedTimerCase> cases = CasesOf<TimerUtil>("TimerUtil");
    std::vector<SharedTimerCase> gp = CasesOf<GPTimerUtil>("GPTimerUtil");
    cases.insert(cases.end(), gp.begin(), gp.end());
    return cases;
}

class SharedTimerTest : public TimerUtilTest,
                        public ::testing::WithParamInterface<SharedTimerCase> {};

TEST_P(SharedTimerTest, IsMadeOnceOnItsHolderWithItsClockAndName) {
    BaseTimer* timer = GetParam().get();
    ASSERT_NE(nullptr, timer);
    EXPECT_EQ(GetParam().holder, timer->GetSceneObject()->Name());
    EXPECT_EQ(TimerMgr::Instance()->GetSceneObject(), timer->GetSceneObject()->Parent());
    EXPECT_EQ(GetParam().type, timer->type);
    EXPECT_EQ(GetParam().timerName, timer->timerName);
    // Asking again hands out the same component instead of adding another.
    EXPECT_EQ(timer, GetParam().get());
}

TEST_P(SharedTimerTest, IsMadeAgainAfterItWasDestroyed) {
    BaseTimer* first = GetParam().get();
    // Taken while the first timer is still in place, as the number to return to after the
    // exchange.
    const size_t components = first->GetSceneObject()->ComponentCount();
    first->Destroy();
    // Asked to go, it is no longer handed out.
    BaseTimer* second = GetParam().get();
    EXPECT_NE(first, second);
    // Gives the destroyed component a frame to leave its object. After that one has gone and one
    // has come, so the count is back where it started.
    RunFrames(1);
    // The replacement is now the shared one; the end of the first must not make the getter forget
    // it.
    EXPECT_EQ(second, GetParam().get());
    EXPECT_EQ(components, second->GetSceneObject()->ComponentCount());
}

INSTANTIATE_TEST_SUITE_P(Properties, SharedTimerTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<SharedTimerCase>& info) {
                             return info.param.name;
                         });

TEST_F(TimerUtilTest, TheTwoSetsAndTheNinePropertiesAreEighteenComponents) {
    // A set drops duplicates, so 2 owners times 9 getters give 18 entries only if no two getters
    // return the same component.
    std::set<BaseTimer*> all = {
        TimerUtil::Simple(),          TimerUtil::General(),          TimerUtil::Heavy(),
        TimerUtil::UnscaleSimple(),   TimerUtil::UnscaleGeneral(),   TimerUtil::UnscaleHeavy(),
        TimerUtil::RealSimple(),      TimerUtil::RealGeneral(),      TimerUtil::RealHeavy(),
        GPTimerUtil::Simple(),        GPTimerUtil::General(),        GPTimerUtil::Heavy(),
        GPTimerUtil::UnscaleSimple(), GPTimerUtil::UnscaleGeneral(), GPTimerUtil::UnscaleHeavy(),
        GPTimerUtil::RealSimple(),    GPTimerUtil::RealGeneral(),    GPTimerUtil::RealHeavy()};
    EXPECT_EQ(18u, all.size());
}

TEST_F(TimerUtilTest, TimerMgrHangsInTheManagersGroupWithItsThreeHolders) {
    Engine::SceneObject* mgr = TimerMgr::Instance()->GetSceneObject();
    EXPECT_EQ(Group(QuorelCore::AppObjConst::ComponentMgrGoName), mgr->Parent());
    // Stops the test here on a mismatch, since the lines below index the children 0 to 2.
    ASSERT_EQ(3u, mgr->ChildCount());
    EXPECT_EQ("SimpleTimers", mgr->GetChild(0)->Name());
    EXPECT_EQ("Timers", mgr->GetChild(1)->Name());
    EXPECT_EQ("HeavyTimers", mgr->GetChild(2)->Name());
    EXPECT_EQ(mgr->GetChild(1), TimerMgr::Instance()->timersRoot.Get());
}

TEST_F(TimerUtilTest, CreateAddsAnotherComponentToTheSameHolder) {
    TimerMgr* mgr = TimerMgr::Instance();
    // Each call adds a component, even for the same owner and clock, whereas the shared getters
    // return one they already have. Both components end up with the same timer name.
    QuorelCore::Timer* a = mgr->CreateTimer("Owner", TimerTimeType::UnscaledTime);
    QuorelCore::Timer* b = mgr->CreateTimer("Owner", TimerTimeType::UnscaledTime);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetSceneObject(), b->GetSceneObject());
    EXPECT_EQ("Owner_UnscaledTime", b->timerName);
}

// Leaves out TimerMgr's Init on purpose.
class TimerMgrBeforeInitTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(TimerMgrBeforeInitTest, AskingForATimerBeforeInitIsRefused) {
    EXPECT_THROW(TimerMgr::Instance()->CreateSimpleTimer("Early", TimerTimeType::Time),
                 std::logic_error);
}

TEST_F(TimerUtilTest, SharedTimerDrivesItsTasksOnItsClock) {
    int fired = 0;
    TimerUtil::UnscaleGeneral()->AddTimer(0.05f, [&fired](QuorelCore::TimerTask&) { ++fired; });
    // Stops scaled time, so only a timer on another clock can move on. The 0.1 s run covers the
    // 0.05 s interval once, and a one-shot adds nothing after that.
    Engine::Time::SetTimeScale(0);
    RunFor(0.1);
    EXPECT_EQ(1, fired);
}

}  // namespace
