/*
 * Exercises the base class of the config tables with small sample models: loading a JSON array
 * into rows, looking rows up by position, id and key, the text view, disposal, and constants
 * filled from rows. The models share one row type and differ in their table info, which decides
 * the indexes a load builds, so each test picks a model that has or lacks the index in question.
 * OnConfigParser takes a whole document, and one that fails to load must leave the earlier rows
 * and the constants as they were.
 */
#include "data/config/BaseVOModel.h"
#include "data/config/BaseVOModelRead.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "data/config/VOColumns.h"
#include "data/config/VOStaticReader.h"
#include "support/LogCapture.h"
#include "util/json/SerializeUtil.h"

using QuorelCore::Json;
using QuorelCore::JsonError;
using QuorelCore::SerializeUtil;
using namespace QuorelCore::Data;

namespace {

// The row's own columns, each as a type and a name. The id, key, static key, static value and
// index are not listed, as they come from BaseVO.
#define SAMPLE_COLUMNS(X) X(int32_t, score) X(std::string, name)

struct SampleVO : BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(SampleVO, BaseVO, SAMPLE_COLUMNS)
};

// The sample with a text view. This makes it stricter than the others: two rows under one key fail
// its load.
class SampleVOModel : public BaseVOModel<SampleVOModel, SampleVO> {
  public:
    static constexpr std::string_view Head[] = {"id", "key", "score", "name"};
    static constexpr VOTableInfo Table{"Sample", "sample.xlsx", VOIdentifyType::All, Head,
                                       VOIndexes::KeyAndTextView};
};

// Has a key index but no text view, so rows may share a key and the last of them is found.
class KeyedSampleVOModel : public BaseVOModel<KeyedSampleVOModel, SampleVO> {
  public:
    static constexpr VOTableInfo Table{
        "KeyedSample", "keyed.xlsx", VOIdentifyType::All, {}, VOIndexes::Key};
};

// Asks for no extra index. Being local, it is read from a fixed document path without a version in
// it.
class LocalSampleVOModel : public BaseVOModel<LocalSampleVOModel, SampleVO> {
  public:
    static constexpr VOTableInfo Table{"LocalSample", "local.xlsx", VOIdentifyType::Local, {}};
};

// Each entry is a type, a name and the default. The default may have several parts: two numbers
// fill the array Bounds, and the single 0 of Conditions makes an array of one element, not an
// empty one.
#define SAMPLE_CONSTANTS(X)               \
    X(int32_t, Limit, 10000)              \
    X(float, Percent, 0.4f)               \
    X(std::string, Text, "built-in")      \
    X(VOIntArray, Conditions, 0)          \
    X(VOFloatArray, Bounds, 0.01f, 0.05f) \
    X(VOTextFloatMap, Rates, {"US", 0.5f})

// The constants are static, so they are shared by all tests in the process and outlive any
// instance of the model.
struct SampleVOStatic {
    SAMPLE_CONSTANTS(BRIXEL_VO_STATIC_VALUE)
    static void InitStaticField(const BaseDataVOModel& table);
};

class ConstSampleVOModel : public BaseVOModel<ConstSampleVOModel, SampleVO> {
  public:
    static constexpr VOTableInfo Table{
        "ConstSample", "const.xlsx", VOIdentifyType::All, {}, VOIndexes::StaticKey};

  protected:
    // Loading reaches this hook, which is how a parsed document gets into the constants without a
    // further call.
    void InitVOStaticField() override { SampleVOStatic::InitStaticField(*this); }
};

// Uses the same list as the struct, so a constant added there is both declared and read.
BRIXEL_VO_STATIC_INIT(SampleVOStatic, SAMPLE_CONSTANTS)

Json Rows(const char* text) {
    return SerializeUtil::Parse(text);
}

TEST(BaseVOModelTest, IndexOutsideTheRowsFindsNothing) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":1},{"id":2},{"id":3}])"));
    EXPECT_EQ(model->GetVOByIndex(-1), nullptr);
    EXPECT_EQ(model->GetVOByIndex(3), nullptr);
    EXPECT_FALSE(model->HasIndex(3));
    EXPECT_TRUE(model->HasIndex(2));
    EXPECT_EQ(model->GetFirstVOIndex(), 0);
    EXPECT_EQ(model->GetLastVOIndex(), 2);
    EXPECT_EQ(model->GetFirstVOId(), 1);
    EXPECT_EQ(model->GetLastVOId(), 3);
}

