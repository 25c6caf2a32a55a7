// Every authored table under content/config/ parses into its rows and keeps
// the invariants its readers rely on, with the cross-table facts the checks
// of one table cannot see (texts the other tables name, the language keys).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/BaseDataVOModel.h"
#include "data/tables/activity/CheckInVOModel.h"
#include "data/tables/activity/ChristmasSignVOModel.h"
#include "data/tables/activity/ChristmasSpinConstVOModel.h"
#include "data/tables/activity/ChristmasSpinDataVOModel.h"
#include "data/tables/activity/ChristmasSpinVOModel.h"
#include "data/tables/activity/ChristmasTaskVOModel.h"
#include "data/tables/activity/CoinTask1VOModel.h"
#include "data/tables/activity/CoinTask2VOModel.h"
#include "data/tables/activity/MMSpinConstVOModel.h"
#include "data/tables/activity/MMSpinVOModel.h"
#include "data/tables/activity/NewSigns1VOModel.h"
#include "data/tables/activity/NewSigns2VOModel.h"
#include "data/tables/activity/ShareConfigVOModel.h"
#include "data/tables/activity/SpecialOfferBoxVOModel.h"
#include "data/tables/activity/SpinVOModel.h"
#include "data/tables/activity/TaskVOModel.h"
#include "data/tables/app/AppCommonVOModel.h"
#include "data/tables/app/AppLocalVOModel.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/app/LanguageVOModel.h"
#include "data/tables/app/LanguageVOSKey.h"
#include "data/tables/app/ModuleControlVOModel.h"
#include "data/tables/money/CardLocalVOModel.h"
#include "data/tables/money/GPCardVOModel.h"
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
#include "data/tables/money/RedeemVOModel.h"
#include "data/tables/money/gpCard1VOModel.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "data/tables/puzzle/LevelExpVOModel.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "data/tables/puzzle/PropLimitVOModel.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/RewardsMaxVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "data/tables/rewards/LongDayReward1VOModel.h"
#include "data/tables/rewards/LongDayReward2VOModel.h"
#include "data/tables/rewards/LongDayRewardVariants.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "data/tables/rewards/PassCoin1VOModel.h"
#include "data/tables/rewards/PassCoin2VOModel.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "data/tables/rewards/PassNewCoin1VOModel.h"
#include "data/tables/rewards/PassNewCoin2VOModel.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "data/tables/rewards/RandomChest2VOModel.h"
#include "data/tables/rewards/SuperNew1VOModel.h"
#include "data/tables/rewards/SuperNew2VOModel.h"
#include "data/tables/rewards/SuperReward1VOModel.h"
#include "data/tables/rewards/SuperReward2VOModel.h"
#include "util/json/SerializeUtil.h"
#include "util/text/TextFormat.h"

using QuorelCore::Json;
using QuorelCore::JsonError;
using QuorelCore::SerializeUtil;
using QuorelCore::Data::BaseDataVOModel;
using QuorelCore::Data::VOIdentifyType;
using namespace ProjectApp::Data;

