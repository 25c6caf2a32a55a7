#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/startup/UIMgrRegister.h"
#include "engine/storage/Resources.h"
#include "net/ui/CS603_gameWindows/com_retry.h"
#include "net/ui/CS603_gameWindows/com_waterMask.h"
#include "presentation/ui/C505_tips/com_tips.h"
#include "shell/ui/A001_commonModule/btn_mid.h"
#include "shell/ui/CS608_loading/com_loading.h"
#include "shell/ui/MM101_basicInfo/com_basicInfo.h"
#include "shell/ui/MM508_main/com_main.h"
#include "support/EngineFixture.h"
#include "toolkit/Button.h"
#include "toolkit/CastError.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace {

using ::testing::HasSubstr;
using Toolkit::BoundMember;
using Toolkit::ObjectFactory;
using Toolkit::Package;
using Toolkit::PackageItem;

// The game's packages as the screen manager has them: the common ones first
// (others address their pictures), then every package file there is.
void LoadEveryPackage() {
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    for (std::string_view common : {"A000_common", "A001_commonModule"}) {
        ASSERT_NE(Package::AddPackage("UI/" + std::string(common)), nullptr)
            << Package::LastError();
    }
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BRIXEL_RESOURCES_DIR) / "UI")) {
        if (entry.path().extension() == ".json") {
            EXPECT_NE(Package::AddPackage("UI/" + entry.path().stem().string()), nullptr)
                << Package::LastError();
        }
    }
}

class PackageBindingsTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override { LoadEveryPackage(); }
    void TearDown() override {
        ObjectFactory::Clear();
        Package::RemoveAllPackages();
    }
};

std::string Describe(const BoundMember& member) {
    return std::string(member.name) + " at " + std::to_string(member.index);
}

// Every binding the game registers at start agrees with its package: the item
// exists, each bound member sits at its index with its kind (and, for a child
// of a bound class, is built from that class's item), and CreateInstance
// yields the class. New binders are covered by registering.
TEST_F(PackageBindingsTest, EveryRegisteredBindingMatchesItsPackage) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    ASSERT_FALSE(ObjectFactory::Extensions().empty());
    for (const ObjectFactory::Extension& binding : ObjectFactory::Extensions()) {
        SCOPED_TRACE(binding.url);
        const PackageItem* item = Package::GetItemByURL(binding.url);
        ASSERT_NE(item, nullptr) << "no such item in the packages";
        ASSERT_TRUE(item->IsComponent());
        for (const BoundMember& member : binding.members) {
            SCOPED_TRACE(Describe(member));
            switch (member.group) {
                case BoundMember::Group::Controller:
                    EXPECT_LT(member.index, static_cast<int>(item->controllers.size()));
                    break;
                case BoundMember::Group::Transition:
                    EXPECT_LT(member.index, static_cast<int>(item->transitions.size()));
                    break;
                case BoundMember::Group::Child: {
                    ASSERT_LT(member.index, static_cast<int>(item->children.size()));
                    const Toolkit::PackageChild& child = item->children[member.index];
                    EXPECT_EQ(Toolkit::ChildKindName(child.kind),
                              Toolkit::ChildKindName(member.kind));
                    if (!member.url.empty()) {
                        EXPECT_EQ(Package::GetItemByURL(child.url),
                                  Package::GetItemByURL(member.url));
                    }
                    break;
                }
            }
        }
        ASSERT_TRUE(binding.createInstance);
        std::unique_ptr<Toolkit::Object> made = binding.createInstance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(std::type_index(typeid(*made)), binding.type);
    }
}

// Within a package the classes are registered in ascending order of URL.
TEST_F(PackageBindingsTest, EachBinderRegistersInAscendingUrlOrder) {
    for (const auto& binder : ProjectApp::UIMgrRegister::PackageBinders()) {
        ObjectFactory::Clear();
        binder.bindAll();
        const auto& bindings = ObjectFactory::Extensions();
        for (std::size_t i = 1; i < bindings.size(); ++i) {
            EXPECT_LT(bindings[i - 1].url, bindings[i].url) << binder.packageName;
        }
    }
}

TEST_F(PackageBindingsTest, BoundFieldsHoldTheMembersAtTheirIndices) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::CS603_gameWindows::com_retry> retry =
        UI::CS603_gameWindows::com_retry::CreateInstance();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->career, retry->GetChildAt(2));
    EXPECT_EQ(retry->text_time, retry->GetChildAt(6));
    ASSERT_NE(retry->btn_retry, nullptr);
    EXPECT_EQ(static_cast<Toolkit::Object*>(retry->btn_retry), retry->GetChildAt(4));
    EXPECT_EQ(retry->btn_retry->name_Btn, retry->btn_retry->GetChildAt(1));

    // btn_mid binds controllers 1 and 2; 0 is its own state controller.
    std::unique_ptr<UI::A001_commonModule::btn_mid> mid =
        UI::A001_commonModule::btn_mid::CreateInstance();
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->cont_icon, mid->GetControllerAt(1));
    EXPECT_EQ(mid->cont_style, mid->GetControllerAt(2));
    EXPECT_EQ(mid->cont_icon->name, "cont_icon");
    EXPECT_EQ(mid->m_Button_down, UI::A001_commonModule::btn_mid::Button_down);
    EXPECT_EQ(mid->m_Style_Negative, 1);

    std::unique_ptr<UI::C505_tips::com_tips> tips = UI::C505_tips::com_tips::CreateInstance();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->com_tipContent, nullptr);
    EXPECT_EQ(tips->com_tipContent->tra_rise, tips->com_tipContent->GetTransitionAt(0));
    EXPECT_EQ(tips->com_tipContent->text_content->name, "text_content");

    std::unique_ptr<UI::CS608_loading::com_loading> loading =
        UI::CS608_loading::com_loading::CreateInstance();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->pb_loading, nullptr);
    EXPECT_EQ(static_cast<Toolkit::Object*>(loading->pb_loading), loading->GetChildAt(3));
    EXPECT_EQ(loading->pb_loading->img_rotateAni, loading->pb_loading->GetChildAt(2));
    EXPECT_EQ(loading->text_severStatus, loading->GetChildAt(1));
}