// Three rows stay in the list, but the id index has two entries, as the second row with id 7 takes
// the place of the first. The lookup returns the address of the row inside the list and not a
// copy.
TEST(BaseVOModelTest, DuplicateIdKeepsBothRowsAndIndexesTheLast) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":7,"score":1},{"id":3},{"id":7,"score":2}])"));
    ASSERT_EQ(model->GetCount(), 3);
    EXPECT_EQ(model->GetVO(7)->score, 2);
    EXPECT_EQ(model->GetVO(7), &model->GetVOList()[2]);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(model->GetVOByIndex(i)->index, i);
        EXPECT_EQ(model->GetVOByIndex(i)->GetDataVOModel(), model);
    }
    EXPECT_EQ(model->GetIdDict()->size(), 2u);
}

// A missing id reads as 0, so both rows go under 0 and the later one is found there. The first can
// still be reached by its position.
TEST(BaseVOModelTest, RowsWithoutIdAllStandUnderZero) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"score":10},{"score":20}])"));
    EXPECT_EQ(model->GetVO(0)->score, 20);
    EXPECT_EQ(model->GetVOByIndex(0)->score, 10);
    EXPECT_EQ(model->GetVO(1), nullptr);
}

TEST(BaseVOModelTest, KeyIndexSkipsRowsWithoutKey) {
    auto* model = KeyedSampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":1,"key":"a"},{"id":2},{"id":3,"key":"a","score":5}])"));
    EXPECT_TRUE(model->HasKey("a"));
    EXPECT_EQ(model->GetVO(std::string_view("a"))->score, 5);
    EXPECT_EQ(model->GetStringKeyDict()->size(), 1u);
    // This model asked for no static key index: the dictionary is null, and HasStaticKey answers
    // false instead of failing.
    EXPECT_EQ(model->GetStaticFieldDict(), nullptr);
    EXPECT_FALSE(model->HasStaticKey("a"));
}

TEST(BaseVOModelTest, UnknownColumnsAreIgnoredAndMissingOnesStayZero) {
    auto* model = KeyedSampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":4,"extra":[1,2]}])"));
    const SampleVO* row = model->GetVO(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->score, 0);
    EXPECT_EQ(row->name, "");
    // The key is optional, which keeps a row without a key apart from one whose key is an empty
    // text.
    EXPECT_FALSE(row->key.has_value());
    EXPECT_TRUE(row->staticValue.Get().is_null());
}

TEST(BaseVOModelTest, RowOfTheWrongTypeFailsTheLoadAndReplacesNothing) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":1}])"));
    try {
        model->OnConfigParser(Rows(R"([{"id":1},{"id":2,"score":"many"}])"));
        FAIL() << "a text in an int column must not load";
    } catch (const JsonError& e) {
        // The path counts rows from 0 and names the column, so it points at the second row.
        EXPECT_EQ(e.Path(), "[1].score");
    }
    // The earlier rows are still whole: a failed parse replaces nothing.
    EXPECT_EQ(model->GetCount(), 1);
    // The document itself must be an array, and each of its rows an object.
    EXPECT_THROW(model->OnConfigParser(Rows(R"({"id":1})")), JsonError);
    EXPECT_THROW(model->OnConfigParser(Rows(R"([5])")), JsonError);
}

TEST(BaseVOModelTest, RandomRowOfAnEmptyTableIsNull) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows("[]"));
    EXPECT_EQ(model->GetRandomVO(), nullptr);
    EXPECT_EQ(model->GetFirstVO(), nullptr);
    EXPECT_EQ(model->GetLastVOIndex(), -1);
    model->OnConfigParser(Rows(R"([{"id":1},{"id":2}])"));
    // Twenty draws cannot show that both rows come up; they check that each result is one of the
    // rows in the list.
    for (int i = 0; i < 20; ++i) {
        const SampleVO* row = model->GetRandomVO();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row == model->GetVOByIndex(0) || row == model->GetVOByIndex(1));
    }
}

