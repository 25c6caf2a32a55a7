/*
 * Exercises the module manager as owner and driver of models, controllers and screen controllers.
 * Tests register recording modules by name, run the manager's phases and read from the shared
 * journal which module ran which hook and in what order. Registration moves ownership into the
 * manager, while the tests keep raw pointers to look at the modules afterwards. The manager and
 * the buses are singletons, so the fixture disposes the manager after each test. Beyond the plain
 * phases, the tests cover lookup misses, replacement under the same name, switching controllers,
 * resetting models, throwing hooks and registration during a phase.
 */
#include "core/module/ModuleMgr.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "RecordingModules.h"
#include "core/app/AppConst.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::Journal;
using BrixelTest::RecordingCtrl;
using BrixelTest::RecordingModel;
using BrixelTest::RecordingUICtrl;
using BrixelTest::TestMsgId;
using namespace QuorelCore;

// A class of its own, so that a dynamic_cast can tell a screen made as TestUI from any other
// BaseUI.
class TestUI : public BaseUI {
  public:
    using BaseUI::BaseUI;
};

class ModuleMgrTest : public BrixelTest::EngineFixture {
  protected:
    // Both the disable list and the manager outlive a test. Disposing the manager drops the
    // singleton, so the next test starts with empty maps.
    void TearDown() override {
        AppConst::CtrlDisableList.clear();
        ModuleMgr::Instance()->Dispose();
    }

