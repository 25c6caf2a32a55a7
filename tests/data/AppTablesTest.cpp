/*
 * Checks two application tables: the constants filled from the AppCommon rows, and the module
 * switches and caps behind CanUse. The AppCommon tests add their own row to two that the table
 * will not load without, then read the static constants. The ModuleControl tests ask with a
 * module's key, the uses so far and a flag that picks one of two caps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TableRows.h"
#include "data/tables/app/AppCommonVOModel.h"
#include "data/tables/app/ModuleControlVOModel.h"

using BrixelTest::LoadError;
using BrixelTest::LoadRows;
using namespace ProjectApp::Data;

namespace {

// The rows the AppCommon table must hold, followed by the test's own.
std::string AppCommonRows(const std::string& more) {
    // The text in `more` must be empty or start with a comma, as it goes straight behind the
    // second row; the closing bracket is added here.
    return R"([{"id":1,"staticKey":"GoldBlockReward","staticValue":1},
               {"id":2,"staticKey":"PropConsumeCredit","staticValue":1000})" +
           more + "]";
}

TEST(AppCommonTest, AMissingConstantKeepsItsDefault) {
    LoadRows(*AppCommonVOModel::Instance(),
             AppCommonRows(R"(,{"id":3,"staticKey":"GoldBlockPercent","staticValue":0.25})"));
    EXPECT_FLOAT_EQ(AppCommonVOStatic::GoldBlockPercent, 0.25f);
    EXPECT_EQ(AppCommonVOStatic::GoldBlockLimit, 10000);
    EXPECT_EQ(AppCommonVOModel::Instance()->GetVO(2)->staticKey, "PropConsumeCredit");
}

TEST(AppCommonTest, AnArrayConstantTakesTheRowsLength) {
    LoadRows(*AppCommonVOModel::Instance(),
             AppCommonRows(R"(,{"id":3,"staticKey":"UserOrPPK","staticValue":[0,2]})"));
    EXPECT_EQ(AppCommonVOStatic::UserOrPPK, (std::vector<int32_t>{0, 2}));
}

TEST(AppCommonTest, ADecimalForAWholeNumberBecomesZero) {
    LoadRows(*AppCommonVOModel::Instance(),
             AppCommonRows(R"(,{"id":3,"staticKey":"combo5","staticValue":9.5})"));
    // A value of 9.5 is neither rounded nor cut to 9, and it does not fail the load either. The
    // constant combo10 has no row and keeps its 13.
    EXPECT_EQ(AppCommonVOStatic::combo5, 0);
    EXPECT_EQ(AppCommonVOStatic::combo10, 13);
}

// The first document lacks one of the two required rows and the second lacks both. The third has
// them but gives a range that falls from 0.05 to 0.01; the constant must not take it.
TEST(AppCommonTest, TheJustifyingRowsAndTheFlyingCashRangeAreRequired) {
    auto* table = AppCommonVOModel::Instance();
    EXPECT_NE(LoadError(*table, R"([{"id":1,"staticKey":"GoldBlockReward","staticValue":1}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"id":2,"staticKey":"combo5","staticValue":1}])"), "");
    EXPECT_NE(
        LoadError(*table,
                  AppCommonRows(
                      R"(,{"id":3,"staticKey":"EachFlyPayPleReward","staticValue":[0.05,0.01]})")),
        "");
    EXPECT_EQ(AppCommonVOStatic::EachFlyPayPleReward, (std::vector<float>{0.01f, 0.05f}));
}

// The flag true reads newUseCount and false reads useCount. A cap of 10 allows a use after 9 and
// refuses one after 10. A closed module is refused even with no cap and no uses, while a module
// without a row is allowed.
TEST(ModuleControlTest, CapsCountPerDayAndMinusOneNeverCaps) {
    auto* table = ModuleControlVOModel::Instance();
    LoadRows(*table, R"([
        {"id":1,"key":"reward","isClose":false,"newUseCount":-1,"useCount":-1},
        {"id":2,"key":"eggs","isClose":false,"newUseCount":10,"useCount":5},
        {"id":3,"key":"ppCardFish","isClose":true,"newUseCount":-1,"useCount":-1}])");
    EXPECT_TRUE(table->CanUse("reward", 1000000, false));
    EXPECT_TRUE(table->CanUse("eggs", 9, true));
    EXPECT_FALSE(table->CanUse("eggs", 10, true));
    EXPECT_FALSE(table->CanUse("eggs", 5, false));
    EXPECT_FALSE(table->CanUse("ppCardFish", 0, false));
    EXPECT_TRUE(table->CanUse("doubleCoin", 99, false));
}

// A row must name its module, a cap may not go below -1, and isClose must be a real boolean, not
// the number 1.
TEST(ModuleControlTest, RowsNeedTheirModuleAndSensibleCaps) {
    auto* table = ModuleControlVOModel::Instance();
    EXPECT_NE(LoadError(*table, R"([{"id":1,"useCount":3}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"id":1,"key":"eggs","useCount":-2}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"id":1,"key":"eggs","isClose":1}])"), "");
}

}  // namespace
