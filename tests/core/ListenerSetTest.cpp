#include "core/bus/ListenerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "engine/scene/Object.h"
#include "net/protocol/BaseS2CJsonProto.h"

namespace {

using QuorelCore::AppDispatcher;
using QuorelCore::ChangeValue;
using QuorelCore::CtrlDispatcher;
using QuorelCore::ListenerSet;
using QuorelCore::Payload;
using QuorelCore::PreferencesDispatcher;
using QuorelCore::BaseS2CJsonProto;
using QuorelCore::WSNetDispatcher;

using L = AppDispatcher::ListenerType;

constexpr uint32_t kId = 900101;
constexpr uint32_t kOtherId = 900102;

// A receiver that writes its name for each message it hears, and removes its listeners when it
// goes, as its owner's Dispose would.
struct Owner {
    Owner(std::string ownName, std::vector<std::string>* ownHeard)
        : name(std::move(ownName)), heard(ownHeard) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { listeners.RemoveAll(); }

    std::string name;
    std::vector<std::string>* heard = nullptr;
    ListenerSet listeners;

    void On(const Payload&) { heard->push_back(name); }
    void OnOther(const Payload&) { heard->push_back(name + "*"); }
    void OnInt(const ChangeValue<int32_t>&) { heard->push_back(name + "#"); }
    void OnServer(const BaseS2CJsonProto&) { heard->push_back(name + "@"); }
};

class ListenerSetTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // What a test added by hand goes too, so that the tests can also share one process.
    void TearDown() override {
        AppDispatcher::Instance()->Clear();
        CtrlDispatcher::Instance()->Clear();
    }

    std::vector<std::string> heard;
    Owner a{"a", &heard};
    Owner b{"b", &heard};
};

TEST_F(ListenerSetTest, AddPutsThePlainListenerOnTheBusInOrder) {
    AppDispatcher* bus = AppDispatcher::Instance();
    a.listeners.Add<&Owner::On>(bus, kId, &a);
    b.listeners.Add<&Owner::On>(bus, kId, &b);
    a.listeners.Add<&Owner::OnOther>(bus, kId, &a);

    // The bus holds the very listener a module would make, so equality and removal by hand work.
    EXPECT_TRUE(bus->ContainsListener(kId, L::Of<&Owner::On>(&a)));
    EXPECT_EQ(2u, a.listeners.Size());
    bus->Dispatch(kId);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "a*"}), heard);
}

TEST_F(ListenerSetTest, RemoveAllTakesAwayExactlyItsOwnAndNothingOfAnotherOwner) {
    AppDispatcher* bus = AppDispatcher::Instance();
    b.listeners.Add<&Owner::On>(bus, kId, &b);
    a.listeners.Add<&Owner::On>(bus, kId, &a);
    a.listeners.AddPriority<&Owner::OnOther>(bus, kId, &a);
    // The same handler of the same owner in another table, added by hand: not the set's.
    bus->AddListener(kId, L::Of<&Owner::OnOther>(&a));

    a.listeners.RemoveAll();

    EXPECT_TRUE(a.listeners.Empty());
    EXPECT_FALSE(bus->ContainsListener(kId, L::Of<&Owner::On>(&a)));
    EXPECT_FALSE(bus->ContainsPriorityListener(kId, L::Of<&Owner::OnOther>(&a)));
    bus->Dispatch(kId);
    EXPECT_EQ((std::vector<std::string>{"b", "a*"}), heard);
}

TEST_F(ListenerSetTest, OneSetSpansBusesOfEveryKindOfId) {
    PreferencesDispatcher<int32_t>* prefs = PreferencesDispatcher<int32_t>::Instance();
    WSNetDispatcher* net = WSNetDispatcher::Instance();
    {
        // The set keeps text ids of its own: the caller's text may be gone by removal.
        const std::string field = std::string("Preferences_") + "exp_of_a_long_field";
        a.listeners.Add<&Owner::OnInt>(prefs, field, &a);
        a.listeners.Add<&Owner::OnServer>(net, std::string("S2C_update_usd"), &a);
    }
    a.listeners.Add<&Owner::On>(CtrlDispatcher::Instance(), kOtherId, &a);
    a.listeners.Add(AppDispatcher::Instance(), kId,
                    L::FromFunction([this](const Payload&) { heard.push_back("lambda"); }));
    EXPECT_EQ(4u, a.listeners.Size());

    a.listeners.RemoveAll();

    prefs->DispatchChange("Preferences_exp_of_a_long_field", 1, 2);
    auto usd = std::make_shared<BaseS2CJsonProto>();
    usd->type = "S2C_update_usd";
    net->Dispatch(usd);
    net->HandleBatch();
    CtrlDispatcher::Instance()->Dispatch(kOtherId);
    AppDispatcher::Instance()->Dispatch(kId);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ListenerSetTest, RemoveAllWithoutAddAndASecondTimeChangesNothing) {
    AppDispatcher* bus = AppDispatcher::Instance();
    bus->AddListener(kId, L::Of<&Owner::On>(&a));
    a.listeners.RemoveAll();
    a.listeners.Add<&Owner::On>(bus, kOtherId, &a);
    a.listeners.RemoveAll();
    a.listeners.RemoveAll();
    bus->Dispatch(kId);
    bus->Dispatch(kOtherId);
    EXPECT_EQ(std::vector<std::string>{"a"}, heard);
}

// A disposed plain bus stays alive and empty: removing from it finds nothing, and the listener
// the same owner gave the bus that replaced it is left alone.
TEST_F(ListenerSetTest, RemovalFromADisposedBusLeavesItsSuccessorAlone) {
    AppDispatcher* old = AppDispatcher::Instance();
    a.listeners.Add<&Owner::On>(old, kId, &a);
    old->Dispose();
    AppDispatcher* fresh = AppDispatcher::Instance();
    ASSERT_NE(old, fresh);
    fresh->AddListener(kId, L::Of<&Owner::On>(&a));

    a.listeners.RemoveAll();

    EXPECT_TRUE(fresh->ContainsListener(kId, L::Of<&Owner::On>(&a)));
}

TEST_F(ListenerSetTest, RemovalSkipsAComponentBusThatIsGone) {
    WSNetDispatcher* gone = WSNetDispatcher::Instance();
    a.listeners.Add<&Owner::OnServer>(gone, "S2C_info", &a);
    Engine::Object::DestroyImmediate(gone->GetSceneObject());
    WSNetDispatcher* fresh = WSNetDispatcher::Instance();
    const auto same = WSNetDispatcher::ListenerType::Of<&Owner::OnServer>(&a);
    fresh->AddListener("S2C_info", same);

    a.listeners.RemoveAll();  // must not reach the destroyed bus

    EXPECT_TRUE(a.listeners.Empty());
    EXPECT_TRUE(fresh->ContainsListener("S2C_info", same));
}

TEST_F(ListenerSetTest, AfterTheQuitANullBusAddsNothingAndEarlierListenersStillGo) {
    WSNetDispatcher* net = WSNetDispatcher::Instance();
    a.listeners.Add<&Owner::OnServer>(net, "S2C_info", &a);
    a.listeners.Add<&Owner::On>(AppDispatcher::Instance(), kId, &a);
    Runtime().Quit();
    ASSERT_EQ(nullptr, WSNetDispatcher::Instance());

    a.listeners.Add<&Owner::OnServer>(WSNetDispatcher::Instance(), "S2C_update_usd", &a);
    EXPECT_EQ(2u, a.listeners.Size());
    a.listeners.RemoveAll();

    AppDispatcher::Instance()->Dispatch(kId);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