    // Asks for the instance on each call instead of keeping a pointer, because Dispose replaces
    // the singleton.
    static ModuleMgr* Mgr() { return ModuleMgr::Instance(); }

    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // manager owns the model from then on. A non-empty throwIn names the hook in which the model
    // throws.
    RecordingModel* AddModel(const std::string& name, const std::string& throwIn = {}) {
        auto model = std::make_unique<RecordingModel>(journal, throwIn);
        RecordingModel* raw = model.get();
        Mgr()->AddModel(name, std::move(model));
        return raw;
    }
    RecordingCtrl* AddCtrl(const std::string& name) {
        auto ctrl = std::make_unique<RecordingCtrl>(journal);
        RecordingCtrl* raw = ctrl.get();
        Mgr()->AddCtrl(name, std::move(ctrl));
        return raw;
    }
    RecordingUICtrl* AddUICtrl(const std::string& name) {
        auto uiCtrl = std::make_unique<RecordingUICtrl>(journal);
        RecordingUICtrl* raw = uiCtrl.get();
        Mgr()->AddUICtrl(name, std::move(uiCtrl));
        return raw;
    }
    // Z, A, M: the phases must keep registration order, not sort by name.
    void AddThreeOfEach() {
        AddModel("ZModel");
        AddModel("AModel");
        AddModel("MModel");
        AddCtrl("ZCtrl");
        AddCtrl("ACtrl");
        AddUICtrl("BUICtrl");
    }
    // The expected journal of one hook over the modules of AddThreeOfEach: models first, then
    // controllers, then screen controllers, each group in registration order. Hook("OnInit")
    // starts with "ZModel.OnInit" and ends with "BUICtrl.OnInit".
    static Journal Hook(const std::string& hook) {
        Journal lines;
        for (const char* name : {"ZModel", "AModel", "MModel", "ZCtrl", "ACtrl", "BUICtrl"}) {
            lines.push_back(std::string(name) + "." + hook);
        }
        return lines;
    }
    // The journal's lines of one hook.
    Journal Only(const std::string& hook) const {
        Journal lines;
        for (const std::string& line : journal) {
            // The dot makes the whole hook name match. Without it, asking for "Assignment" would
            // also pick up "UnAssignment".
            if (line.ends_with("." + hook)) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    Journal journal;
};

TEST_F(ModuleMgrTest, RegistrationWritesTheNameIntoTheModule) {
    RecordingModel* model = AddModel("LoginModel");
    RecordingCtrl* ctrl = AddCtrl("InfoCtrl");
    RecordingUICtrl* uiCtrl = AddUICtrl("LoadingUICtrl");
    EXPECT_EQ(model->modelName, "LoginModel");
    EXPECT_EQ(ctrl->ctrlName, "InfoCtrl");
    EXPECT_EQ(uiCtrl->ctrlName, "LoadingUICtrl");
    EXPECT_EQ(Mgr()->GetModel("LoginModel"), model);
    EXPECT_EQ(Mgr()->GetCtrl("InfoCtrl"), ctrl);
    EXPECT_EQ(Mgr()->GetUICtrl("LoadingUICtrl"), uiCtrl);
    // The two controller maps are apart.
    EXPECT_EQ(Mgr()->GetCtrl("LoadingUICtrl"), nullptr);
}

// Init makes two passes, New over all modules and then Init over all modules. When the first
// OnInit runs, every module registered beforehand has therefore had its OnNew.
TEST_F(ModuleMgrTest, InitRunsEveryNewBeforeAnyInit) {
    AddThreeOfEach();
    Mgr()->Init();

    Journal expected = Hook("OnNew");
    const Journal inits = Hook("OnInit");
    expected.insert(expected.end(), inits.begin(), inits.end());
    Journal newAndInit;
    for (const std::string& line : journal) {
        // Init also writes Assignment and listener lines between these; they are left out, as only
        // the order of the two passes matters here.
        if (line.ends_with(".OnNew") || line.ends_with(".OnInit")) {
            newAndInit.push_back(line);
        }
    }
    EXPECT_EQ(newAndInit, expected);
    EXPECT_TRUE(Log().Has("[ModuleMgr]InitModule"));
}

TEST_F(ModuleMgrTest, EveryPhaseVisitsModulesInRegistrationOrder) {
    AddThreeOfEach();
    Mgr()->Init();
    Mgr()->StartUpAllModule();
    Mgr()->AllModuleReadData();
    Mgr()->AllModuleStartGame();
    Mgr()->DisposeAllModule();

    for (const char* hook : {"OnStartUp", "OnReadData", "OnStartGame", "OnDispose"}) {
        // Every hook is compared separately, so this fixes the order of modules within a phase and
        // says nothing about lines of other hooks.
        EXPECT_EQ(Only(hook), Hook(hook)) << hook;
    }
    for (const char* line : {"[ModuleMgr]StartUpAllModule", "[ModuleMgr]AllModuleReadData",
                             "[ModuleMgr]AllModuleStartGame"}) {
        EXPECT_TRUE(Log().Has(line)) << line;
    }
}

TEST_F(ModuleMgrTest, ControllerOnTheDisableListOnlyReadsData) {
    AppConst::CtrlDisableList = {"ACtrl"};
    AddThreeOfEach();
    // The cast is valid because AddCtrl registers nothing but RecordingCtrl objects under these
    // names.
    RecordingCtrl* off = static_cast<RecordingCtrl*>(Mgr()->GetCtrl("ACtrl"));

    Mgr()->Init();
    Mgr()->StartUpAllModule();
    Mgr()->AllModuleReadData();
    Mgr()->AllModuleStartGame();
    EXPECT_FALSE(off->isEnable);
    // The manager calls ReadData on a disabled controller although its Init was skipped, so the
    // references are still null at that point.
    EXPECT_FALSE(off->hadRefsInReadData);
    Mgr()->DisposeAllModule();

    Journal ofOff;
    for (const std::string& line : journal) {
        if (line.starts_with("ACtrl.")) {
            ofOff.push_back(line);
        }
    }
    EXPECT_EQ(ofOff, Journal{"ACtrl.OnReadData"});
    // Six modules are registered and ACtrl is left out, which makes five.
    EXPECT_EQ(Only("OnStartGame").size(), 5u);
}

// Here the flag is cleared on the controller itself, with its name on no list. The journal stays
// empty because ReadData, the phase that a disabled controller does run, is not called.
TEST_F(ModuleMgrTest, AlreadyDisabledControllerIsSkipped) {
    RecordingCtrl* ctrl = AddCtrl("IdleCtrl");
    ctrl->isEnable = false;
    Mgr()->Init();
    Mgr()->StartUpAllModule();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ctrl->IsNew());
}

// One lookup that must miss. The lookups return different pointer types, so each is wrapped in a
// function that only tells whether the result was null.
struct MissCase {
    const char* label;
    std::function<bool(ModuleMgr&)> lookupIsNull;
    const char* text;
};

TEST_F(ModuleMgrTest, LookupMissLogsTheErrorAndGivesNull) {
    const MissCase cases[] = {
        {"model", [](ModuleMgr& m) { return m.GetModel("NoModel") == nullptr; },
         "[ModuleMgr]No Have This Model NoModel"},
        {"ctrl", [](ModuleMgr& m) { return m.GetCtrl("NoCtrl") == nullptr; },
         "[ModuleMgr]No Have This Ctrl NoCtrl"},
        {"ui ctrl", [](ModuleMgr& m) { return m.GetUICtrl("NoUICtrl") == nullptr; },
         "[ModuleMgr]No Have This UICtrl NoUICtrl"},
        {"ui type", [](ModuleMgr& m) { return m.GetUIType("NoUI") == nullptr; },
         "[ModuleMgr] No Have this UI NoUI"},
    };
    LogUtil::IsEnableLog = false;  // errors are logged whatever the switch
    for (const MissCase& c : cases) {
        // Each case expects exactly one error, so those of earlier cases have to go first.
        Log().Clear();
        EXPECT_TRUE(c.lookupIsNull(*Mgr())) << c.label;
        EXPECT_EQ(Log().Texts(Engine::LogType::Error), std::vector<std::string>{c.text}) << c.label;
    }
    // The switch is static and would otherwise stay off for later tests.
    LogUtil::IsEnableLog = true;
}

// The new model takes over the slot of the old one, so AModel still comes before BModel in each
// phase, although its second registration came last.
TEST_F(ModuleMgrTest, SecondRegistrationReplacesTheFirstInPlace) {
    RecordingModel* first = AddModel("AModel");
    AddModel("BModel");
    RecordingModel* second = AddModel("AModel");

    EXPECT_EQ(Mgr()->GetModel("AModel"), second);
    Mgr()->Init();
    EXPECT_EQ(Only("OnInit"), (Journal{"AModel.OnInit", "BModel.OnInit"}));
    EXPECT_TRUE(second->hadRefsInInit);
    // The replaced model is kept alive but takes part in no phase.
    EXPECT_FALSE(first->hadRefsInInit);
    // Reading through the old pointer is allowed only because the manager keeps the replaced model
    // alive.
    EXPECT_EQ(first->moduleMgr, nullptr);
}

// DisposeAllModule empties the three module maps but not the map of screen types, which hold no
// module state and can be used again.
TEST_F(ModuleMgrTest, AfterDisposeAllModuleLookupsMissButScreenTypesStay) {
    AddThreeOfEach();
    Mgr()->AddUIType("TestUI", ModuleMgr::UITypeOf<TestUI>());
    Mgr()->Init();
    Mgr()->DisposeAllModule();

    EXPECT_EQ(Mgr()->GetModel("ZModel"), nullptr);
    EXPECT_TRUE(Log().Has("[ModuleMgr]No Have This Model ZModel"));
    EXPECT_EQ(Mgr()->GetCtrl("ZCtrl"), nullptr);
    EXPECT_EQ(Mgr()->GetUICtrl("BUICtrl"), nullptr);
    EXPECT_NE(Mgr()->GetUIType("TestUI"), nullptr);
    // Nothing is left to visit.
    journal.clear();
    Mgr()->AllModuleReadData();
    EXPECT_TRUE(journal.empty());
}

// A screen type is a callable that takes the screen controller and returns a new screen owned by
// the caller. The screen must be of the registered class and refer back to the controller it was
// given.
TEST_F(ModuleMgrTest, ScreenTypeMakesAScreenOfItsClass) {
    RecordingUICtrl* uiCtrl = AddUICtrl("TestUICtrl");
    Mgr()->AddUIType("TestUI", ModuleMgr::UITypeOf<TestUI>());
    const ModuleMgr::UIType* type = Mgr()->GetUIType("TestUI");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<BaseUI> screen = (*type)(*uiCtrl);
    EXPECT_NE(dynamic_cast<TestUI*>(screen.get()), nullptr);
    EXPECT_EQ(screen->UICtrl(), uiCtrl);
}

// Switching off runs a full Dispose. Switching on runs New, Init and StartUp again, but neither
// ReadData nor StartGame. A call that asks for the state the controller already has adds no line
// to the journal.
TEST_F(ModuleMgrTest, SwitchingAControllerOffAndOnAgain) {
    RecordingCtrl* ctrl = AddCtrl("SpinCtrl");
    Mgr()->Init();
    Mgr()->StartUpAllModule();
    journal.clear();

    Mgr()->SetActiveCtrl("SpinCtrl", false);
    EXPECT_FALSE(ctrl->isEnable);
    EXPECT_FALSE(ctrl->IsNew());
    EXPECT_FALSE(CtrlDispatcher::Instance()->ContainsListener(TestMsgId, ctrl->BusListener()));
    Mgr()->SetActiveCtrl("SpinCtrl", false);  // already off

    Mgr()->SetActiveCtrl("SpinCtrl", true);
    Mgr()->SetActiveCtrl("SpinCtrl", true);  // already on
    EXPECT_EQ(journal,
              (Journal{"SpinCtrl.RemoveListener", "SpinCtrl.RemoveServerListener",
                       "SpinCtrl.OnDispose", "SpinCtrl.UnAssignment", "SpinCtrl.OnNew",
                       "SpinCtrl.Assignment", "SpinCtrl.AddListener", "SpinCtrl.AddServerListener",
                       "SpinCtrl.OnInit", "SpinCtrl.OnStartUp"}));
    EXPECT_TRUE(ctrl->isEnable);
    EXPECT_TRUE(ctrl->IsNew());
    CtrlDispatcher::Instance()->Dispatch(TestMsgId);
    // Added again exactly once: the listener of the first Init went with the switch-off, and the
    // repeated switch-on did not add another.
    EXPECT_EQ(ctrl->heard, 1);
}

TEST_F(ModuleMgrTest, SwitchingAScreenControllerUsesItsOwnMap) {
    RecordingUICtrl* uiCtrl = AddUICtrl("TipsUICtrl");
    Mgr()->Init();
    journal.clear();

    // The name exists only in the map of screen controllers, so this call must log a miss and
    // leave that controller enabled.
    Mgr()->SetActiveCtrl("TipsUICtrl", false);  // not a plain controller
    EXPECT_TRUE(Log().Has("[ModuleMgr]No Have This Ctrl TipsUICtrl"));
    EXPECT_TRUE(uiCtrl->isEnable);

    Mgr()->SetActiveUICtrl("TipsUICtrl", false);
    EXPECT_FALSE(uiCtrl->isEnable);
    EXPECT_EQ(Only("OnDispose"), Journal{"TipsUICtrl.OnDispose"});
}

TEST_F(ModuleMgrTest, ResetModelRunsDisposeThenInit) {
    RecordingModel* model = AddModel("SpinModel");
    AddModel("OtherModel");
    Mgr()->Init();
    journal.clear();

    Mgr()->ResetModel("SpinModel");
    EXPECT_EQ(Only("OnDispose"), Journal{"SpinModel.OnDispose"});
    EXPECT_EQ(Only("OnInit"), Journal{"SpinModel.OnInit"});
    ModelDispatcher::Instance()->Dispatch(TestMsgId);
    // One delivery shows that the reset removed the old listener before it added the new one.
    EXPECT_EQ(model->heard, 1);

    journal.clear();
    Mgr()->ResetModel("NoModel");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Log().Has("[ModuleMgr]No Have This Model NoModel"));

