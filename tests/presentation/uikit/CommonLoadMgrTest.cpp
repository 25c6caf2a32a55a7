/*
 * Checks how item names and country codes become toolkit addresses, against the two real common
 * packages. Each test loads both packages and compares the loader's answer with an address built
 * directly from the package data.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Resources.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "support/EngineFixture.h"
#include "toolkit/Package.h"

namespace {

using QuorelCore::CommonLoadMgr;
using Toolkit::Package;

// The two common packages as the screen manager keeps them loaded.
class CommonLoadMgrTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        ASSERT_NE(Package::AddPackage("UI/A000_common"), nullptr) << Package::LastError();
        ASSERT_NE(Package::AddPackage("UI/A001_commonModule"), nullptr) << Package::LastError();
    }
    // Loaded packages are shared by the whole process, so they are removed before the next test
    // adds them again.
    void TearDown() override { Package::RemoveAllPackages(); }

    static std::string UrlIn(const char* package, const char* item) {
        const Package* found = Package::GetByName(package);
        return "ui://" + found->Id() + found->GetItemByName(item)->id;
    }
};

TEST_F(CommonLoadMgrTest, ItemsAreLookedUpInTheCommonModuleFirst) {
    EXPECT_EQ(CommonLoadMgr::LoadGameUiKitUrl("icon_defaultHead"),
              UrlIn("A000_common", "icon_defaultHead"));
    // An item only the common module package has is found there.
    const Package* module = Package::GetByName("A001_commonModule");
    ASSERT_FALSE(module->Items().empty());
    // The name is taken from the package itself, so the test does not depend on one particular
    // item staying in it.
    const std::string moduleItem = module->Items().front().name;
    EXPECT_EQ(CommonLoadMgr::LoadGameUiKitUrl(moduleItem),
              UrlIn("A001_commonModule", moduleItem.c_str()));
    EXPECT_EQ(CommonLoadMgr::LoadGameUiKitUrl("no_such_item"), "");
}

// The code is put in lower case behind "nation_", so "ID" and "id" both give "nation_id". "XX" has
// no item of its own and falls back to "nation_default".
TEST_F(CommonLoadMgrTest, FlagsAreFoundByLowerCaseCodeWithTheDefaultBehind) {
    EXPECT_EQ(CommonLoadMgr::GetFlag("ID"), UrlIn("A000_common", "nation_id"));
    EXPECT_EQ(CommonLoadMgr::GetFlag("id"), UrlIn("A000_common", "nation_id"));
    EXPECT_EQ(CommonLoadMgr::GetFlag("XX"), UrlIn("A000_common", "nation_default"));
    EXPECT_EQ(CommonLoadMgr::GetFlag(""), UrlIn("A000_common", "nation_default"));
}

}  // namespace
