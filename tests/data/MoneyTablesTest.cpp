/*
 * Checks the reward and payment tables: constant rows that overwrite built-in values, cash bands
 * picked by balance, country lookup, the exchange rate, product lists, and rows that must be
 * refused. LoadRows is used for rows that should load, while LoadError returns the refusal text,
 * which is empty when the rows are accepted. The constants are static and shared by the whole
 * program, yet each test that reads a built-in value counts on finding it: propLimit is expected
 * to be {50,50,50,50} in a test placed after one that loads {3,3,3,3}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TableRows.h"
#include "data/tables/money/CardLocalVOModel.h"
#include "data/tables/money/GpCardConstVOModel.h"
#include "data/tables/money/IAPVOModel.h"
#include "data/tables/money/MMGpCard1VOModel.h"
#include "data/tables/money/MMGpCard2VOModel.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMGpcardTables.h"
#include "data/tables/money/MMPaypalConstVOModel.h"
#include "data/tables/money/MMPaypalVOModel.h"
#include "data/tables/money/OtherRewardConstVOModel.h"
#include "data/tables/money/PpCardConstVOModel.h"
#include "data/tables/money/PpCardVOModel.h"

using BrixelTest::LoadError;
using BrixelTest::LoadRows;
using namespace ProjectApp::Data;

namespace {

// Nothing is loaded here. These are the values that code sees when it reads a constant before its
// table arrives, so a changed default has to be changed here too.
TEST(MoneyConstantsTest, BuiltInValuesStandBeforeTheTablesLoad) {
    EXPECT_EQ(MMGpCardConstVOStatic::ppkConfigValue, 9999);
    EXPECT_FLOAT_EQ(MMGpCardConstVOStatic::maxReward, 9999.0f);
    EXPECT_EQ(MMGpCardConstVOStatic::dayLimitRewardCount, 999);
    EXPECT_EQ(GpCardConstVOStatic::propLimit, (std::vector<int32_t>{50, 50, 50, 50}));
    EXPECT_EQ(GpCardConstVOStatic::revivalLimit, 5);
    EXPECT_EQ(MMPaypalConstVOStatic::ActiveTime, 2);
    EXPECT_EQ(OtherRewardConstVOStatic::bigRewardRange, (std::vector<int32_t>{0, 50000}));
    EXPECT_EQ(PpCardConstVOStatic::propUseCountRate.size(), 19u);
    EXPECT_FLOAT_EQ(PpCardConstVOStatic::propUseCountRate.at("US"), 0.5f);
}

TEST(GpCardConstTest, APropLimitRowReplacesTheWholeArray) {
    LoadRows(*GpCardConstVOModel::Instance(), R"([
        {"id":1,"staticKey":"propLimit","staticValue":[3,3,3,3]},
        {"id":2,"staticKey":"noSuchConstant","staticValue":7}])");
    // The unknown key noSuchConstant is skipped without failing the load, and constants that no
    // row names keep their values.
    EXPECT_EQ(GpCardConstVOStatic::propLimit, (std::vector<int32_t>{3, 3, 3, 3}));
    EXPECT_EQ(GpCardConstVOStatic::revivalLimit, 5);
    EXPECT_EQ(GpCardConstVOStatic::GpCardTableName, "gpCard1");
}

TEST(GpCardConstTest, APropLimitOfTheWrongLengthIsRefusedAndChangesNothing) {
    const std::string error = LoadError(*GpCardConstVOModel::Instance(), R"([
        {"id":1,"staticKey":"revivalLimit","staticValue":2},
        {"id":2,"staticKey":"propLimit","staticValue":"[3,3]"}])");
    // The error starts with the zero-based row and the column, so [1] is the propLimit row.
    EXPECT_EQ(error.rfind("[1].staticValue", 0), 0u) << error;
    // The revivalLimit row is valid and comes first, but its 2 is not applied: one bad row keeps
    // the whole table from changing any constant.
    EXPECT_EQ(GpCardConstVOStatic::revivalLimit, 5);
    EXPECT_EQ(GpCardConstVOStatic::propLimit, (std::vector<int32_t>{50, 50, 50, 50}));
}

TEST(PpCardConstTest, AMalformedMapFailsBeforeAnyConstantChanges) {
    // The map arrives as a string holding JSON that breaks off after "US". The valid first row
    // must not take effect either, so the state stays 4 and does not become 9.
    EXPECT_NE(LoadError(*PpCardConstVOModel::Instance(), R"([
        {"staticKey":"paypalStateByProcessing","staticValue":9},
        {"staticKey":"propUseCountRate","staticValue":"{\"US\":"}])"),
              "");
    EXPECT_EQ(PpCardConstVOStatic::paypalStateByProcessing, 4);
    LoadRows(*PpCardConstVOModel::Instance(),
             R"([{"staticKey":"propUseCountRate","staticValue":{"ID":1.5}}])");
    // A map given as a plain object is accepted as well. It replaces the 19 built-in entries
    // instead of merging with them, and 1.5 is exact in a float, so comparing with == works.
    EXPECT_EQ(PpCardConstVOStatic::propUseCountRate, (std::map<std::string, float>{{"ID", 1.5f}}));
}

// Rows of a cash band table with the given upper bounds.
std::string Bands(std::initializer_list<int> levels) {
    std::string rows = "[";
    for (int level : levels) {
        // The text is just "[" before the first row, so only later rows get a comma in front.
        // Bands({10, 30}) gives two rows, and an empty list gives "[]".
        rows += (rows.size() > 1 ? "," : "") + std::string("{\"level\":") + std::to_string(level) +
                ",\"rewardRange\":[0.01,0.1],\"probability\":50}";
    }
    return rows + "]";
}

TEST(MMGpcardTest, ABalanceEqualToTheSwitchValueDrawsFromTheSecondTable) {
    LoadRows(*MMGpCardConstVOModel::Instance(), R"([
        {"key":"rewardRange","staticKey":"rewardRange","staticValue":[0,5]},
        {"key":"ppkConfigValue","staticKey":"ppkConfigValue","staticValue":100}])");
    // Each table starts with a different level, 200, 10 and 50, so the level of the first row
    // tells which table was chosen.
    LoadRows(*MMGpCard1VOModel::Instance(), Bands({200, 300}));
    LoadRows(*MMGpCard2VOModel::Instance(), Bands({10, 100}));
    LoadRows(*MMPaypalVOModel::Instance(), Bands({50}));
    // The switch value is 100. A balance of exactly 100 still uses the second table, and only
    // 100.5 moves on to the first.
    EXPECT_EQ(MMGpcardTables::RowsInForce(0, 0, 100.0f).front()->level, 10.0f);
    EXPECT_EQ(MMGpcardTables::RowsInForce(0, 0, 100.5f).front()->level, 200.0f);
    // The timed cash mode runs for ActiveTime (2) days.
    EXPECT_EQ(MMGpcardTables::RowsInForce(1, 2 * 86400 - 1, 100.5f).front()->level, 50.0f);
    // The end of the period is exclusive: 172799 is still inside, and at 172800 the choice by
    // balance returns, where 100.5 leads to the first table.
    EXPECT_EQ(MMGpcardTables::RowsInForce(1, 2 * 86400, 100.5f).front()->level, 200.0f);
}

TEST(MMGpcardTest, ABandWhoseLevelEqualsTheBalanceServesIt) {
    LoadRows(*MMGpCard2VOModel::Instance(), Bands({10, 30, 60}));
    // Passing false selects the rows of MMGpCard2, loaded just above.
    const auto rows = MMGpcardTables::Rows(false);
    // A level is the inclusive upper bound of its band, and the first band that reaches the
    // balance is taken: 30 gives 30, 30.5 gives 60. Above the last level there is no band, so
    // callers must handle null.
    EXPECT_EQ(MMGpcardTables::GetBand(rows, 30.0f)->level, 30.0f);
    EXPECT_EQ(MMGpcardTables::GetBand(rows, 30.5f)->level, 60.0f);
    EXPECT_EQ(MMGpcardTables::GetBand(rows, 60.5f), nullptr);
    // The lookup depends on rising levels, so a table that goes from 30 down to 10 is refused on
    // load.
    EXPECT_NE(LoadError(*MMGpCard2VOModel::Instance(), Bands({30, 10})), "");
}

TEST(JustificationRowsTest, TablesWithoutTheirJustifyingRowsAreRefused) {
    EXPECT_NE(LoadError(*MMGpCardConstVOModel::Instance(),
                        R"([{"staticKey":"rewardRange","staticValue":[0,5]}])"),
              "");
    const char* other = R"([
        {"key":"bigRewardRange","staticKey":"bigRewardRange","staticValue":[0,50000]},
        {"key":"spinRewardRange","staticKey":"spinRewardRange","staticValue":[0,10000]}])";
    // Two of the three range rows are present. Without specialChestRange the table is refused, and
    // the same rows with it added load below.
    EXPECT_NE(LoadError(*OtherRewardConstVOModel::Instance(), other), "");
    const char* full = R"([
        {"key":"bigRewardRange","staticKey":"bigRewardRange","staticValue":[0,50000]},
        {"key":"spinRewardRange","staticKey":"spinRewardRange","staticValue":[0,10000]},
        {"key":"specialChestRange","staticKey":"specialChestRange","staticValue":[0,8000]}])";
    LoadRows(*OtherRewardConstVOModel::Instance(), full);
    // The index is the zero-based place of the row, and spinRewardRange is the second of three.
    EXPECT_EQ(
        OtherRewardConstVOModel::Instance()->GetVO(std::string_view("spinRewardRange"))->index, 1);
    EXPECT_EQ(OtherRewardConstVOStatic::specialChestRange, (std::vector<int32_t>{0, 8000}));
}

TEST(PpCardTest, AllServesEveryCountryNotListedByName) {
    PpCardVO card;
    card.redeemCountries = {"US", "ALL", "GB"};
    EXPECT_EQ(card.GetCountryEntry("US"), 0);
    EXPECT_EQ(card.GetCountryEntry("GB"), 2);
    // The result is a position in the list. A country listed by name wins wherever it stands, so
    // GB gives 2 although ALL comes earlier at 1; ID is not listed and falls back to ALL. With no
    // ALL entry the result is -1, which must not be used as an index.
    EXPECT_EQ(card.GetCountryEntry("ID"), 1);
    card.redeemCountries = {"US"};
    EXPECT_EQ(card.GetCountryEntry("ID"), -1);
}

TEST(PpCardTest, TheCountryColumnsRunInParallel) {
    auto* table = PpCardVOModel::Instance();
    EXPECT_EQ(
        LoadError(
            *table,
            R"([{"redeemCountries":["US","ALL"],"redeemVers":["1","1"],"dailyRedeemLimit":[5,5]}])"),
        "");
    // Entry i of each column belongs to country i, so the lengths have to match. Here two
    // countries have one version, and in the next case one country has an empty limit list.
    EXPECT_NE(
        LoadError(
            *table,
            R"([{"redeemCountries":["US","ALL"],"redeemVers":["1"],"dailyRedeemLimit":[5,5]}])"),
        "");
    EXPECT_NE(LoadError(*table,
                        R"([{"redeemCountries":["US"],"redeemVers":["1"],"dailyRedeemLimit":[]}])"),
              "");
}

TEST(CardLocalTest, WithoutTheThirdRowTheRateIsTheBuiltInOne) {
    auto* table = CardLocalVOModel::Instance();
    LoadRows(*table, R"([{"Value":1},{"Value":56},{"Value":15000.5}])");
    EXPECT_FLOAT_EQ(table->GetRate(), 15000.5f);
    // Tables that are too short load without an error. GetRateVO then returns null, while GetRate
    // falls back to 14285. The -1 passes because it is not in the third row.
    for (const char* rows : {R"([{"Value":1},{"Value":56}])", R"([{"Value":-1}])", "[]"}) {
        EXPECT_EQ(LoadError(*table, rows), "") << rows;
        EXPECT_EQ(table->GetRateVO(), nullptr) << rows;
        EXPECT_FLOAT_EQ(table->GetRate(), 14285.0f) << rows;
    }
}

TEST(CardLocalTest, AThirdRowWithoutAPositiveRateIsRefused) {
    auto* table = CardLocalVOModel::Instance();
    for (const char* value : {"0", "-14285"}) {
        // Four rows with the tested value in third place, which the error names as [2].Value.
        const std::string rows =
            std::string(R"([{"Value":1},{"Value":56},{"Value":)") + value + "},{\"Value\":83}]";
        const std::string error = LoadError(*table, rows);
        EXPECT_NE(error.find("[2].Value"), std::string::npos) << error;
        EXPECT_EQ(table->GetCount(), 0) << "a refused table stays empty";
    }
    EXPECT_EQ(LoadError(*table, R"([{"Value":0},{"Value":0},{"Value":0.5},{"Value":0}])"), "")
        << "only the rate row is read";
}

TEST(IAPTest, ProductsAreListedByTypeAndTheFirstSubscriptionIsTheVip) {
    auto* table = IAPVOModel::Instance();
    LoadRows(*table, R"([
        {"id":1,"productType":"Goods","productId":"a"},
        {"id":2,"productType":"Subscribe","productId":"vip"},
        {"id":3,"productType":"Goods","productId":"b"},
        {"id":4,"productType":"Subscribe","productId":"vip2"},
        {"id":5,"productType":"Other","productId":""}])");
    // Products keep their row order within a type.
    EXPECT_EQ(table->GetProductIds(IAPVO::Goods), (std::vector<std::string>{"a", "b"}));
    // The first Subscribe row wins, so vip2 is not chosen.
    EXPECT_EQ(table->GetVipVO()->productId, "vip");
    // An empty productId is refused for Goods, although the row of type Other above loads with
    // one.
    EXPECT_NE(LoadError(*table, R"([{"productType":"Goods","productId":""}])"), "");
}

}  // namespace