    Mgr()->ResetAllModel();
    // The unknown name added nothing to the journal, so both lines come from ResetAllModel, again
    // in registration order.
    EXPECT_EQ(Only("OnInit"), (Journal{"SpinModel.OnInit", "OtherModel.OnInit"}));
}

// BModel's line is in the journal because a recording hook writes before it throws. CModel and
// ACtrl come after it and are not reached.
TEST_F(ModuleMgrTest, HookExceptionEndsThePhaseAndReachesTheCaller) {
    AddModel("AModel");
    AddModel("BModel", "OnStartUp");
    AddModel("CModel");
    AddCtrl("ACtrl");
    Mgr()->Init();
    journal.clear();

    EXPECT_THROW(Mgr()->StartUpAllModule(), std::runtime_error);
    EXPECT_EQ(Only("OnStartUp"), (Journal{"AModel.OnStartUp", "BModel.OnStartUp"}));
    // The phase writes its log line after visiting the modules, so a phase cut short leaves none.
    EXPECT_FALSE(Log().Has("[ModuleMgr]StartUpAllModule"));
}

TEST_F(ModuleMgrTest, ManagerDisposeDropsEveryMapAndTheSingleton) {
    // The old manager is still called after its Dispose, so the object has to survive that call
    // with its maps emptied.
    ModuleMgr* old = Mgr();
    RecordingModel* model = AddModel("AModel");
    Mgr()->AddUIType("TestUI", ModuleMgr::UITypeOf<TestUI>());
    Mgr()->Init();

    old->Dispose();
    EXPECT_EQ(old->GetModel("AModel"), nullptr);
    EXPECT_EQ(old->GetUIType("TestUI"), nullptr);
    // Dispose also gives up the singleton, so asking again yields another manager with nothing
    // registered.
    EXPECT_NE(Mgr(), old);
    EXPECT_EQ(Mgr()->GetModel("AModel"), nullptr);
    // Never disposed, the model still listens, so it must still be there to hear.
    ModelDispatcher::Instance()->Dispatch(TestMsgId);
    EXPECT_EQ(model->heard, 1);
    // Takes the model's listeners off the shared buses, which would otherwise keep calling it in
    // later tests. The hooks also write to the journal, so this has to happen while the fixture
    // still exists.
    model->Dispose();
}

