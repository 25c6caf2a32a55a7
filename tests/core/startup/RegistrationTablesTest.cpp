/*
 * Fills the engine's global registries from the application's registration tables and compares the
 * result with the lists in RegistrationOrders. The fixture runs the tables before each test and
 * disposes the managers, then the registry, afterwards. Many checks go two ways: the names must
 * come in the listed order, and the object found or made under a name must be of the class so
 * named. That class is read at run time through typeid, so a factory filed under the wrong name is
 * caught. The fixed counts catch a table and a list that lose the same entry together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "RegistrationOrders.h"
#include "core/EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "core/mgr/GlobalMgr.h"
#include "core/mgr/RetiredObjects.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/ManagerBaseRegister.h"
#include "core/startup/ManagerRegister.h"
#include "core/startup/UIMgrRegister.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeName.h"
#include "net/WSNetMgr.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SceneMgr.h"
#include "presentation/resources/UAssetType.h"
#include "presentation/screens/UIMgr.h"

namespace {

using QuorelCore::GlobalMgr;
using QuorelCore::IMgr;
using QuorelCore::ModuleMgr;

// The tables in the order the application runs them before the managers start.
void RunTables() {
    ProjectApp::ManagerBaseRegister::Register();
    ProjectApp::ManagerRegister::Register();
    ProjectApp::ManagerBaseRegister::RegisterData();
    ProjectApp::ManagerRegister::RegisterData();
}

// typeid on the dereferenced pointer gives the manager's real class, not IMgr. The list must hold
// no null, as typeid would then throw std::bad_typeid.
std::vector<std::string> ShortNames(const std::vector<IMgr*>& managers) {
    std::vector<std::string> names;
    for (IMgr* mgr : managers) {
        names.push_back(Engine::ShortTypeName(typeid(*mgr)));
    }
    return names;
}

// Copies the views into owning strings so they compare with the name lists built here. The braces
// reach the vector's range constructor, since an iterator does not convert to std::string.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

class RegistrationTablesTest : public BrixelTest::EngineSingletonFixture {
  protected:
    RegistrationTablesTest() { RunTables(); }
    // Registered managers go as at quit; the registry outlives the engine.
    ~RegistrationTablesTest() override {
        // The registry holds the list of managers to dispose, so it goes second.
        GlobalMgr::Instance()->DisposeAllMgr();
        GlobalMgr::Instance()->Dispose();
    }
};

TEST_F(RegistrationTablesTest, GlobalMgrHoldsThirtyManagersInTheirFixedOrder) {
    const std::vector<IMgr*>& managers = GlobalMgr::Instance()->allMgr;
    // Fatal on purpose: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(managers.size(), 30u);
    EXPECT_EQ(ShortNames(managers), Strings(RegistrationOrders::Managers));
    // Matching names would also fit second copies; comparing addresses shows that the registered
    // objects are the singletons themselves.
    EXPECT_EQ(managers.front(), ModuleMgr::Instance());
    EXPECT_EQ(managers.back(), QuorelCore::UIMgr::Instance());
}

TEST_F(RegistrationTablesTest,
       ComponentManagersHangInTheComponentGroupAndPlainOnesAreNoComponents) {
    const std::set<std::string_view> components(RegistrationOrders::ComponentManagers.begin(),
                                                RegistrationOrders::ComponentManagers.end());
    Engine::SceneObject* group = QuorelCore::AppObjConst::ComponentMgrGo.Get();
    ASSERT_NE(group, nullptr);
    for (IMgr* mgr : GlobalMgr::Instance()->allMgr) {
        const std::string name = Engine::ShortTypeName(typeid(*mgr));
        // A cross-cast from the manager interface to the component class; null means that this
        // manager is no component. Both branches test it, so a manager fails whether it is listed
        // but plain or unlisted but a component.
        auto* component = dynamic_cast<Engine::Component*>(mgr);
        if (components.contains(name)) {
            ASSERT_NE(component, nullptr) << name;
            // It is the parent of the manager's object that must be the group, not the object
            // itself.
            EXPECT_EQ(component->GetSceneObject()->Parent(), group) << name;
        } else {
            EXPECT_EQ(component, nullptr) << name;
        }
    }
}

TEST_F(RegistrationTablesTest, SecondRunRegistersFreshManagersIntoAFreshGlobalMgr) {
    GlobalMgr* firstGlobal = GlobalMgr::Instance();
    // A destroyed component's memory may be reused by the next run, so components are told apart
    // by their engine ids, which never are. Disposed plain managers stay alive (retired) until the
    // next restart's Enable, which this test never reaches, so no fresh one can take the address
    // of an old one.
    std::vector<Engine::Ref<Engine::Component>> firstComponents;
    // Ids are noted while the components live; after the disposal the objects can no longer be
    // asked.
    std::set<int64_t> firstComponentIds;
    // These pointers serve as addresses to compare; after the disposal nothing is read through
    // them.
    std::vector<IMgr*> firstPlainManagers;
    for (IMgr* mgr : firstGlobal->allMgr) {
        if (auto* component = dynamic_cast<Engine::Component*>(mgr)) {
            firstComponents.emplace_back(component);
            firstComponentIds.insert(component->InstanceId());
        } else {
            firstPlainManagers.push_back(mgr);
        }
    }
    // Without this count an empty list would let the null checks further down pass without testing
    // anything.
    ASSERT_EQ(firstComponents.size(), RegistrationOrders::ComponentManagers.size());

    const size_t retiredBefore = QuorelCore::RetiredObjects::Count();
    firstGlobal->DisposeAllMgr();
    firstGlobal->Dispose();
    Runtime().RunFrames(1);
    // At least the plain managers and one object more, for the registry, have to be retired. While
    // they are kept, their addresses cannot go to new objects, which the pointer comparisons below
    // rely on.
    ASSERT_GE(QuorelCore::RetiredObjects::Count(), retiredBefore + firstPlainManagers.size() + 1);
    RunTables();

    GlobalMgr* secondGlobal = GlobalMgr::Instance();
    EXPECT_NE(secondGlobal, firstGlobal);
    ASSERT_EQ(secondGlobal->allMgr.size(), 30u);
    EXPECT_EQ(ShortNames(secondGlobal->allMgr), Strings(RegistrationOrders::Managers));
    for (const auto& component : firstComponents) {
        EXPECT_TRUE(component.IsNull());
    }
    for (IMgr* mgr : secondGlobal->allMgr) {
        const std::string name = Engine::ShortTypeName(typeid(*mgr));
        if (auto* component = dynamic_cast<Engine::Component*>(mgr)) {
            // A fresh component must not sit on an object from the first run that is on its way
            // out.
            EXPECT_FALSE(component->GetSceneObject()->IsDestroying()) << name;
            EXPECT_EQ(firstComponentIds.count(component->InstanceId()), 0u) << name;
        } else {
            EXPECT_EQ(std::count(firstPlainManagers.begin(), firstPlainManagers.end(), mgr), 0)
                << name;
        }
    }
}

TEST_F(RegistrationTablesTest, SceneMgrHoldsTheScenesUnderTheirIndexes) {
    QuorelCore::SceneMgr* sceneMgr = QuorelCore::SceneMgr::Instance();
    const std::vector<std::string> expected = {"MainScene", "LobbyScene", "GameScene"};
    // The slot in the manager and the index the scene reports must agree: 0 is MainScene, 1
    // LobbyScene, 2 GameScene.
    for (int32_t index = 0; index < 3; ++index) {
        QuorelCore::BaseScene* scene = sceneMgr->GetScene(index);
        ASSERT_NE(scene, nullptr) << index;
        EXPECT_EQ(scene->SceneIdx(), index);
        EXPECT_EQ(Engine::ShortTypeName(typeid(*scene)), expected[static_cast<size_t>(index)]);
    }
}

// The name each message is filed under is its record's class name, in the written order and
// once each; the factory filed under it makes a record of that class, named so.
template <class Make>
void ExpectProtoTable(const std::vector<std::string_view>& names,
                      const std::vector<std::string_view>& expected, const Make& make) {
    EXPECT_EQ(Strings(names), Strings(expected));
    // A set drops duplicates, so its size equals the list's only if no name occurs twice: A, B, A
    // would give 2 against 3.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (std::string_view name : names) {
        const auto record = make(name);
        // A fatal failure here leaves this helper, not the test that called it.
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(Engine::ShortTypeName(typeid(*record)), name);
        EXPECT_EQ(record->type, name);
    }
}

TEST_F(RegistrationTablesTest, EveryRequestIsFiledUnderItsRecordClassName) {
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    ASSERT_EQ(net->C2SProtoNames().size(), 53u);
    ExpectProtoTable(net->C2SProtoNames(), RegistrationOrders::RequestMessages,
                     [net](std::string_view name) -> std::shared_ptr<QuorelCore::BaseJsonProto> {
                         const auto make = net->GetC2SProtoType(name);
                         // A name without a factory yields a null record, so the helper fails and
                         // prints the name instead of calling through null.
                         return make != nullptr ? make() : nullptr;
                     });
}

TEST_F(RegistrationTablesTest, EveryReceivedMessageIsFiledUnderItsRecordClassName) {
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    ASSERT_EQ(net->S2CProtoNames().size(), 50u);
    ExpectProtoTable(net->S2CProtoNames(), RegistrationOrders::ReceivedMessages,
                     [net](std::string_view name) -> std::shared_ptr<QuorelCore::BaseS2CJsonProto> {
                         const auto read = net->GetS2CProtoType(name);
                         // The record is read from an empty JSON object, so its reader has to cope
                         // with its fields being absent.
                         return read != nullptr ? read(QuorelCore::Json::object()) : nullptr;
                     });
}

TEST_F(RegistrationTablesTest, OnlyReceivedHeartbeatsAreLeftUnlogged) {
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    EXPECT_EQ(*net->s2cProtoLogIgnoreList, std::vector<std::string>{"S2C_heartbeat"});
    EXPECT_TRUE(net->c2sProtoLogIgnoreList.empty());
}

// Each module is filed under its own class name, in the written order.
template <class Module>
void ExpectModuleTable(const std::vector<std::string_view>& names,
                       const std::vector<std::string_view>& expected,
                       Module* (ModuleMgr::*lookup)(std::string_view)) {
    // Not fatal, so the lookups below still run and can point at the name that is missing.
    EXPECT_EQ(Strings(names), Strings(expected));
    for (std::string_view name : expected) {
        // lookup is a pointer to a ModuleMgr member, which lets one helper serve models,
        // controllers and screen controllers; Module is deduced from its return type.
        Module* module = (ModuleMgr::Instance()->*lookup)(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(Engine::ShortTypeName(typeid(*module)), name);
    }
}

TEST_F(RegistrationTablesTest, ModelsAreFiledUnderTheirClassNamesInTheWrittenOrder) {
    ASSERT_EQ(ModuleMgr::Instance()->ModelNames().size(), 28u);
    ExpectModuleTable(ModuleMgr::Instance()->ModelNames(), RegistrationOrders::Models,
                      &ModuleMgr::GetModel);
}

TEST_F(RegistrationTablesTest, ControllersAreFiledUnderTheirClassNamesInTheWrittenOrder) {
    ASSERT_EQ(ModuleMgr::Instance()->CtrlNames().size(), 30u);
    ExpectModuleTable(ModuleMgr::Instance()->CtrlNames(), RegistrationOrders::Ctrls,
                      &ModuleMgr::GetCtrl);
}

TEST_F(RegistrationTablesTest, ScreenControllersAreFiledUnderTheirClassNamesInTheWrittenOrder) {
    ASSERT_EQ(ModuleMgr::Instance()->UICtrlNames().size(), 76u);
    // GetUICtrl is a template, so its address needs the type spelled out. The base class is given
    // here, and typeid in the helper checks the concrete one.
    ExpectModuleTable(ModuleMgr::Instance()->UICtrlNames(), RegistrationOrders::UICtrls,
                      &ModuleMgr::GetUICtrl<QuorelCore::BaseUICtrl>);
}

TEST_F(RegistrationTablesTest, ScreenTypesMakeScreensOfTheClassTheyAreFiledUnder) {
    ModuleMgr* modules = ModuleMgr::Instance();
    // There are 78 screen types against 76 screen controllers, so the two tables cannot be paired
    // one to one.
    ASSERT_EQ(modules->UITypeNames().size(), 78u);
    EXPECT_EQ(Strings(modules->UITypeNames()), Strings(RegistrationOrders::UITypes));
    // One controller serves as owner of the screens made here. The factory takes it by reference,
    // so it must not be null.
    QuorelCore::BaseUICtrl* owner = modules->GetUICtrl("MainUICtrl");
    ASSERT_NE(owner, nullptr);
    for (std::string_view name : RegistrationOrders::UITypes) {
        const ModuleMgr::UIType* uiType = modules->GetUIType(name);
        ASSERT_NE(uiType, nullptr) << name;
        // The screen is built but not opened here, and is destroyed at the end of each pass,
        // before the next one is made.
        std::unique_ptr<QuorelCore::BaseUI> ui = (*uiType)(*owner);
        ASSERT_NE(ui, nullptr) << name;
        EXPECT_EQ(Engine::ShortTypeName(typeid(*ui)), name);
        EXPECT_EQ(ui->UICtrl(), owner);
    }
}

TEST_F(RegistrationTablesTest, LookupsByClassNameFindTheRegisteredModules) {
    EXPECT_NE(ModuleMgr::Instance()->GetModel("LoginModel"), nullptr);
    EXPECT_NE(ModuleMgr::Instance()->GetCtrl("CommonInitCtrl"), nullptr);
    EXPECT_NE(ModuleMgr::Instance()->GetUICtrl("LoadingUICtrl"), nullptr);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

TEST_F(RegistrationTablesTest, BindersRunForEveryPackageInTheWrittenOrder) {
    std::vector<std::string> packages;
    for (const auto& binder : ProjectApp::UIMgrRegister::PackageBinders()) {
        // The binders are listed and checked for null, not called.
        EXPECT_NE(binder.bindAll, nullptr);
        packages.emplace_back(binder.packageName);
    }
    EXPECT_EQ(packages.size(), 50u);
    EXPECT_EQ(packages, Strings(RegistrationOrders::PackageBinders));
}

TEST_F(RegistrationTablesTest, ScreenManagerTakesTheCommonPackagesAndTheDefaultFont) {
    QuorelCore::UIMgr* uiMgr = QuorelCore::UIMgr::Instance();
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(uiMgr->commonPackagePaths,
              (std::vector<std::string>{"UI/A000_common", "UI/A001_commonModule"}));
    EXPECT_EQ(uiMgr->uiDefaultFontName, "ARIALBD");
}

TEST_F(RegistrationTablesTest, SixPermanentShadersAndThreeStaticBundles) {
    const auto& assets = QuorelCore::ResMgr::Instance()->permanentAssetDict;
    EXPECT_EQ(assets.size(), 6u);
    for (const auto& [path, kind] : assets) {
        // rfind with position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(path.rfind("Shader/", 0), 0u) << path;
        EXPECT_EQ(kind, QuorelCore::UAssetType::Shader) << path;
    }
    const auto& bundles = QuorelCore::AssetBundleMgr::Instance()->staticAssetBundleList;
    ASSERT_EQ(bundles.size(), 3u);
    EXPECT_EQ(bundles[0], "atlas/common.bytes");
    EXPECT_EQ(bundles[1], "shared/staticshared.bytes");
    // For the third bundle the folder alone is checked, not the name.
    EXPECT_EQ(bundles[2].rfind("shared/", 0), 0u);
}

}  // namespace