namespace {

using ModelOf = BaseDataVOModel* (*)();

// A pointer to an accessor that returns its own model type, as LanguageVOModel::Instance() does,
// is not convertible to ModelOf. This wrapper converts the result to the base pointer, so
// accessors of different models fit in one list.
template <class M>
BaseDataVOModel* Model() {
    return M::Instance();
}

// The 56 tables in their registration order.
const std::vector<ModelOf>& AllTables() {
    // Built on the first call and shared by later ones. The entries are functions and not model
    // pointers, so listing a table here does not call its Instance(); that happens when a test
    // invokes the entry. A new table needs a line here, its JSON file and a higher count in
    // ContentHoldsExactlyTheRegisteredTables.
    static const std::vector<ModelOf> tables{
        Model<AppCommonVOModel>,
        Model<AppLocalVOModel>,
        Model<CardLocalVOModel>,
        Model<CheckInVOModel>,
        Model<ChristmasSignVOModel>,
        Model<ChristmasSpinConstVOModel>,
        Model<ChristmasSpinDataVOModel>,
        Model<ChristmasSpinVOModel>,
        Model<ChristmasTaskVOModel>,
        Model<CoinTask1VOModel>,
        Model<CoinTask2VOModel>,
        Model<EliminateScoreVOModel>,
        Model<gpCard1VOModel>,
        Model<GpCardConstVOModel>,
        Model<GPCardVOModel>,
        Model<IAPVOModel>,
        Model<LanguageVOModel>,
        Model<LevelExpVOModel>,
        Model<LevelGenerateVOModel>,
        Model<LongDayReward1VOModel>,
        Model<LongDayReward2VOModel>,
        Model<LongTermRewardVOModel>,
        Model<MMGpCard1VOModel>,
        Model<MMGpCard2VOModel>,
        Model<MMGpCardConstVOModel>,
        Model<MMPaypalConstVOModel>,
        Model<MMPaypalVOModel>,
        Model<MMSpinConstVOModel>,
        Model<MMSpinVOModel>,
        Model<ModuleControlVOModel>,
        Model<NewSigns1VOModel>,
        Model<NewSigns2VOModel>,
        Model<OtherRewardConstVOModel>,
        Model<PassCoin1VOModel>,
        Model<PassCoin2VOModel>,
        Model<PassLevelRewardVOModel>,
        Model<PassNewCoin1VOModel>,
        Model<PassNewCoin2VOModel>,
        Model<PpCardConstVOModel>,
        Model<PpCardVOModel>,
        Model<PropLimitVOModel>,
        Model<PropRedeemVOModel>,
        Model<RandomChest1VOModel>,
        Model<RandomChest2VOModel>,
        Model<RedeemVOModel>,
        Model<RewardScoresVOModel>,
        Model<RewardsMaxVOModel>,
        Model<ShareConfigVOModel>,
        Model<SpecialOfferBoxVOModel>,
        Model<SpinVOModel>,
        Model<SuperNew1VOModel>,
        Model<SuperNew2VOModel>,
        Model<SuperReward1VOModel>,
        Model<SuperReward2VOModel>,
        Model<TargetScoresVOModel>,
        Model<TaskVOModel>,
    };
    return tables;
}

// BRIXEL_SOURCE_DIR has to come from the build as something a path can be made from, such as a
// string literal. The tables are looked up below it, in content/config.
std::filesystem::path ContentDir() {
    return std::filesystem::path(BRIXEL_SOURCE_DIR) / "content" / "config";
}

// The table name is also the file name: "AppLocal" reads AppLocal.json. The whole file goes to the
// parser as one text, and a JsonError is left to the caller. The file is expected to exist.
Json ReadContent(std::string_view table) {
    std::ifstream file(ContentDir() / (std::string(table) + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return SerializeUtil::Parse(text.str());
}

// Takes the file name from the model itself, so a model cannot be fed another table's rows by
// mistake. The rows go into the model that Instance() returns, not into a copy owned by the test.
void Load(BaseDataVOModel* model) {
    model->OnConfigParser(ReadContent(model->VOName()));
}

// Tests that read several tables call this themselves instead of counting on an earlier test,
// because GoogleTest can run a single test by filter or shuffle their order.
void LoadAll() {
    for (ModelOf table : AllTables()) {
        Load(table());
    }
}

// The parameter is the accessor, so a model is first asked for inside the running test, or when
// its test name is made.
class TableContentTest : public ::testing::TestWithParam<ModelOf> {};

// The invariants meant here are those a model enforces while parsing, by raising a JsonError from
// OnConfigParser. Facts that span tables are left to the TableContentSetTest cases below.
TEST_P(TableContentTest, ParsesAndKeepsItsInvariants) {
    BaseDataVOModel* model = GetParam()();
    // Checked before loading, because ReadContent would hand the parser an empty text for an
    // absent file, and the resulting failure would not point at the file.
    ASSERT_TRUE(std::filesystem::exists(ContentDir() / (std::string(model->VOName()) + ".json")));
    try {
        Load(model);
    } catch (const JsonError& e) {
        // Caught only to put the table's name next to the parser's message. An exception of
        // another type still fails the test, since GoogleTest reports uncaught exceptions itself.
        FAIL() << model->VOName() << ": " << e.what();
    }
    // Rows that parse without error could still be none at all, so the dictionary must hold at
    // least one id. The null test comes first because the second half dereferences the pointer.
    EXPECT_TRUE(model->GetIdDict() != nullptr && !model->GetIdDict()->empty()) << model->VOName();
}

// The generator names each case after its table, for example
// AllTables/TableContentTest.ParsesAndKeepsItsInvariants/AppLocal. GoogleTest accepts only
// letters, digits and underscores in such a suffix and requires the names to be unique, so
// VOName() must keep to that.
INSTANTIATE_TEST_SUITE_P(AllTables, TableContentTest, ::testing::ValuesIn(AllTables()),
                         [](const auto& info) { return std::string(info.param()->VOName()); });

// Compares names only and loads nothing. Set equality works in both directions: a file without a
// registered model fails, and so does a model without a file.
TEST(TableContentSetTest, ContentHoldsExactlyTheRegisteredTables) {
    std::set<std::string> registered;
    for (ModelOf table : AllTables()) {
        registered.insert(std::string(table()->VOName()));
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir())) {
        // Each directory entry counts under its name without the extension, whatever its kind, so
        // a stray note or subfolder in the directory normally shows up as an extra table.
        files.insert(entry.path().stem().string());
    }
    // A set merges equal names, so two models that report the same VOName() would leave 55 here
    // even though the list has 56 entries.
    EXPECT_EQ(registered.size(), 56u);
    EXPECT_EQ(files, registered);
}

// Pins both exceptional groups by name. A table of any other type lands in neither set, so
// changing a table to or from Local or Client breaks one of the two comparisons.
TEST(TableContentSetTest, OnlyAppLocalAndLanguageAreLocal) {
    std::set<std::string> local;
    std::set<std::string> client;
    for (ModelOf table : AllTables()) {
        const VOIdentifyType type = table()->IdentifyType();
        if (type == VOIdentifyType::Local) {
            local.insert(std::string(table()->VOName()));
        } else if (type == VOIdentifyType::Client) {
            client.insert(std::string(table()->VOName()));
        }
    }
    EXPECT_EQ(local, (std::set<std::string>{"AppLocal", "Language"}));
    EXPECT_EQ(client, (std::set<std::string>{"IAP", "ShareConfig"}));
}

// The English text is itself the key, which is why `en` is compared with the key and not just
// tested for content. The other language only has to be non-empty.
TEST(TableContentSetTest, LanguageHoldsEveryKeyInBothLanguages) {
    Load(LanguageVOModel::Instance());
    const LanguageVOModel* language = LanguageVOModel::Instance();
    for (std::string_view key : LanguageVOSKey::All) {
        const LanguageVO* row = language->GetVO(key);
        // An assertion, not an expectation, because the next lines dereference the row. It ends
        // the test at the first absent key, so later keys are not reported in that run.
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->en, key);
        EXPECT_FALSE(row->in.empty()) << key;
    }
    // The vector comparison also fixes the column order. The last column is spelled "@in",
    // although the row's member is `in`.
    EXPECT_EQ(*language->GetFieldKeyList(), (std::vector<std::string>{"id", "key", "en", "@in"}));
}

// A translation keeps the placeholders of its English text, so the caller's
// formatting fills the same values whatever the language.
TEST(TableContentSetTest, TranslationsKeepThePlaceholders) {
    Load(LanguageVOModel::Instance());
    // Collects each span from an opening brace to the next closing one. "Get {0} of {1}" yields
    // "{0}" and "{1}". Being a set, it ignores order and repetition, so a translation may move a
    // placeholder or use it twice.
    auto placeholders = [](const std::string& text) {
        std::set<std::string> found;
        for (std::size_t at = text.find('{'); at != std::string::npos;
             at = text.find('{', at + 1)) {
            // The closing brace is included by the + 1: in "a{0}" the braces are at 1 and 3, so
            // the length is 3 - 1 + 1 = 3.
            found.insert(text.substr(at, text.find('}', at) - at + 1));
        }
        return found;
    };
    for (const LanguageVO& row : LanguageVOModel::Instance()->GetVOList()) {
        EXPECT_EQ(placeholders(row.in), placeholders(row.en)) << *row.key;
        // Equal placeholder sets do not show that the formatter accepts the text, so each
        // translation is also formatted once with two values.
        EXPECT_NO_THROW(QuorelCore::TextFormat::Of(row.in, 1, 2)) << *row.key;
    }
}

// Reads several tables together, hence LoadAll. A key that is absent from the language table is
// printed with the failure.
TEST(TableContentSetTest, TextsOtherTablesNameAreInTheLanguageTable) {
    LoadAll();
    const LanguageVOModel* language = LanguageVOModel::Instance();
    // The flag selects which set of rows comes back, so both values are walked; one alone would
    // leave the other set's texts unchecked.
    for (const auto* row : LongDayRewardVariants::Rows(true)) {
        EXPECT_TRUE(language->HasKey(row->daytaskDec)) << row->daytaskDec;
    }
    for (const auto* row : LongDayRewardVariants::Rows(false)) {
        EXPECT_TRUE(language->HasKey(row->daytaskDec)) << row->daytaskDec;
    }
    for (const TaskVO& row : TaskVOModel::Instance()->GetVOList()) {
        EXPECT_TRUE(language->HasKey(row.taskKey)) << row.taskKey;
    }
    // In this table the text is named by `jump`, so that field must hold a language key.
    for (const ShareConfigVO& row : ShareConfigVOModel::Instance()->GetVOList()) {
        EXPECT_TRUE(language->HasKey(row.jump)) << row.jump;
    }
}

// The expected numbers repeat what the JSON files hold, so a deliberate change to one of these
// values in the content has to be made here as well. The statics are read only after LoadAll has
// parsed the tables.
TEST(TableContentSetTest, LoadedContentFillsTheConstants) {
    LoadAll();
    EXPECT_EQ(MMGpCardConstVOStatic::ppkConfigValue, 100);
    EXPECT_EQ(GpCardConstVOStatic::propLimit, (std::vector<int32_t>{10, 10, 10, 10}));
    EXPECT_EQ(AppCommonVOStatic::UserOrPPK, (std::vector<int32_t>{0, 2}));
    EXPECT_FLOAT_EQ(CardLocalVOModel::Instance()->GetRate(), 14285.0f);
    EXPECT_EQ(PpCardConstVOStatic::propUseCountRate.size(), 19u);
    // The cash ladder reaches the balance at which cash rewards stop.
    const auto richRows = MMGpcardTables::Rows(true);
    // Only the last row is compared, so the row set must not be empty, and the check speaks for
    // the whole ladder as long as its highest level comes last.
    EXPECT_GE(richRows.back()->level, MMGpCardConstVOStatic::maxReward);
    // The seasonal prize needs the wheel: sign-in and tasks alone stay below 100 points.
    EXPECT_LT(ChristmasSignVOModel::Instance()->GetTotalReward() +
                  ChristmasTaskVOModel::Instance()->GetTotalReward(),
              100.0f);
}

}  // namespace