TEST_F(PackageBindingsTest, CreateInstanceBeforeTheBinderRunsIsACastError) {
    try {
        UI::CS603_gameWindows::com_retry::CreateInstance();
        FAIL() << "no cast error";
    } catch (const Toolkit::CastError& error) {
        EXPECT_THAT(error.what(), HasSubstr("CS603_gameWindows/com_retry"));
        EXPECT_THAT(error.what(), HasSubstr("binding has not run"));
    }
}

// A package exported again with a bound child of another kind fails the
// construction naming the component, the index and both kinds.
TEST_F(PackageBindingsTest, AMovedChildFailsConstructionWithACastError) {
    ASSERT_TRUE(Package::RemovePackage("CS603_gameWindows"));
    ASSERT_NE(Package::AddPackageFromText(R"({"name": "CS603_gameWindows", "id": "06ybtwdr",
        "items": [{"id": "rcj02p", "name": "com_waterMask", "kind": "component",
                   "size": [720, 1280],
                   "children": [{"index": 0, "kind": "graph", "name": "text_code"}]}]})",
                                          "UI/CS603_gameWindows"),
              nullptr)
        << Package::LastError();
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    try {
        UI::CS603_gameWindows::com_waterMask::CreateInstance();
        FAIL() << "no cast error";
    } catch (const Toolkit::CastError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("CS603_gameWindows/com_waterMask (ui://06ybtwdrrcj02p)"));
        EXPECT_THAT(error.what(), HasSubstr("child 0 (text_code) is a graph, bound as a text"));
    }
}

// The lobby's four entry buttons share one class; each is its own instance
// with its own controller and countdown text.
TEST_F(PackageBindingsTest, LobbyEntriesOfOneClassEachBindTheirOwnMembers) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::MM508_main::com_main> main = UI::MM508_main::com_main::CreateInstance();
    ASSERT_NE(main, nullptr);
    const std::pair<UI::MM508_main::btn_shop*, int> entries[] = {{main->btn_task, 7},
                                                                 {main->btn_shop, 8},
                                                                 {main->btn_paypleShop, 9},
                                                                 {main->btn_profiles, 10}};
    for (const auto& [entry, index] : entries) {
        SCOPED_TRACE(index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(static_cast<Toolkit::Object*>(entry), main->GetChildAt(index));
        EXPECT_EQ(entry->isOver3Day, entry->GetControllerAt(1));
        EXPECT_EQ(entry->timeText, entry->GetChildAt(2));
    }
    EXPECT_NE(main->btn_task->isOver3Day, main->btn_paypleShop->isOver3Day);
    EXPECT_EQ(main->btn_shop->m_IsOver3Day_, 0);
    ASSERT_NE(main->com_activity, nullptr);
    EXPECT_EQ(static_cast<Toolkit::Object*>(main->com_activity->btn_activity),
              main->com_activity->GetChildAt(0));
    EXPECT_EQ(main->playBtn, main->GetTransitionAt(0));
}

// Controller and child indices count separately: the bar's content binds
// controllers 0 and 1 and children 0 to 4, and names its mode pages twice.
TEST_F(PackageBindingsTest, TitleBarContentBindsControllersAndChildrenApart) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::MM101_basicInfo::com_basicInfo> bar =
        UI::MM101_basicInfo::com_basicInfo::CreateInstance();
    ASSERT_NE(bar, nullptr);
    UI::MM101_basicInfo::com_propertyInfo* info = bar->com_Info;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->cont_uiStatus, info->GetControllerAt(0));
    EXPECT_EQ(info->ipone, info->GetControllerAt(1));
    EXPECT_EQ(info->btn_back, info->GetChildAt(0));
    EXPECT_EQ(static_cast<Toolkit::Object*>(info->com_phone), info->GetChildAt(4));
    EXPECT_EQ(info->com_coins->text_coin, info->com_coins->GetChildAt(2));
    EXPECT_EQ(info->com_gpCard->img_icon, info->com_gpCard->GetChildAt(1));
    EXPECT_EQ(info->com_phone->endPos, info->com_phone->GetChildAt(3));
    using Info = UI::MM101_basicInfo::com_propertyInfo;
    EXPECT_EQ(Info::UiStatus_pause, Info::Uistatus_pause);
    EXPECT_EQ(info->m_UiStatus_back, 1);
    EXPECT_EQ(info->m_Ipone_, 0);
    // The bar's status controller has the three modes the screens select.
    EXPECT_EQ(info->cont_uiStatus->PageCount(), 3);
}

}  // namespace
