/*
 * Drives single controllers and models by hand through New, Init, StartUp, ReadData, StartGame and
 * Dispose, without registering them in the module manager. The recording modules write the hooks
 * they run into the fixture's journal, which the phase tests compare with an exact list, so a
 * missing, extra or reordered hook fails. Other tests send messages over the shared buses to see
 * whose listeners remain after Init, Dispose or Reset. The last group covers a model's local
 * storage: how its key is built and what a read does with text that does not parse.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "RecordingModules.h"
#include "core/app/App.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/ViewDispatcher.h"
#include "core/module/BaseModelStorage.h"
#include "core/module/ModuleMgr.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/scene/Object.h"
#include "support/EngineFixture.h"
#include "util/json/JsonCodec.h"

namespace {

using BrixelTest::Journal;
using BrixelTest::RecordingCtrl;
using BrixelTest::RecordingModel;
using BrixelTest::TestMsgId;
using BrixelTest::TestServerMsg;
using namespace QuorelCore;

// The state the storage tests write and read. JSON members come out in the order of JsonFields, so
// SpinState{3, "wheel"} is stored as {"level":3,"name":"wheel"}; swapping the two entries would
// break the exact text comparison.
struct SpinState {
    int32_t level = 0;
    std::string name;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SpinState, level),
        BRIXEL_JSON_FIELD(SpinState, name),
    };
};

// The eight references, for comparing them at once.
auto Refs(const ModuleRefs& module) {
    return std::tuple{module.moduleMgr,      module.modelDispatcher,  module.viewDispatcher,
                      module.ctrlDispatcher, module.uiCtrlDispatcher, module.dataDispatcher,
                      module.gameDispatcher, module.wsNetDispatcher};
}

// Must list the objects in the same order as Refs, since tuples compare position by position.
auto LiveRefs() {
    return std::tuple{ModuleMgr::Instance(),        ModelDispatcher::Instance(),
                      ViewDispatcher::Instance(),   CtrlDispatcher::Instance(),
                      UICtrlDispatcher::Instance(), DataDispatcher::Instance(),
                      GameDispatcher::Instance(),   WSNetDispatcher::Instance()};
}

// Value-initialised, so all eight pointers are null.
const auto NoRefs =
    std::tuple<ModuleMgr*, ModelDispatcher*, ViewDispatcher*, CtrlDispatcher*, UICtrlDispatcher*,
               DataDispatcher*, GameDispatcher*, WSNetDispatcher*>{};

class BaseModuleTest : public BrixelTest::EngineFixture {
  protected:
    // UserInfo is static and would outlive the test. The test that expects an exception without a
    // user relies on finding it empty.
    void TearDown() override { App::UserInfo.reset(); }

    // Modules keep a reference to this, so it sits in the fixture and outlives the modules
    // declared in a test body.
    Journal journal;
};

// Init assigns the references before it adds listeners and runs OnInit, because those hooks
// already use the buses. Dispose clears the references last, after OnDispose, so the clean-up
// hooks can still reach them.
TEST_F(BaseModuleTest, ControllerPhasesRunTheirHooksInOrder) {
    RecordingCtrl ctrl(journal);
    ctrl.ctrlName = "InfoCtrl";
    EXPECT_TRUE(ctrl.isEnable);
    EXPECT_FALSE(ctrl.IsNew());
    EXPECT_EQ(Refs(ctrl), NoRefs);

    ctrl.New();
    EXPECT_TRUE(ctrl.IsNew());
    ctrl.Init();
    EXPECT_EQ(Refs(ctrl), LiveRefs());
    EXPECT_TRUE(ctrl.hadRefsInInit);
    ctrl.StartUp();
    ctrl.ReadData();
    ctrl.StartGame();
    ctrl.Dispose();

    EXPECT_EQ(journal, (Journal{"InfoCtrl.OnNew", "InfoCtrl.Assignment", "InfoCtrl.AddListener",
                                "InfoCtrl.AddServerListener", "InfoCtrl.OnInit",
                                "InfoCtrl.OnStartUp", "InfoCtrl.OnReadData", "InfoCtrl.OnStartGame",
                                "InfoCtrl.RemoveListener", "InfoCtrl.RemoveServerListener",
                                "InfoCtrl.OnDispose", "InfoCtrl.UnAssignment"}));
    // Dispose also takes back the mark that New set, so the controller could go through New again.
    EXPECT_FALSE(ctrl.IsNew());
    EXPECT_EQ(Refs(ctrl), NoRefs);
}

// ReadData is the one phase here that ignores isEnable. Since Init was skipped, OnReadData of a
// disabled controller runs with null references and must not rely on them.
TEST_F(BaseModuleTest, DisabledControllerOnlyReadsData) {
    RecordingCtrl ctrl(journal);
    ctrl.ctrlName = "OffCtrl";
    ctrl.isEnable = false;

    ctrl.New();
    ctrl.Init();
    ctrl.StartUp();
    ctrl.ReadData();
    ctrl.StartGame();
    ctrl.Dispose();

    EXPECT_EQ(journal, Journal{"OffCtrl.OnReadData"});
    EXPECT_FALSE(ctrl.IsNew());
    EXPECT_FALSE(ctrl.hadRefsInReadData);
    EXPECT_EQ(Refs(ctrl), NoRefs);
}

TEST_F(BaseModuleTest, ListenersAddedInInitAreRemovedInDispose) {
    RecordingCtrl ctrl(journal);
    ctrl.ctrlName = "InfoCtrl";
    ctrl.New();
    ctrl.Init();
    CtrlDispatcher::Instance()->Dispatch(TestMsgId);
    EXPECT_EQ(ctrl.heard, 1);
    // Checked by registration rather than delivery, as no server message is sent here.
    EXPECT_TRUE(
        WSNetDispatcher::Instance()->ContainsListener(TestServerMsg, ctrl.ServerListener()));

    ctrl.Dispose();
    CtrlDispatcher::Instance()->Dispatch(TestMsgId);
    // Still 1 from the dispatch before Dispose; a listener left behind would have made it 2.
    EXPECT_EQ(ctrl.heard, 1);
    EXPECT_FALSE(CtrlDispatcher::Instance()->ContainsListener(TestMsgId, ctrl.BusListener()));
    EXPECT_FALSE(
        WSNetDispatcher::Instance()->ContainsListener(TestServerMsg, ctrl.ServerListener()));
}

// Both controllers listen for the same ids. A listener is bound to its object, so Dispose must
// take out first's entry alone; removal by id would leave second.heard at 0.
TEST_F(BaseModuleTest, DisposeRemovesOnlyTheModulesOwnListenersOfASharedId) {
    RecordingCtrl first(journal);
    RecordingCtrl second(journal);
    first.Init();
    second.Init();

    first.Dispose();
    CtrlDispatcher::Instance()->Dispatch(TestMsgId);

    EXPECT_EQ(first.heard, 0);
    EXPECT_EQ(second.heard, 1);
    EXPECT_TRUE(
        WSNetDispatcher::Instance()->ContainsListener(TestServerMsg, second.ServerListener()));
}

// The two modules that never ran Init hold no listeners and null references. Their Dispose must
// cope with both and must not disturb the entry that the live controller has for the same id.
TEST_F(BaseModuleTest, DisposeWithoutInitRemovesNothing) {
    RecordingCtrl live(journal);
    RecordingModel never(journal);
    RecordingCtrl neverCtrl(journal);
    live.Init();

    never.Dispose();
    neverCtrl.Dispose();

    CtrlDispatcher::Instance()->Dispatch(TestMsgId);
    EXPECT_EQ(live.heard, 1);
    EXPECT_EQ(Refs(never), NoRefs);
}

// At quit the server-message bus goes before the modules are disposed.
TEST_F(BaseModuleTest, DisposeAfterTheServerBusIsGoneRemovesTheRest) {
    RecordingModel model(journal);
    model.Init();
    // The model's listener set still has an entry for this bus. Dispose must pass over the
    // destroyed bus and go on to remove the entry on the model bus, which is still there.
    Engine::Object::DestroyImmediate(WSNetDispatcher::Instance()->GetSceneObject());

    model.Dispose();

    ModelDispatcher::Instance()->Dispatch(TestMsgId);
    EXPECT_EQ(model.heard, 0);
}

TEST_F(BaseModuleTest, InitAfterTheQuitListensWithoutTheServerBus) {
    WSNetDispatcher::Instance();  // the quit notification reaches the bus and ends it
    Runtime().Quit();
    RecordingCtrl ctrl(journal);
    ctrl.Init();
    // After the quit the bus accessor gives null, and Init caches that null. AddServerListener
    // then hands a null bus to the listener set, which has to accept it, or the controller
    // listener would not survive Init.
    EXPECT_EQ(nullptr, ctrl.wsNetDispatcher);
    CtrlDispatcher::Instance()->Dispatch(TestMsgId);
    EXPECT_EQ(ctrl.heard, 1);

    ctrl.Dispose();
    CtrlDispatcher::Instance()->Dispatch(TestMsgId);
    EXPECT_EQ(ctrl.heard, 1);
}

TEST_F(BaseModuleTest, ModelPhasesRunTheirHooksInOrder) {
    RecordingModel model(journal);
    model.modelName = "LoginModel";
    model.New();
    model.Init();
    EXPECT_EQ(Refs(model), LiveRefs());
    model.StartUp();
    model.ReadData();
    model.StartGame();
    model.Dispose();

    EXPECT_EQ(journal,
              (Journal{"LoginModel.OnNew", "LoginModel.Assignment", "LoginModel.AddListener",
                       "LoginModel.AddServerListener", "LoginModel.OnInit", "LoginModel.OnStartUp",
                       "LoginModel.OnReadData", "LoginModel.OnStartGame",
                       "LoginModel.RemoveListener", "LoginModel.RemoveServerListener",
                       "LoginModel.OnDispose", "LoginModel.UnAssignment"}));
    EXPECT_EQ(Refs(model), NoRefs);
}

// Reset is a Dispose followed by an Init on the same object. New is not repeated, so no OnNew line
// is expected.
TEST_F(BaseModuleTest, ModelResetLeavesEachListenerOnce) {
    RecordingModel model(journal);
    model.modelName = "SpinModel";
    model.New();
    model.Init();
    // Drops the lines of New and Init, so the comparison below sees those of Reset alone.
    journal.clear();

    model.Reset();

    EXPECT_EQ(journal, (Journal{"SpinModel.RemoveListener", "SpinModel.RemoveServerListener",
                                "SpinModel.OnDispose", "SpinModel.UnAssignment",
                                "SpinModel.Assignment", "SpinModel.AddListener",
                                "SpinModel.AddServerListener", "SpinModel.OnInit"}));
    ModelDispatcher::Instance()->Dispatch(TestMsgId);
    // A listener left over from the first Init and called as well would make this 2.
    EXPECT_EQ(model.heard, 1);
    EXPECT_EQ(Refs(model), LiveRefs());
    model.Dispose();
    EXPECT_FALSE(
        WSNetDispatcher::Instance()->ContainsListener(TestServerMsg, model.ServerListener()));
}

// The key is "M_", the model name, "_" and the user id. The first call stores it in
// localStorageKey and later calls return that, which is why user 7 still gets the key of user 42.
TEST_F(BaseModuleTest, LocalStorageKeyIsPerModelAndFirstUser) {
    RecordingModel model(journal);
    model.modelName = "SpinModel";
    App::UserInfo = UserInfo{"42"};
    EXPECT_EQ(model.GetLocalStorageKey(), "M_SpinModel_42");

    // Made once: a later user does not change it.
    App::UserInfo = UserInfo{"7"};
    EXPECT_EQ(model.GetLocalStorageKey(), "M_SpinModel_42");
    EXPECT_EQ(model.localStorageKey, "M_SpinModel_42");

    // A custom key replaces the stored one and has another form: model name, "_" and the given
    // text, with neither the "M_" prefix nor the user id.
    model.SetCustomLocalStorageKey("x");
    EXPECT_EQ(model.GetLocalStorageKey(), "SpinModel_x");
}

TEST_F(BaseModuleTest, LocalStorageRoundTripsThroughThePreferenceStore) {
    RecordingModel model(journal);
    model.modelName = "SpinModel";
    App::UserInfo = UserInfo{"42"};
    EXPECT_FALSE(model.HasLocalStorage());
    EXPECT_FALSE(model.ReadLocalStorage<SpinState>().has_value());

    model.WriteLocalStorage(SpinState{3, "wheel"});
    EXPECT_TRUE(PrefsUtil::HasKey("M_SpinModel_42"));
    // Compares the raw text, so a change in member order or spacing shows up here even if reading
    // back still works.
    EXPECT_EQ(PrefsUtil::ReadString("M_SpinModel_42"), R"({"level":3,"name":"wheel"})");
    const std::optional<SpinState> read = model.ReadLocalStorage<SpinState>();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->name, "wheel");

    model.DeleteLocalStorage();
    EXPECT_FALSE(model.HasLocalStorage());
}

// The inputs are a cut-off object, plain text, a string where level needs a number, and an array
// where an object is expected. In each case the read gives an empty optional, logs the discard and
// deletes the entry, so the same bad text is not met again.
TEST_F(BaseModuleTest, StoredStateThatDoesNotParseIsDiscarded) {
    RecordingModel model(journal);
    model.modelName = "SpinModel";
    App::UserInfo = UserInfo{"42"};
    for (const char* stored : {"{\"level\":3,", "not json", "{\"level\":\"three\"}", "[1,2]"}) {
        PrefsUtil::WriteString("M_SpinModel_42", stored);
        // Without this, the discard line of an earlier pass would satisfy the log check of a later
        // one.
        Log().Clear();

        EXPECT_FALSE(model.ReadLocalStorage<SpinState>().has_value()) << stored;
        EXPECT_TRUE(Log().HasContaining("[BaseModel]Discard Local Storage M_SpinModel_42"))
            << stored;
        EXPECT_FALSE(model.HasLocalStorage()) << stored;
    }
}

// The failed call must not store a partial key. localStorageKey stays empty, so the next call,
// made with a user present, builds the proper key.
TEST_F(BaseModuleTest, LocalStorageKeyNeedsASignedInUser) {
    RecordingModel model(journal);
    model.modelName = "SpinModel";
    EXPECT_THROW(model.GetLocalStorageKey(), std::logic_error);
    EXPECT_TRUE(model.localStorageKey.empty());

    App::UserInfo = UserInfo{"42"};
    EXPECT_EQ(model.GetLocalStorageKey(), "M_SpinModel_42");
}

}  // namespace