// Dispose empties the object and gives up its place as the instance, but the old pointer is still
// read afterwards. A caller that keeps such a pointer sees an empty table, not the rows of the
// next instance.
TEST(BaseVOModelTest, DisposeLeavesTheNextInstanceEmpty) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":1}])"));
    model->Dispose();
    EXPECT_EQ(model->GetCount(), 0);
    EXPECT_EQ(model->GetIdDict(), nullptr);
    auto* fresh = SampleVOModel::Instance();
    EXPECT_NE(fresh, model);
    EXPECT_EQ(fresh->GetCount(), 0);
    EXPECT_EQ(fresh->GetVO(1), nullptr);
}

TEST(BaseVOModelTest, ParseCompleteIsLogged) {
    BrixelTest::LogCapture log;
    SampleVOModel::Instance()->OnConfigParser(Rows(R"([{"id":1},{"id":2}])"));
    EXPECT_TRUE(log.Has("[Config]Parse Complete: Sample - sample.xlsx, Data Count: 2"));
}

TEST(BaseVOModelTest, InitLogsAndHandsTheTableWithItsDocumentToTheLoader) {
    BrixelTest::LogCapture log;
    QuorelCore::AppConst::ConfigInternalVersion = "20210531173544";
    std::vector<std::string> started;
    // Stands in for the loader: it notes the path it was asked for and answers at once with one
    // row, so the rows are there when Init returns.
    BaseDataVOModel::SetParserStart([&](BaseDataVOModel& model) {
        started.push_back(model.AssetPath());
        model.OnConfigParser(Rows(R"([{"id":9}])"));
    });
    SampleVOModel::Instance()->Init();
    LocalSampleVOModel::Instance()->Init();
    // The callback refers to locals of this test, so it must be taken out before they go out of
    // scope.
    BaseDataVOModel::SetParserStart(nullptr);
    EXPECT_TRUE(log.Has("[Config]Parse: Sample - sample.xlsx"));
    // The version set above becomes part of the path for the ordinary table, while the local one
    // has a fixed path.
    EXPECT_EQ(started, (std::vector<std::string>{"Data/Config/Client_20210531173544",
                                                 "Data/Config/Local_Config"}));
    EXPECT_TRUE(LocalSampleVOModel::Instance()->IsLocalConfig());
    EXPECT_EQ(LocalSampleVOModel::Instance()->GetIdentifyType(), VOIdentifyType::Local);
    EXPECT_TRUE(SampleVOModel::Instance()->HasId(9));
}

// The column list comes from the row with the most columns among those that have a key. Row 2 has
// five columns but no key and is passed over, so row 4 with its five wins over rows 1 and 3 with
// four. Columns unknown to the row type, such as ratio and flag, are kept as text too, and true is
// written "True".
TEST(BaseVOModelTest, TextViewHoldsCellTextsAndTheWidestRowsColumns) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([
        {"id":1,"key":"a","score":5,"name":"x"},
        {"id":2,"score":6,"name":"no key","extra":1,"more":2},
        {"id":3,"key":"b","name":"y","ratio":0.25},
        {"id":4,"key":"c","score":1,"name":"z","flag":true}
    ])"));
    EXPECT_EQ(*model->GetValueByFieldKey("a", "score"), "5");
    EXPECT_EQ(*model->GetValueByFieldKey("b", "ratio"), "0.25");
    EXPECT_EQ(*model->GetValueByFieldKey("c", "flag"), "True");
    EXPECT_EQ(*model->GetFieldKeyList(),
              (std::vector<std::string>{"id", "key", "score", "name", "flag"}));
}

// Both rows have two columns, and a later row must have more to replace the list. The names keep
// the order of the document.
TEST(BaseVOModelTest, TextViewTieKeepsTheEarlierRowsColumns) {
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"key":"a","score":1},{"name":"n","key":"b"}])"));
    EXPECT_EQ(*model->GetFieldKeyList(), (std::vector<std::string>{"key", "score"}));
}

TEST(BaseVOModelTest, MissingTextViewCellIsAnErrorLineAndNull) {
    BrixelTest::LogCapture log;
    auto* model = SampleVOModel::Instance();
    model->OnConfigParser(Rows(R"([{"id":1,"key":"a","score":5}])"));
    EXPECT_EQ(model->GetValueByFieldKey("a", "fr"), nullptr);
    EXPECT_TRUE(
        log.Has("[Config]GetValueByFieldKey Error: Sample Without this key: a fieldKey: fr"));
    EXPECT_EQ(model->GetValueByFieldKey("zz", "score"), nullptr);

    // A model without a text view answers like one that lacks the cell, with null and the same
    // error line, even though the row does have this id.
    auto* plain = ConstSampleVOModel::Instance();
    plain->OnConfigParser(Rows(R"([{"id":1,"key":"a"}])"));
    EXPECT_EQ(plain->GetValueByFieldKey("a", "id"), nullptr);
    EXPECT_TRUE(
        log.Has("[Config]GetValueByFieldKey Error: ConstSample Without this key: a fieldKey: id"));
    EXPECT_EQ(plain->GetFieldKeyList(), nullptr);
}

