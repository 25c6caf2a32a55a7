#include "presentation/screens/UIMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"

namespace {

using QuorelCore::UIMgr;

class UIMgrTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(UIMgrTest, CommonPackagesKeepTheirFirstPlaceWithoutDuplicates) {
    UIMgr* uiMgr = UIMgr::Instance();
    uiMgr->RegisterCommonPackages({"A000_common", "A001_commonModule"});
    uiMgr->RegisterCommonPackage("A000_common");
    uiMgr->RegisterCommonPackages({"C505_tips", "A001_commonModule"});
    EXPECT_EQ(uiMgr->commonPackagePaths,
              (std::vector<std::string>{"UI/A000_common", "UI/A001_commonModule", "UI/C505_tips"}));
}

TEST_F(UIMgrTest, TheFirstFontNameBecomesTheDefault) {
    UIMgr::Instance()->RegisterFont("ARIALBD", {"framd", "Impact"});
    EXPECT_EQ(UIMgr::Instance()->uiDefaultFontName, "ARIALBD");
}

}  // namespace