// Runs the module start-up from its first frame, as the engine's frame callback would reach it.
class StartUpOnFrame : public Engine::Component {
  public:
    void Update() override {
        // Counted before the call that throws, so the first frame is included even though the
        // exception leaves Update early.
        ++frames;
        if (frames == 1) {
            ModuleMgr::Instance()->StartUpAllModule();
        }
    }
    int frames = 0;
};

TEST_F(ModuleMgrTest, HookExceptionIsLoggedByTheEngineCallbackAndTheEngineGoesOn) {
    AddModel("BModel", "OnStartUp");
    Mgr()->Init();
    auto* driver = Engine::SceneObject::Create("Driver")->AddComponent<StartUpOnFrame>();

    // The first frame throws inside Update and the second must still arrive, which gives a count
    // of 2.
    RunFrames(2);
    EXPECT_EQ(driver->frames, 2);
    EXPECT_TRUE(Log().HasContaining("BModel failed in OnStartUp"));
}

// Registers a further model from its OnInit.
class RegisteringModel : public RecordingModel {
  public:
    // Keeps its own reference to the journal, because the one in the recording base is private.
    explicit RegisteringModel(Journal& journal) : RecordingModel(journal), m_journal(journal) {}

  protected:
    void OnInit() override {
        RecordingModel::OnInit();
        // Adds to the manager's models while the manager is in the middle of its Init pass. The
        // cached moduleMgr can be used here because the references are assigned before OnInit
        // runs.
        moduleMgr->AddModel("LateModel", std::make_unique<RecordingModel>(m_journal));
    }

  private:
    Journal& m_journal;
};

// The running pass does not pick up the new model, though a lookup finds it at once. LateModel
// therefore gets OnStartUp, in last place, without ever having had OnInit.
TEST_F(ModuleMgrTest, ModuleRegisteredDuringAPhaseJoinsFromTheNextPhase) {
    auto registering = std::make_unique<RegisteringModel>(journal);
    Mgr()->AddModel("EarlyModel", std::move(registering));
    AddModel("NextModel");

    Mgr()->Init();
    EXPECT_EQ(Only("OnInit"), (Journal{"EarlyModel.OnInit", "NextModel.OnInit"}));
    ASSERT_NE(Mgr()->GetModel("LateModel"), nullptr);
    Mgr()->StartUpAllModule();
    EXPECT_EQ(Only("OnStartUp"),
              (Journal{"EarlyModel.OnStartUp", "NextModel.OnStartUp", "LateModel.OnStartUp"}));
}

}  // namespace