// The text view has one entry per key, so a repeated key fails the load, whereas a plain key index
// takes the last row.
TEST(BaseVOModelTest, TextViewRefusesTwoRowsUnderOneKey) {
    auto* model = SampleVOModel::Instance();
    EXPECT_THROW(model->OnConfigParser(Rows(R"([{"key":"a"},{"key":"a"}])")), JsonError);
    EXPECT_EQ(model->GetCount(), 0);
}

TEST(BaseVOModelTest, ConstantsKeepDefaultsWithoutRowsAndTakeConvertedValues) {
    EXPECT_EQ(SampleVOStatic::Limit, 10000);
    // The values are converted to the type of the constant: the text "[0,2]" is parsed into an
    // array, and the number 12 becomes the text "12". A map is replaced whole, so the default
    // entry for US is gone from Rates afterwards.
    ConstSampleVOModel::Instance()->OnConfigParser(Rows(R"([
        {"id":1,"staticKey":"Percent","staticValue":0.25},
        {"id":2,"staticKey":"Conditions","staticValue":"[0,2]"},
        {"id":3,"staticKey":"Bounds","staticValue":[0.5,1.5]},
        {"id":4,"staticKey":"Rates","staticValue":"{\"GB\":0.75}"},
        {"id":5,"staticKey":"Text","staticValue":12},
        {"id":6,"staticKey":"Unknown","staticValue":3}
    ])"));
    EXPECT_EQ(SampleVOStatic::Limit, 10000);
    EXPECT_FLOAT_EQ(SampleVOStatic::Percent, 0.25f);
    EXPECT_EQ(SampleVOStatic::Conditions, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(SampleVOStatic::Bounds, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(SampleVOStatic::Rates, (std::map<std::string, float>{{"GB", 0.75f}}));
    EXPECT_EQ(SampleVOStatic::Text, "12");
    // A static key that matches no constant does no harm and can still be looked up in the table.
    EXPECT_TRUE(ConstSampleVOModel::Instance()->HasStaticKey("Unknown"));
    EXPECT_EQ(*ConstSampleVOModel::Instance()->GetStaticValue("Percent"), Json(0.25));
}

TEST(BaseVOModelTest, ConstantThatIsNoNumberBecomesZero) {
    ConstSampleVOModel::Instance()->OnConfigParser(Rows(R"([
        {"staticKey":"Limit","staticValue":9.5},
        {"staticKey":"Percent","staticValue":"lots"},
        {"staticKey":"Text","staticValue":null}
    ])"));
    // A value that does not fit a number gives 0 and not the default: 9.5 is no whole number, and
    // "lots" is no number at all.
    EXPECT_EQ(SampleVOStatic::Limit, 0);
    EXPECT_EQ(SampleVOStatic::Percent, 0.0f);
    // A row without a value leaves the constant as it was.
    EXPECT_EQ(SampleVOStatic::Text, "built-in");
}

// The document is valid JSON, but the text "[0," inside it is not, which shows only when the
// constant is converted. The row for Limit comes first and is sound, yet its 5 must not be taken,
// so that a failed load never leaves the constants half changed.
TEST(BaseVOModelTest, MalformedArrayConstantFailsTheLoad) {
    EXPECT_THROW(ConstSampleVOModel::Instance()->OnConfigParser(
                     Rows(R"([{"staticKey":"Limit","staticValue":5},
                             {"staticKey":"Conditions","staticValue":"[0,"}])")),
                 JsonError);
    // A malformed value fails the table before any constant takes a value from it.
    EXPECT_EQ(SampleVOStatic::Limit, 10000);
    EXPECT_EQ(ConstSampleVOModel::Instance()->GetCount(), 0);
    EXPECT_EQ(SampleVOStatic::Conditions, (std::vector<int32_t>{0}));
}

}  // namespace
