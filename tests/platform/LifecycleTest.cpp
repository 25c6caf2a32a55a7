/*
 * Pins down the order in which the engine calls component hooks: on adding, enabling, moving and
 * destroying, within a frame, on notifications, on quitting and around scene loads. Probe
 * components append "label:Hook" strings to one shared list, and TakeProbeEvents returns that list
 * and empties it, so each check sees only what happened since the previous take. Small helper
 * components act from inside a hook to show what happens when the set of objects changes during a
 * walk. The last test builds its own Runtime with a hand-driven clock to watch the run loop while
 * paused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Runtime.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::Probe;
using BrixelTest::TakeProbeEvents;
using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        // No fixed steps unless a test asks for them.
        Engine::Time::SetFixedDeltaTime(1000);
        // The event list is shared by all tests, so leftovers are dropped before and after each
        // one.
        TakeProbeEvents();
    }
    void TearDown() override { TakeProbeEvents(); }
};

// The first two hooks run inside AddComponent, with no frame needed. Start waits for the next
// frame and runs once, ahead of that frame's Update.
TEST_F(LifecycleTest, AwakeAndOnEnableRunAtAddAndStartPrecedesTheFirstUpdateOfTheNextFrame) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Probe>();
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:Awake", "A:OnEnable"));

    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate"));
}

TEST_F(LifecycleTest, ActivatingATreeEnablesParentFirstAndDeactivatingDisablesChildrenFirst) {
    SceneObject* parent = SceneObject::Create("P");
    // Switched off before the children are made, so the whole tree is inactive although each
    // child's own flag is on.
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("C", parent);
    SceneObject* grandchild = SceneObject::Create("G", child);
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    grandchild->AddComponent<Probe>();
    EXPECT_THAT(TakeProbeEvents(), IsEmpty()) << "nothing wakes on an inactive object";

    parent->SetActive(true);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable",
                                               "G:Awake", "G:OnEnable"));

    parent->SetActive(false);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("G:OnDisable", "C:OnDisable", "P:OnDisable"));
    // Deactivating the parent changes only what the hierarchy yields; the grandchild's own flag
    // stays true, which is why it comes back without a call of its own.
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());

    parent->SetActive(true);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("P:OnEnable", "C:OnEnable", "G:OnEnable"))
        << "Awake runs once only";
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisablesAndMovingOutEnables) {
    SceneObject* hidden = SceneObject::Create("H");
    hidden->SetActive(false);
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Probe>();
    TakeProbeEvents();

    // Reparenting has the same effect as switching the object off or on: the component's own
    // settings don't change, only whether all its ancestors are active.
    a->SetParent(hidden);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:OnDisable"));
    a->SetParent(nullptr);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:OnEnable"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenRunsChildrenFirstInReverse) {
    SceneObject* root = SceneObject::Create("R");
    SceneObject* c1 = SceneObject::Create("C1", root);
    SceneObject* c2 = SceneObject::Create("C2", root);
    SceneObject* g = SceneObject::Create("G", c2);
    for (SceneObject* o : {root, c1, c2, g}) {
        // With an empty label the probe uses the name of its object, and with false it leaves
        // Update and LateUpdate out of the list, so only the rarer hooks remain to compare.
        o->AddComponent<Probe>("", false);
    }
    Ref<SceneObject> rootRef(root);
    Ref<SceneObject> grandchildRef(g);
    Ref<Probe> probeRef(g->GetComponent<Probe>());
    TakeProbeEvents();

    // Destroying the root is enough for the whole tree. The objects stay usable until the end of
    // the frame, which is why all four still get Start in the frame below.
    Object::Destroy(root);
    EXPECT_TRUE(rootRef) << "destruction is deferred";
    EXPECT_TRUE(root->IsDestroying());
    EXPECT_THAT(TakeProbeEvents(), IsEmpty());

    RunFrames(1);
    // The last child goes first, and with it everything below it: G, C2, C1, then R. Each object
    // finishes OnDisable and OnDestroy before the next one begins.
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("R:Start", "C1:Start", "C2:Start", "G:Start", "G:OnDisable",
                            "G:OnDestroy", "C2:OnDisable", "C2:OnDestroy", "C1:OnDisable",
                            "C1:OnDestroy", "R:OnDisable", "R:OnDestroy"));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(Runtime().GetScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, ComponentsOfOneObjectAreDestroyedLastAddedFirst) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Probe>("first");
    a->AddComponent<Probe>("second");
    TakeProbeEvents();
    Object::DestroyImmediate(a);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("second:OnDisable", "second:OnDestroy",
                                               "first:OnDisable", "first:OnDestroy"));
}

// Nothing is run between the call and the checks, so the references and the lookup by name must
// change inside DestroyImmediate itself, unlike with Destroy.
TEST_F(LifecycleTest, DestroyImmediateNullsRefsAtOnce) {
    SceneObject* a = SceneObject::Create("A");
    Ref<SceneObject> ref(a);
    Ref<Probe> probe(a->AddComponent<Probe>());
    Object::DestroyImmediate(a);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    SceneObject* a = SceneObject::Create("A");
    Probe* probe = a->AddComponent<Probe>();
    Ref<Probe> ref(probe);
    Object::Destroy(probe);
    Object::Destroy(probe);  // a second request is ignored
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(a->ComponentCount(), 0u);
    std::vector<std::string> events = TakeProbeEvents();
    // Two requests in the same frame must still lead to one OnDestroy, or cleanup code in that
    // hook would run twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "A:OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyingANullOrDestroyedObjectIsIgnored) {
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    // The object is destroyed first, and the later Destroy goes through the emptied reference.
    // None of these calls may leave a line in the log.
    Ref<SceneObject> gone(SceneObject::Create("A"));
    Object::DestroyImmediate(gone.Get());
    Object::Destroy(gone.Get());
    RunFrames(1);
    EXPECT_EQ(Log().Count(), 0u);
}

// Creates an object with a Probe from inside its Update, once.
class Spawner : public Component {
  public:
    void Update() override {
        BrixelTest::ProbeEvents().push_back("spawner:Update");
        if (!spawned_) {
            spawned_ = true;
            SceneObject::Create("New")->AddComponent<Probe>();
            BrixelTest::ProbeEvents().push_back("spawner:created");
        }
    }

  private:
    bool spawned_ = false;
};

// AddComponent runs Awake and OnEnable before it returns, so both stand between the spawner's two
// entries. In the next frame New:Start precedes spawner:Update, because pending Starts run before
// the Updates of that frame.
TEST_F(LifecycleTest, ObjectsCreatedInsideAHookAwakeAtOnceAndJoinTheLoopNextFrame) {
    SceneObject::Create("S")->AddComponent<Spawner>();
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("spawner:Update", "New:Awake", "New:OnEnable", "spawner:created"));
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("New:Start", "spawner:Update", "New:Update", "New:LateUpdate"));
}

// Destroys another object at once from Update; the walk must go on safely.
class Killer : public Component {
  public:
    explicit Killer(Ref<SceneObject> victim) : victim_(victim) {}
    void Update() override { Object::DestroyImmediate(victim_.Get()); }

  private:
    Ref<SceneObject> victim_;
};

TEST_F(LifecycleTest, DestroyingALaterComponentInsideAHookSkipsIt) {
    SceneObject* victim = SceneObject::Create("V");
    // The killer is added before the victim's probe and so updates first. The probe has had its
    // Start by then, but its Update in the same frame must not run, as it is already destroyed.
    SceneObject::Create("K")->AddComponent<Killer>(Ref<SceneObject>(victim));
    victim->AddComponent<Probe>();
    TakeProbeEvents();
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("V:Start", "V:OnDisable", "V:OnDestroy"));
}

// The order is a template argument, so each value gives a component type of its own. Lower numbers
// run earlier, and negative ones run before plain components.
template <int Order>
class Ordered : public Probe {
  public:
    explicit Ordered(std::string label) : Probe(std::move(label)) {}
    int ExecutionOrder() const override { return Order; }
};

// "late" is added first but has order 10 and runs last, while "zero1" and "zero2" tie at 0 and
// keep the order of adding, even across two objects. The whole Update pass ends before LateUpdate
// begins.
TEST_F(LifecycleTest, HooksRunByExecutionOrderThenByAdditionOrder) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->AddComponent<Ordered<10>>("late");
    b->AddComponent<Ordered<-5>>("early");
    a->AddComponent<Ordered<0>>("zero1");
    b->AddComponent<Ordered<0>>("zero2");
    RunFrames(1);
    TakeProbeEvents();
    Runtime().RunFrame();
    EXPECT_THAT(
        TakeProbeEvents(),
        ElementsAre("early:Update", "zero1:Update", "zero2:Update", "late:Update",
                    "early:LateUpdate", "zero1:LateUpdate", "zero2:LateUpdate", "late:LateUpdate"));
}

// On its first Update adds an early and a plain component to its object; with `notify`, then
// tells everyone of a focus loss from inside the hook.
class Adder : public Probe {
  public:
    Adder(std::string label, bool notify) : Probe(std::move(label)), notify_(notify) {}
    void Update() override {
        // Recorded before anything is added, so the adder's own entry keeps its place in the list.
        Probe::Update();
        if (added_) {
            return;
        }
        added_ = true;
        // One component belongs before the adder in the order and one after it, so that both sides
        // of the position the walk has reached are covered.
        GetSceneObject()->AddComponent<Ordered<-5>>("addedEarly");
        GetSceneObject()->AddComponent<Ordered<0>>("addedZero");
        if (notify_) {
            // The notification is sent at once, inside the Update walk that is still under way, so
            // two walks over the same components are nested here.
            Engine::Runtime::Current()->SetFocus(false);
        }
    }

  private:
    bool notify_;
    bool added_ = false;
};

class LoopOrderTest : public LifecycleTest {
  protected:
    void Build(bool notify) {
        SceneObject* a = SceneObject::Create("A");
        // Added in an order that differs from the execution order, so a list kept merely in the
        // order of adding would fail.
        a->AddComponent<Ordered<10>>("late");
        a->AddComponent<Ordered<-5>>("early");
        a->AddComponent<Adder>("adder", notify);
        a->AddComponent<Ordered<0>>("zero");
        TakeProbeEvents();
    }
    static std::vector<std::string> Only(const std::vector<std::string>& events,
                                         const std::string& hook) {
        std::vector<std::string> kept;
        for (const std::string& e : events) {
            // The colon is part of the match, so that "Update" does not also pick up
            // "early:LateUpdate".
            if (e.ends_with(":" + hook)) {
                kept.push_back(e);
            }
        }
        return kept;
    }
};

// In frame 1 the two new components get neither Start nor LateUpdate, although both were added
// before those LateUpdates ran. From frame 2 on, addedEarly stands behind early, which has the
// same order but is older, and addedZero stands behind zero. The second round shows that the
// places hold.
TEST_F(LoopOrderTest, ComponentsAddedInsideAHookSkipItsFrameThenTakeTheirPlaceByOrder) {
    Build(false);
    RunFrames(1);
    const std::vector<std::string> first = TakeProbeEvents();
    EXPECT_THAT(Only(first, "Start"),
                ElementsAre("early:Start", "adder:Start", "zero:Start", "late:Start"));
    EXPECT_THAT(Only(first, "LateUpdate"), ElementsAre("early:LateUpdate", "adder:LateUpdate",
                                                       "zero:LateUpdate", "late:LateUpdate"));
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames(1);
        EXPECT_THAT(Only(TakeProbeEvents(), "Update"),
                    ElementsAre("early:Update", "addedEarly:Update", "adder:Update", "zero:Update",
                                "addedZero:Update", "late:Update"));
    }
}

// Unlike frame hooks, a notification does not skip newcomers: both get it in the same frame they
// were added in, before their Start, and already at their sorted place.
TEST_F(LoopOrderTest, ANotificationFromInsideAHookReachesComponentsJustAddedInTheirPlace) {
    Build(true);
    RunFrames(1);
    EXPECT_THAT(Only(TakeProbeEvents(), "Focus0"),
                ElementsAre("early:Focus0", "addedEarly:Focus0", "adder:Focus0", "zero:Focus0",
                            "addedZero:Focus0", "late:Focus0"));
}

TEST_F(LoopOrderTest, DestroyingAndAddingInOneHookLeavesTheOthersInOrder) {
    Build(false);
    SceneObject* b = SceneObject::Create("B");
    b->AddComponent<Ordered<-5>>("doomed");
    // The killer and the adder change the set of components during the same walk, one by removing
    // an entry already passed and one by adding entries. "doomed" has order -5 and so has its
    // Update in frame 1 before it is destroyed.
    SceneObject::Create("C")->AddComponent<Killer>(Ref<SceneObject>(b));
    RunFrames(1);
    EXPECT_THAT(
        Only(TakeProbeEvents(), "Update"),
        ElementsAre("early:Update", "doomed:Update", "adder:Update", "zero:Update", "late:Update"));
    // The killer runs again here with a reference whose object is gone, which DestroyImmediate
    // ignores.
    RunFrames(1);
    EXPECT_THAT(Only(TakeProbeEvents(), "Update"),
                ElementsAre("early:Update", "addedEarly:Update", "adder:Update", "zero:Update",
                            "addedZero:Update", "late:Update"));
}

// Start is owed, not lost: two frames pass while the component is disabled, and it comes in the
// first frame after enabling, still ahead of Update. Awake is not repeated.
TEST_F(LifecycleTest, DisabledComponentsGetNoFrameHooksAndStartWaitsUntilEnabled) {
    SceneObject* a = SceneObject::Create("A");
    Probe* probe = a->AddComponent<Probe>();
    probe->SetEnabled(false);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable"));
    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(), IsEmpty());
    probe->SetEnabled(true);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:OnEnable"));
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:Start", "A:Update", "A:LateUpdate"));
}

// Throws from the hook it is named after.
class Thrower : public Component {
  public:
    explicit Thrower(std::string hook) : hook_(std::move(hook)) {}
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnApplicationFocus(bool) override { Maybe("Focus"); }
    void OnApplicationPause(bool) override { Maybe("Pause"); }
    void OnApplicationQuit() override { Maybe("Quit"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }

  private:
    // Compares the text of the two names, so a given instance throws from one hook and does
    // nothing in the rest.
    void Maybe(const char* hook) {
        if (hook_ == hook) {
            throw std::runtime_error(std::string("boom in ") + hook);
        }
    }
    std::string hook_;
};

// WithParamInterface adds the parameter to a fixture that already has another base, so the setup
// of LifecycleTest is kept.
class HookExceptionTest : public LifecycleTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(HookExceptionTest, IsLoggedWithTypeMessageAndStackAndTheRestGoesOn) {
    // Undoes the very long fixed step from SetUp; with it, FixedUpdate would never run and that
    // case would log nothing.
    Engine::Time::SetFixedDeltaTime(0.01f);
    const std::string hook = GetParam();
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Thrower>(hook);
    a->AddComponent<Probe>("after", false);
    // The steps from here to Quit reach every hook in the parameter list in one pass, so the same
    // body serves all cases.
    RunFrames(3);
    Runtime().SetFocus(false);
    Runtime().SetPause(true);
    Object::DestroyImmediate(a);
    Runtime().Quit();

    std::vector<std::string> errors = Log().Texts(Engine::LogType::Error);
    // Without this check the loop below would pass on an empty list, that is, when the hook was
    // never called.
    ASSERT_FALSE(errors.empty()) << hook;
    // A hook such as Update throws in each of the three frames, so there may be several errors,
    // and each must begin with type, message and stack.
    for (const std::string& error : errors) {
        EXPECT_EQ(0u, error.find("std::runtime_error: boom in " + hook +
                                 "\nStack where caught:\n  at Engine::CallbackGuard::"))
            << error;
    }
    // The component after the thrower still saw every notification.
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("after:Awake", "after:OnEnable", "after:Start", "after:Focus0",
                            "after:Pause1", "after:OnDisable", "after:OnDestroy"));
}

// "Quit" is left out because the test destroys the object before it quits, so the hook could not
// be reached; it has a test of its own.
INSTANTIATE_TEST_SUITE_P(EveryHook, HookExceptionTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                           "LateUpdate", "Focus", "Pause", "OnDisable",
                                           "OnDestroy"));

class QuitThrower : public Thrower {
  public:
    QuitThrower() : Thrower("Quit") {}
};

TEST_F(LifecycleTest, AnExceptionInOnApplicationQuitIsLoggedAndOthersAreStillTold) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<QuitThrower>();
    a->AddComponent<Probe>("after");
    Runtime().Quit();
    EXPECT_TRUE(Log().HasHead("std::runtime_error: boom in Quit"));
    EXPECT_EQ(TakeProbeEvents().back(), "after:Quit");
}

// Throws a value that doesn't derive from std::exception, so there is no message to log.
class IntThrower : public Component {
  public:
    void Update() override { throw 42; }
};

TEST_F(LifecycleTest, ANonStandardExceptionIsLoggedAsUnknown) {
    SceneObject::Create("A")->AddComponent<IntThrower>();
    RunFrames(2);
    // Two frames give two entries: an exception doesn't disable the component, which is called
    // again in the next frame.
    EXPECT_EQ(Log().Heads(Engine::LogType::Error),
              (std::vector<std::string>{"unknown exception", "unknown exception"}));
}

// The object's state decides, not the component's: a disabled component on an active object is
// told, while an enabled one on an inactive object is not. The digit in each entry is the flag
// that was passed, so Focus0 means focus was lost.
TEST_F(LifecycleTest, NotificationsReachComponentsOfActiveObjectsOnly) {
    SceneObject::Create("On")->AddComponent<Probe>();
    SceneObject* off = SceneObject::Create("Off");
    off->AddComponent<Probe>();
    off->SetActive(false);
    SceneObject* disabled = SceneObject::Create("Disabled");
    disabled->AddComponent<Probe>()->SetEnabled(false);
    TakeProbeEvents();

    Runtime().SetFocus(false);
    Runtime().SetPause(true);
    Runtime().SetPause(false);
    Runtime().SetFocus(true);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("On:Focus0", "Disabled:Focus0", "On:Pause1", "Disabled:Pause1",
                            "On:Pause0", "Disabled:Pause0", "On:Focus1", "Disabled:Focus1"));
    EXPECT_TRUE(Engine::Application::IsFocused());
    EXPECT_FALSE(Engine::Application::IsPaused());
}

// The second Quit delivers nothing, and the three frames asked for afterwards do not run, so the
// frame count stays at 0.
TEST_F(LifecycleTest, QuitIsDeliveredOnceAndStopsTheFrames) {
    SceneObject::Create("A")->AddComponent<Probe>("", false);
    TakeProbeEvents();
    Runtime().Quit();
    Runtime().Quit();
    EXPECT_TRUE(Runtime().HasQuit());
    RunFrames(3);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("A:Quit"));
    EXPECT_EQ(Engine::Time::FrameCount(), 0);
}

// Asks the application to quit from its Update in the given frame.
class QuitAt : public Component {
  public:
    explicit QuitAt(std::int64_t frame) : frame_(frame) {}
    void Update() override {
        if (Engine::Time::FrameCount() == frame_) {
            Engine::Application::Quit();
        }
    }
    void OnApplicationQuit() override { quitFrame = Engine::Time::FrameCount(); }
    // Stays at -1 if the quit hook is never called, a value no frame count takes.
    std::int64_t quitFrame = -1;

  private:
    std::int64_t frame_;
};

TEST_F(LifecycleTest, ApplicationQuitEndsTheRunLoopAtTheEndOfThatFrame) {
    // At 45 frames a second, ten frames have nine gaps between them, so the clock ends at 9/45 =
    // 0.2 s.
    Engine::Application::SetTargetFrameRate(45);
    auto* quitter = SceneObject::Create("A")->AddComponent<QuitAt>(10);
    Runtime().Run();
    EXPECT_EQ(quitter->quitFrame, 10);
    EXPECT_EQ(Engine::Time::FrameCount(), 10);
    // The first frame runs at once, each later one a 1/45 s after the previous.
    EXPECT_NEAR(Clock().Now(), 9.0 / 45.0, 1e-9);
    // Run clears the request when it ends, so that a later run does not stop at once.
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

// The scene name is already set when the earlier callbacks run, and an object they create is still
// there after the load. The callback that throws comes between the others and is only logged, so
// the load goes on.
TEST_F(LifecycleTest, StartRunsBeforeLoadCallbacksThenAfterLoadCallbacksAroundTheFirstScene) {
    std::vector<std::string> seen;
    Engine::Runtime::RegisterBeforeSceneLoad([&] {
        seen.push_back("before " + Engine::SceneManager::ActiveSceneName());
        SceneObject::Create("[Root]");
    });
    Engine::Runtime::RegisterBeforeSceneLoad([] { throw std::logic_error("bad entry"); });
    Engine::Runtime::RegisterAfterSceneLoad([&] {
        seen.push_back("after " + Engine::SceneManager::ActiveSceneName());
        seen.push_back(SceneObject::Find("[Root]") != nullptr ? "root kept" : "root lost");
    });
    Runtime().Start("0_Main");
    EXPECT_THAT(seen, ElementsAre("before 0_Main", "after 0_Main", "root kept"));
    EXPECT_TRUE(Log().HasHead("std::logic_error: bad entry"));
}

TEST_F(LifecycleTest, LoadingASceneDestroysRootsNotMarkedToSurvive) {
    Runtime().Start("0_Main");
    SceneObject* kept = SceneObject::Create("Kept");
    kept->MarkDontDestroyOnLoad();
    SceneObject* keptChild = SceneObject::Create("KeptChild", kept);
    keptChild->AddComponent<Probe>();
    SceneObject* lost = SceneObject::Create("Lost");
    lost->AddComponent<Probe>();
    SceneObject* markedChild = SceneObject::Create("MarkedChild", lost);
    markedChild->MarkDontDestroyOnLoad();  // only roots survive on their mark
    Ref<SceneObject> lostRef(lost);
    Ref<SceneObject> markedChildRef(markedChild);
    TakeProbeEvents();

    // No frame is running, so the load takes effect before the call returns. Kept survives with
    // its child, whose probe gets no hook at all, while Lost takes MarkedChild with it in spite of
    // the mark.
    Engine::SceneManager::LoadScene("1_Next");
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "1_Next");
    EXPECT_FALSE(lostRef);
    EXPECT_FALSE(markedChildRef);
    EXPECT_EQ(SceneObject::Find("Kept/KeptChild"), keptChild);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("Lost:OnDisable", "Lost:OnDestroy"));
}

class SceneLoader : public Component {
  public:
    // The string belongs to the caller and has to outlive the component, which writes to it in
    // every Update.
    explicit SceneLoader(std::string* nameAfterCall) : nameAfterCall_(nameAfterCall) {}
    void Update() override {
        Engine::SceneManager::LoadScene("2_Other");
        *nameAfterCall_ = Engine::SceneManager::ActiveSceneName();
    }

  private:
    std::string* nameAfterCall_;
};

// The name read right after the call is still the old one, and the loader's own object, not marked
// to survive, is gone once the frame has ended.
TEST_F(LifecycleTest, ASceneLoadAskedInsideAFrameHappensAtItsEnd) {
    Runtime().Start("0_Main");
    SceneObject* loaderObject = SceneObject::Create("Loader");
    std::string nameAfterCall;
    loaderObject->AddComponent<SceneLoader>(&nameAfterCall);
    Ref<SceneObject> ref(loaderObject);
    RunFrames(1);
    EXPECT_EQ(nameAfterCall, "0_Main") << "the caller's frame is not pulled away";
    EXPECT_FALSE(ref);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "2_Other");
}

TEST_F(LifecycleTest, DestroyAllRunsTheHooksOfEveryObject) {
    SceneObject::Create("A")->AddComponent<Probe>("", false);
    SceneObject* b = SceneObject::Create("B");
    b->MarkDontDestroyOnLoad();
    b->AddComponent<Probe>("", false);
    TakeProbeEvents();
    Runtime().GetScene().DestroyAll();
    // Roots go in the reverse order of their creation, and the mark that lets B survive a scene
    // load doesn't protect it here.
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("B:OnDisable", "B:OnDestroy", "A:OnDisable", "A:OnDestroy"));
    EXPECT_EQ(Runtime().GetScene().RootCount(), 0u);
}

// Tries to grow its object from the last hook, when a new component could no longer go through a
// life of its own.
class AddsInOnDestroy : public Component {
  public:
    void OnDestroy() override { added = GetSceneObject()->AddComponent<Probe>(); }
    Probe* added = nullptr;
};

TEST_F(LifecycleTest, AddComponentOnAnObjectBeingDestroyedIsRefused) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<AddsInOnDestroy>();
    Object::DestroyImmediate(a);
    EXPECT_TRUE(Log().Has("[SceneObject]Cannot add a component to 'A', which is being destroyed"));
}

}  // namespace

namespace {

// A manual clock that lets the app come back to the foreground after a few
// idle sleeps, so that a paused Run loop can be watched.
class ResumingClock : public Engine::Clock {
  public:
    double Now() const override { return now; }
    // Time moves only by the amounts slept, so the loop runs without real waiting. The third sleep
    // ends the pause; since a paused loop runs no frames, nothing inside the app could do it.
    void Sleep(double seconds) override {
        now += seconds;
        if (++sleeps == 3 && runtime != nullptr) {
            runtime->SetPause(false);
        }
    }
    double now = 0;
    int sleeps = 0;
    Engine::Runtime* runtime = nullptr;
};

class QuitAtFrame : public Engine::Component {
  public:
    void Update() override {
        if (Engine::Time::FrameCount() == 2) {
            Engine::Application::Quit();
        }
    }
};

TEST(RunLoopTest, APausedAppRunsNoFramesUnlessItRunsInTheBackground) {
    BrixelTest::LogCapture log;
    // Application keeps static state, which other tests may have changed; the reset at the end
    // does the same for those that follow.
    Engine::Application::Reset();
    auto owned = std::make_unique<ResumingClock>();
    // Taken before the move, since the runtime then owns the clock; the pointer stays good as long
    // as the runtime lives. The link back can be set only once the runtime exists.
    ResumingClock* clock = owned.get();
    Engine::Runtime runtime(std::move(owned));
    clock->runtime = &runtime;
    Engine::SceneObject::Create("Q")->AddComponent<QuitAtFrame>();
    runtime.SetPause(true);
    runtime.Run();
    // Three idle sleeps while paused, then frame 1, a paced sleep, frame 2.
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
    EXPECT_EQ(clock->sleeps, 4);
    Engine::Application::Reset();
}

}  // namespace
