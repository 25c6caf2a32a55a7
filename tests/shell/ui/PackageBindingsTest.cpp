/*
 * Checks that the classes bound to UI package items agree with the packages on disk: item, member
 * index, kind and class. Each test starts with every package loaded; most then run the registered
 * binders, create components and compare their fields with the children, controllers and
 * transitions at the expected indices. Registrations live in ObjectFactory and packages in
 * Package, both shared by the whole program, so tests that need a clean or altered state clear or
 * replace them first, and TearDown empties both. The failure tests expect a CastError whose text
 * says which component and member disagreed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/startup/UIMgrRegister.h"
#include "engine/storage/Resources.h"
#include "net/ui/CS603_gameWindows/com_retry.h"
#include "net/ui/CS603_gameWindows/com_waterMask.h"
#include "net/ui/CS612_amazon_sns/com_verify_code.h"
#include "net/ui/CS612_amazon_sns/com_verify_code_2.h"
#include "presentation/ui/C505_tips/com_tips.h"
#include "presentation/ui/MM203_congratulation/com_congratulation.h"
#include "shell/ui/A001_commonModule/btn_mid.h"
#include "shell/ui/CS608_loading/com_loading.h"
#include "shell/ui/MM101_basicInfo/com_basicInfo.h"
#include "shell/ui/MM303_rateUs/btn_advice.h"
#include "shell/ui/MM303_rateUs/btn_star.h"
#include "shell/ui/MM303_rateUs/com_feedBack.h"
#include "shell/ui/MM503_profile/btn_inviteCode.h"
#include "shell/ui/MM503_profile/com_profile.h"
#include "shell/ui/MM503_profile/com_setting.h"
#include "shell/ui/MM508_main/com_main.h"
#include "shell/ui/font_wordart/font_wordartBinder.h"
#include "support/EngineFixture.h"
#include "toolkit/Button.h"
#include "toolkit/CastError.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"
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
    // The root has to be set first, because the package paths below are given relative to it.
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    for (std::string_view common : {"A000_common", "A001_commonModule"}) {
        ASSERT_NE(Package::AddPackage("UI/" + std::string(common)), nullptr)
            << Package::LastError();
    }
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BRIXEL_RESOURCES_DIR) / "UI")) {
        if (entry.path().extension() == ".json") {
            // A common package with a .json file in this directory is met again here, so adding
            // one that is already loaded must return the package and not null. The stem drops the
            // extension: MM303_rateUs.json is added as UI/MM303_rateUs.
            EXPECT_NE(Package::AddPackage("UI/" + entry.path().stem().string()), nullptr)
                << Package::LastError();
        }
    }
}

// Gives every test all packages but no registrations; a test that needs bound classes calls
// AutoRegisterBinder itself.
class PackageBindingsTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override { LoadEveryPackage(); }
    void TearDown() override {
        // Without this, bindings from one test would stay in force in the next, and the tests that
        // expect a missing binding would find one.
        ObjectFactory::Clear();
        Package::RemoveAllPackages();
    }
};

// Labels a member in failure messages, for example btn_retry at 4.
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
        // The lists of controllers, transitions and children are read next, so anything but a
        // component stops the test here.
        ASSERT_TRUE(item->IsComponent());
        for (const BoundMember& member : binding.members) {
            SCOPED_TRACE(Describe(member));
            // Indices are counted separately in each group, so the same number can stand for a
            // controller, a transition and a child, and has to be checked against the list of its
            // own group.
            switch (member.group) {
                case BoundMember::Group::Controller:
                    EXPECT_LT(member.index, static_cast<int>(item->controllers.size()));
                    break;
                case BoundMember::Group::Transition:
                    EXPECT_LT(member.index, static_cast<int>(item->transitions.size()));
                    break;
                case BoundMember::Group::Child: {
                    // This has to be an ASSERT because the next line indexes the list; with an
                    // EXPECT a child index past the end would read outside it.
                    ASSERT_LT(member.index, static_cast<int>(item->children.size()));
                    const Toolkit::PackageChild& child = item->children[member.index];
                    // Compared by name so that a failure prints the two kinds as words.
                    EXPECT_EQ(Toolkit::ChildKindName(child.kind),
                              Toolkit::ChildKindName(member.kind));
                    // An empty URL marks a child bound as a basic kind, where there is no class
                    // item to compare.
                    if (!member.url.empty()) {
                        // The two URLs are resolved and the items compared, not the strings, since
                        // one item can be addressed both by ids and by package and component name.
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
        // typeid on the dereferenced pointer gives the dynamic type, so this asks for exactly the
        // registered class. A plain component or a class derived from the right one would fail.
        EXPECT_EQ(std::type_index(typeid(*made)), binding.type);
    }
}

// Within a package the classes are registered in ascending order of URL.
TEST_F(PackageBindingsTest, EachBinderRegistersInAscendingUrlOrder) {
    for (const auto& binder : ProjectApp::UIMgrRegister::PackageBinders()) {
        // Emptied before each binder, so the list below holds the entries of that binder alone and
        // the order is not compared across packages.
        ObjectFactory::Clear();
        binder.bindAll();
        const auto& bindings = ObjectFactory::Extensions();
        // Starts at 1 to compare each entry with the one before it; a binder with no entries or a
        // single one passes without a comparison. The comparison is strict, so the same URL
        // registered twice in a row fails too.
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
    // Bound indices skip the children that have no field: com_retry uses 2, 4 and 6 here.
    EXPECT_EQ(retry->career, retry->GetChildAt(2));
    EXPECT_EQ(retry->text_time, retry->GetChildAt(6));
    ASSERT_NE(retry->btn_retry, nullptr);
    EXPECT_EQ(static_cast<Toolkit::Object*>(retry->btn_retry), retry->GetChildAt(4));
    // The nested button has been built as its own class as well, with its own member bound inside
    // it. A plain button in its place would have no such field.
    EXPECT_EQ(retry->btn_retry->name_Btn, retry->btn_retry->GetChildAt(1));

    // btn_mid binds controllers 1 and 2; 0 is its own state controller.
    std::unique_ptr<UI::A001_commonModule::btn_mid> mid =
        UI::A001_commonModule::btn_mid::CreateInstance();
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->cont_icon, mid->GetControllerAt(1));
    EXPECT_EQ(mid->cont_style, mid->GetControllerAt(2));
    // The name is checked besides the index, so two controllers swapped in the package are
    // noticed.
    EXPECT_EQ(mid->cont_icon->name, "cont_icon");
    EXPECT_EQ(mid->m_Button_down, UI::A001_commonModule::btn_mid::Button_down);
    EXPECT_EQ(mid->m_Style_Negative, 1);

    std::unique_ptr<UI::C505_tips::com_tips> tips = UI::C505_tips::com_tips::CreateInstance();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->com_tipContent, nullptr);
    // Transitions have a numbering of their own, starting at 0 inside the nested component and not
    // in its parent.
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

// AutoRegisterBinder is deliberately not called. The test relies on the TearDown of earlier tests
// having emptied the factory.
TEST_F(PackageBindingsTest, CreateInstanceBeforeTheBinderRunsIsACastError) {
    try {
        UI::CS603_gameWindows::com_retry::CreateInstance();
        // Reached only if CreateInstance returned normally; a CastError jumps past it to the catch
        // block.
        FAIL() << "no cast error";
    } catch (const Toolkit::CastError& error) {
        EXPECT_THAT(error.what(), HasSubstr("CS603_gameWindows/com_retry"));
        EXPECT_THAT(error.what(), HasSubstr("binding has not run"));
    }
}

// A package exported again with a bound child of another kind fails the
// construction naming the component, the index and both kinds.
TEST_F(PackageBindingsTest, AMovedChildFailsConstructionWithACastError) {
    // The loaded package must go before the altered one can take its place. The new text keeps the
    // same package name, package id and item id, so the class's URL still resolves to this item
    // and the kind of its child is the one thing that disagrees.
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
    // The field type is btn_shop for all four, so the type cannot show a mix-up; the child index
    // tells the entries apart.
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
    // Different pointers show that a page chosen on one entry leaves the other alone, even though
    // the class is shared.
    EXPECT_NE(main->btn_task->isOver3Day, main->btn_paypleShop->isOver3Day);
    EXPECT_EQ(main->btn_shop->m_IsOver3Day_, 0);
    ASSERT_NE(main->com_activity, nullptr);
    // The button sits one level down, so its index 0 counts from com_activity and not from the
    // lobby component.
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
    // Both numberings use 0 and 1 here: the controllers at 0 and 1 are cont_uiStatus and ipone,
    // while the child at 0 is btn_back.
    EXPECT_EQ(info->cont_uiStatus, info->GetControllerAt(0));
    EXPECT_EQ(info->ipone, info->GetControllerAt(1));
    EXPECT_EQ(info->btn_back, info->GetChildAt(0));
    EXPECT_EQ(static_cast<Toolkit::Object*>(info->com_phone), info->GetChildAt(4));
    // Each of the three nested components is read through its own index, which shows that binding
    // goes on below the first level.
    EXPECT_EQ(info->com_coins->text_coin, info->com_coins->GetChildAt(2));
    EXPECT_EQ(info->com_gpCard->img_icon, info->com_gpCard->GetChildAt(1));
    EXPECT_EQ(info->com_phone->endPos, info->com_phone->GetChildAt(3));
    using Info = UI::MM101_basicInfo::com_propertyInfo;
    // Both spellings exist as constants and must keep the same value, since code may select a page
    // by either.
    EXPECT_EQ(Info::UiStatus_pause, Info::Uistatus_pause);
    EXPECT_EQ(info->m_UiStatus_back, 1);
    EXPECT_EQ(info->m_Ipone_, 0);
    // The bar's status controller has the three modes the screens select.
    EXPECT_EQ(info->cont_uiStatus->PageCount(), 3);
}

// Every class the start-up registers is refused by its own CreateInstance
// once the registrations are gone: the error names the package and the
// component, whichever package it comes from.
TEST_F(PackageBindingsTest, EveryCreateInstanceWithoutItsBinderIsACastError) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    // A copy is needed, not a reference: Clear empties the factory's own list, and the loop below
    // would then have nothing left to walk through.
    const std::vector<ObjectFactory::Extension> bindings = ObjectFactory::Extensions();
    ASSERT_FALSE(bindings.empty());
    ObjectFactory::Clear();
    for (const ObjectFactory::Extension& binding : bindings) {
        SCOPED_TRACE(binding.url);
        const PackageItem* item = Package::GetItemByURL(binding.url);
        ASSERT_NE(item, nullptr);
        try {
            // The copied creator can still be called after Clear, but it builds the item through
            // the factory, which no longer knows the class, and so it must throw.
            binding.createInstance();
            // ADD_FAILURE notes the problem and lets the loop go on, so one run reports every
            // class that fails to throw.
            ADD_FAILURE() << "no cast error";
        } catch (const Toolkit::CastError& error) {
            // The text stops before the kind, because the word that follows differs between
            // components, buttons and other kinds.
            EXPECT_THAT(error.what(), HasSubstr("/" + item->name + " was built as a plain"));
            EXPECT_THAT(error.what(), HasSubstr("binding has not run"));
        }
    }
}

// The shell's seventeen package binders run at start-up; the three packages of
// constants only have none, and the word-art package's registers nothing.
TEST_F(PackageBindingsTest, TheShellPackagesBindersRunAtStartUp) {
    std::vector<std::string_view> names;
    for (const auto& binder : ProjectApp::UIMgrRegister::PackageBinders()) {
        names.push_back(binder.packageName);
    }
    // The check asks for these names to be present and says nothing of others, so adding a package
    // does not break it.
    for (std::string_view package :
         {"A000_common", "A001_commonModule", "C505_tips", "CS603_gameWindows", "CS608_loading",
          "CS612_amazon_sns", "MM101_basicInfo", "MM201_consumeCoinAni", "MM203_congratulation",
          "MM303_rateUs", "MM304_commonWindow", "MM307_FlightReward", "MM307_contactUs",
          "MM503_profile", "MM507_commonMask", "MM508_main", "font_wordart"}) {
        EXPECT_THAT(names, ::testing::Contains(package));
    }
    for (std::string_view package : {"CS602_rateUs", "CS605_congratulation", "CS609_basicInfo"}) {
        EXPECT_THAT(names, ::testing::Not(::testing::Contains(package)));
    }
    // Called directly on an otherwise empty factory, so any entry found afterwards would have to
    // come from this binder.
    UI::font_wordart::font_wordartBinder::BindAll();
    EXPECT_TRUE(ObjectFactory::Extensions().empty());
}

// Each binder registers exactly its package's component classes: a class
// missing from a binder would build as the plain kind.
TEST_F(PackageBindingsTest, EachNewBinderRegistersItsWholePackage) {
    struct Case {
        std::string_view package;
        std::size_t classes;
    };
    // These are exact counts of registered classes. A class added to or taken out of one of these
    // binders needs its number changed here.
    const Case cases[] = {{"CS610_paypalTrial", 4},
                          {"CS612_amazon_sns", 8},
                          {"MM303_rateUs", 6},
                          {"MM307_contactUs", 1},
                          {"MM503_profile", 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package));
        // Leftovers from the round before would be added to the count: 4 and 8 classes would give
        // 12 in the second round.
        ObjectFactory::Clear();
        for (const auto& binder : ProjectApp::UIMgrRegister::PackageBinders()) {
            if (binder.packageName == c.package) {
                binder.bindAll();
            }
        }
        // If no binder has the package's name, nothing is registered and the size is 0, so a
        // misspelt name fails here as well.
        ASSERT_EQ(ObjectFactory::Extensions().size(), c.classes);
        const Toolkit::Package* package = Package::GetByName(c.package);
        ASSERT_NE(package, nullptr);
        for (const ObjectFactory::Extension& binding : ObjectFactory::Extensions()) {
            // Registered URLs begin with the package id and not its name, so a class registered
            // from another package shows up by its prefix.
            EXPECT_THAT(binding.url, ::testing::StartsWith("ui://" + package->Id()));
        }
    }
}

// The controllers the page constants name, and those the screens select by
// index, exist in the packages with as many pages as the constants count.
TEST_F(PackageBindingsTest, PageConstantsNameControllersThePackagesHave) {
    struct Case {
        std::string_view package;
        std::string_view component;
        std::string_view controller;
        int pages;
    };
    // Each row gives package, component, controller name and page count. The components need not
    // have a bound class, so packages that hold constants only can be listed too.
    const Case cases[] = {
        {"A001_commonModule", "btn_large", "cont_icon", 2},
        {"A001_commonModule", "btn_mid2", "cont_style", 2},
        {"CS602_rateUs", "btn_star", "StarStatus", 2},
        {"CS603_gameWindows", "com_btnStatus", "Status", 2},
        {"CS603_gameWindows", "com_buttomStatus", "ShowStatus", 2},
        {"CS609_basicInfo", "com_propertyInfo", "UiStatus", 2},
        {"CS609_basicInfo", "com_propertyInfo", "RedeemTitle", 2},
        {"MM101_basicInfo", "com_propertyInfo", "cont_uiStatus", 3},
        {"MM101_basicInfo", "com_propertyInfo", "ipone", 2},
        {"MM203_congratulation", "btn_first", "cont_icon", 2},
        {"MM203_congratulation", "btn_second", "cont_style", 2},
        {"MM303_rateUs", "btn_star", "cont_starStatus", 2},
        {"MM303_rateUs", "btn_advice", "button", 2},
        {"MM304_commonWindow", "com_commonWindow", "cont_layout", 2},
        {"MM503_profile", "btn_onOff", "cont_status", 2},
        {"MM503_profile", "com_balanceItem", "cont_showStatus", 5},
        {"MM508_main", "btn_shop", "isOver3Day", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + "/" + std::string(c.component) + " " +
                     std::string(c.controller));
        // No binder has run in this test, so the objects are built as plain kinds, and the
        // controllers are looked up by name in what the package itself defines.
        std::unique_ptr<Toolkit::Object> made = Package::CreateObject(c.package, c.component);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->AsComponent(), nullptr);
        const Toolkit::Controller* controller = made->AsComponent()->GetController(c.controller);
        ASSERT_NE(controller, nullptr);
        // The count must match exactly: a page added to the package without a new constant fails
        // just like a page taken away.
        EXPECT_EQ(controller->PageCount(), c.pages);
    }
}

// Every component whose class carries the button pages has the four-page
// state controller they name (the title bar's activity entry is bound as a
// plain component, so it is one in the package, with a button's pages).
TEST_F(PackageBindingsTest, ButtonPagesNameTheStateControllerOfEachButton) {
    // One entry per package with the components whose classes carry the button pages. A class that
    // gains these constants has to be added here by hand to be covered.
    const std::pair<std::string_view, std::vector<std::string_view>> packages[] = {
        {"A000_common",
         {"btn_mask", "btn_coin", "btn_cancel", "btn_chest", "btn_collect", "btn_confirm",
          "btn_confirmNoVideo", "btn_doubleCoints", "btn_exchange", "btn_exit", "btn_face",
          "btn_free", "btn_google", "btn_ok", "btn_play", "btn_playAgain", "btn_share", "btn_spin",
          "btn_tryAgain"}},
        {"A001_commonModule", {"btn_large", "btn_mid", "btn_mid2"}},
        {"CS603_gameWindows", {"btn_help"}},
        {"CS605_congratulation", {"btn_get"}},
        {"CS609_basicInfo", {"btn_lv"}},
        {"MM101_basicInfo", {"btn_activity", "btn_back", "btn_coin", "btn_pause"}},
        {"MM203_congratulation", {"btn_second", "btn_first", "btn_close"}},
        {"MM303_rateUs", {"btn_submit"}},
        {"MM307_contactUs", {"btn_email", "btn_line", "btn_whatsApp"}},
        {"MM503_profile", {"btn_login", "btn_logout"}},
        {"MM507_commonMask", {"btn_mask"}},
        {"MM508_main", {"btn_spin", "btn_shop", "btn_activity", "btn_invite"}},
    };
    for (const auto& [package, components] : packages) {
        for (std::string_view component : components) {
            SCOPED_TRACE(std::string(package) + "/" + std::string(component));
            std::unique_ptr<Toolkit::Object> made = Package::CreateObject(package, component);
            ASSERT_NE(made, nullptr);
            ASSERT_NE(made->AsComponent(), nullptr);
            // The state controller is looked up by the name the toolkit's Button uses, so a
            // component that has four pages under another controller name does not pass.
            const Toolkit::Controller* state =
                made->AsComponent()->GetController(Toolkit::Button::kStateController);
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(state->PageCount(), 4);
        }
    }
}

// The profile's lists come with their entries: the account list starts with
// the invite-code entry as its class, and every index the profile handles
// holds an entry of the package's classes.
TEST_F(PackageBindingsTest, ProfileListsHoldTheEntriesTheProfileHandles) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::MM503_profile::com_profile> profile =
        UI::MM503_profile::com_profile::CreateInstance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->btn_login, profile->GetChildAt(1));
    EXPECT_EQ(profile->btn_logout, profile->GetChildAt(2));
    // Each number is how many entries, counted from index 0, the profile deals with.
    const std::pair<Toolkit::List*, int> lists[] = {
        {profile->list_user, 5}, {profile->list_news, 3}, {profile->list_support, 3}};
    for (const auto& [list, handled] : lists) {
        ASSERT_NE(list, nullptr);
        SCOPED_TRACE(list->name);
        // More items than handled are accepted; fewer stop the test before GetChildAt is asked for
        // an entry that does not exist.
        ASSERT_GE(list->NumItems(), handled);
        for (int i = 0; i < handled; ++i) {
            const Toolkit::Object* entry = list->GetChildAt(i);
            ASSERT_NE(entry, nullptr) << "entry " << i;
            // Built as the bound class of the package's item it names.
            const ObjectFactory::Extension* bound =
                ObjectFactory::Resolve("ui://MM503_profile/" + entry->name);
            ASSERT_NE(bound, nullptr) << "entry " << i << " " << entry->name;
            // Compares the exact class, so an entry built as a plain button fails even if its name
            // resolves to a binding.
            EXPECT_EQ(std::type_index(typeid(*entry)), bound->type) << "entry " << i;
        }
    }
    // The first entry has to be the invite-code class itself: the cast gives null for any other,
    // and the assertion then stops before the fields are read.
    auto* invite =
        dynamic_cast<UI::MM503_profile::btn_inviteCode*>(profile->list_user->GetChildAt(0));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->text_content, invite->GetChildAt(1));
    EXPECT_EQ(invite->text_title, invite->GetChildAt(0));
}

// Bound children need not be contiguous, and each field holds the child at its
// own index.
TEST_F(PackageBindingsTest, SparseChildIndicesBindTheirOwnChildren) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::CS612_amazon_sns::com_verify_code> code =
        UI::CS612_amazon_sns::com_verify_code::CreateInstance();
    ASSERT_NE(code, nullptr);
    // The inputs sit at every second child, so input n is at 2n + 1: input1 at 3 and input6 at 13.
    // A binding that simply counted upwards from 3 would already put child 4 into input2.
    const std::pair<Toolkit::TextInput*, int> inputs[] = {{code->input1, 3},  {code->input2, 5},
                                                          {code->input3, 7},  {code->input4, 9},
                                                          {code->input5, 11}, {code->input6, 13}};
    for (const auto& [input, index] : inputs) {
        EXPECT_EQ(static_cast<Toolkit::Object*>(input), code->GetChildAt(index)) << index;
    }
    EXPECT_EQ(code->btn_continue, code->GetChildAt(14));
    EXPECT_EQ(static_cast<Toolkit::Object*>(code->tv_desc), code->GetChildAt(1));

    std::unique_ptr<UI::CS612_amazon_sns::com_verify_code_2> single =
        UI::CS612_amazon_sns::com_verify_code_2::CreateInstance();
    ASSERT_NE(single, nullptr);
    ASSERT_NE(single->terms, nullptr);
    EXPECT_EQ(static_cast<Toolkit::Object*>(single->terms), single->GetChildAt(6));
    // The outer terms is the nested component at child 6, and the inner one is that component's
    // own child 0. The two share a name but are different objects.
    EXPECT_EQ(single->terms->terms, single->terms->GetChildAt(0));
    EXPECT_EQ(static_cast<Toolkit::Object*>(single->privacy->privacy),
              single->privacy->GetChildAt(0));

    std::unique_ptr<UI::MM503_profile::com_setting> setting =
        UI::MM503_profile::com_setting::CreateInstance();
    ASSERT_NE(setting, nullptr);
    // The three switches stand three places apart, at 5, 8 and 11, and each has its own controller
    // at 0.
    const std::pair<UI::MM503_profile::btn_onOff*, int> switches[] = {
        {setting->btn_offSfx, 5}, {setting->btn_offBgm, 8}, {setting->btn_offDrr, 11}};
    for (const auto& [toggle, index] : switches) {
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(static_cast<Toolkit::Object*>(toggle), setting->GetChildAt(index));
        EXPECT_EQ(toggle->cont_status, toggle->GetControllerAt(0));
    }
    // Sfx and Bgm must not share a controller, or turning one switch would turn the other.
    EXPECT_NE(setting->btn_offSfx->cont_status, setting->btn_offBgm->cont_status);
    EXPECT_EQ(setting->btn_offBgm->m_Status_down, 1);
}

// The star of the rating windows binds controller 0 beside children 0 and 1,
// names its pages twice, and the feedback window's lists build their items
// as the package's classes.
TEST_F(PackageBindingsTest, RatingStarsBindTheirControllerAndChildrenApart) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::MM303_rateUs::com_feedBack> feedback =
        UI::MM303_rateUs::com_feedBack::CreateInstance();
    ASSERT_NE(feedback, nullptr);
    ASSERT_NE(feedback->list_star, nullptr);
    // The item is made by the list itself, so this checks that the list's item resolves to the
    // bound class. A plain button would make the cast null.
    auto* star = dynamic_cast<UI::MM303_rateUs::btn_star*>(feedback->list_star->AddItemFromPool());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->cont_starStatus, star->GetControllerAt(0));
    EXPECT_EQ(star->text_desc, star->GetChildAt(0));
    EXPECT_EQ(static_cast<Toolkit::Object*>(star->icon_star), star->GetChildAt(1));
    using Star = UI::MM303_rateUs::btn_star;
    // Two spellings of one page constant; both have to stay equal, and the instance member below
    // has the same page at 1.
    EXPECT_EQ(Star::StarStatus_down, Star::Starstatus_down);
    EXPECT_EQ(star->m_StarStatus_down, 1);
    EXPECT_NE(dynamic_cast<UI::MM303_rateUs::btn_advice*>(feedback->list_advice->AddItemFromPool()),
              nullptr);
}

// In the congratulation window the child text_content is of the package's
// class com_coin (a loader and a text), not a text field.
TEST_F(PackageBindingsTest, CongratulationContentIsTheCoinClass) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::unique_ptr<UI::MM203_congratulation::com_congratulation> window =
        UI::MM203_congratulation::com_congratulation::CreateInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->text_content, nullptr);
    // The field is compared with the child at 1 and then followed inwards, where the numbering
    // starts again at 0 with the loader and goes on to the text at 1.
    EXPECT_EQ(static_cast<Toolkit::Object*>(window->text_content), window->GetChildAt(1));
    EXPECT_EQ(window->text_content->gld_icon, window->text_content->GetChildAt(0));
    EXPECT_EQ(window->text_content->text_coin, window->text_content->GetChildAt(1));
    // Controller 2 of the button, so two others come before it; binding by position must not stop
    // at the first.
    EXPECT_EQ(window->btn_first->cont_style, window->btn_first->GetControllerAt(2));
    EXPECT_EQ(window->t2, window->GetTransitionAt(2));
}

// One component name in two packages: two unrelated items, each built as its
// own package's class or, where that package has constants only, plainly.
TEST_F(PackageBindingsTest, TheSameNameInTwoPackagesGivesUnrelatedItems) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    struct Case {
        std::string_view bound;
        std::string_view other;
        bool otherBound;
    };
    // The last column tells whether the second item has a class of its own. With false, Resolve
    // must find nothing and the item is built as a plain kind.
    const Case cases[] = {
        {"ui://A000_common/btn_mask", "ui://MM507_commonMask/btn_mask", true},
        {"ui://A000_common/com_coin", "ui://MM203_congratulation/com_coin", true},
        {"ui://MM508_main/com_activity", "ui://MM101_basicInfo/com_activity", true},
        {"ui://MM508_main/btn_activity", "ui://MM101_basicInfo/btn_activity", false},
        {"ui://MM503_profile/btn_email", "ui://MM307_contactUs/btn_email", false},
        {"ui://MM508_main/btn_spin", "ui://A000_common/btn_spin", false},
        {"ui://MM303_rateUs/btn_star", "ui://CS602_rateUs/btn_star", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bound));
        const ObjectFactory::Extension* bound = ObjectFactory::Resolve(c.bound);
        ASSERT_NE(bound, nullptr);
        // The item has to exist even where no class is bound, so that a null from Resolve below
        // means no binding and not a wrong URL.
        ASSERT_NE(Package::GetItemByURL(c.other), nullptr);
        EXPECT_NE(Package::GetItemByURL(c.bound), Package::GetItemByURL(c.other));
        const ObjectFactory::Extension* other = ObjectFactory::Resolve(c.other);
        // Both directions are tested: a binding that appears where false is given fails as much as
        // one that is lacking where true is given.
        EXPECT_EQ(other != nullptr, c.otherBound);
        if (other != nullptr) {
            EXPECT_NE(other->type, bound->type);
        }
        // Creation must succeed with or without a binding. For CS602_rateUs/btn_star there is no
        // bound class, yet an object is returned.
        std::unique_ptr<Toolkit::Object> made = Package::CreateObjectFromURL(c.other);
        ASSERT_NE(made, nullptr);
        // The object made from the second URL must not have the first one's class, which would
        // happen if classes were matched by component name alone.
        EXPECT_NE(std::type_index(typeid(*made)), bound->type);
    }
}

// A package that disagrees with a binding fails the construction with a cast
// error naming the package, the component and the index: a child missing at
// its index, a bound child of another kind, a missing controller.
TEST_F(PackageBindingsTest, APackageThatDisagreesFailsNamingPackageComponentAndIndex) {
    struct Case {
        std::string_view what;
        std::string_view items;
        std::string_view component;
        std::vector<std::string> expected;
    };
    // Each row holds a label, the JSON of one item, the component to build and the parts the error
    // text must contain. In the first row the children end at 4, so the lists at 0 to 4 bind and
    // list_news, bound at 8, is the first one missing. In the second the button has no
    // controllers, so index 0 fails.
    const Case cases[] = {
        {"missing list",
         R"({"id": "ljvb0", "name": "com_profile", "kind": "component", "size": [10, 10],
             "children": [{"index": 0, "kind": "graph", "name": "bg"},
                          {"index": 1, "kind": "button", "name": "btn_login", "url": "ui://k50otf78pl"},
                          {"index": 2, "kind": "button", "name": "btn_logout", "url": "ui://k50otf78pl"},
                          {"index": 3, "kind": "graph", "name": "n3"},
                          {"index": 4, "kind": "list", "name": "list_user"}]})",
         "com_profile",
         {"MM503_profile/com_profile (ui://k50otf78ljvb0)", "child 8 (list_news) is missing"}},
        {"switch without its controller",
         R"({"id": "izw21w", "name": "btn_onOff", "kind": "button", "size": [10, 10]})",
         "btn_onOff",
         {"MM503_profile/btn_onOff", "controller 0 (cont_status) is missing"}},
        {"text where a list is bound",
         R"({"id": "qx9331", "name": "com_balance", "kind": "component", "size": [10, 10],
             "children": [{"index": 0, "kind": "graph", "name": "bg"},
                          {"index": 1, "kind": "graph", "name": "n1"},
                          {"index": 2, "kind": "text", "name": "list_balanceList"}]})",
         "com_balance",
         {"MM503_profile/com_balance", "child 2 (list_balanceList) is a text, bound as a list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        // The first round removes the package read from disk and later rounds the one from the row
        // before. It has to go because the replacement uses the same name and id.
        Package::RemovePackage("MM503_profile");
        const std::string text =
            R"({"name": "MM503_profile", "id": "k50otf78", "items": [
                {"id": "pl", "name": "btn_plain", "kind": "button", "size": [10, 10]}, )" +
            std::string(c.items) + "]}";
        ASSERT_NE(Package::AddPackageFromText(text, "UI/MM503_profile"), nullptr)
            << Package::LastError();
        // Runs again in every round without a Clear in between, so registering the same classes
        // repeatedly has to be accepted.
        ProjectApp::UIMgrRegister::AutoRegisterBinder();
        try {
            // Built by package and component name and not through a class's CreateInstance, so the
            // mismatch has to be noticed while the bound members are being filled in.
            Package::CreateObject("MM503_profile", c.component);
            ADD_FAILURE() << "no cast error";
        } catch (const Toolkit::CastError& error) {
            // The parts are looked for one by one, so the wording between them can change as long
            // as component, index and kinds are still named.
            for (const std::string& part : c.expected) {
                EXPECT_THAT(error.what(), HasSubstr(part));
            }
        }
    }
}

}  // namespace
