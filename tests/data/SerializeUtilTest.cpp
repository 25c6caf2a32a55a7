/*
 * Checks the JSON codec behind SerializeUtil. A record lists its members in JsonFields; writing
 * follows that list to compact text, and reading starts from a default record and overwrites the
 * members found in the text. Anything that does not fit raises a JsonError carrying the path of
 * the member. Most tests share the Sample record, filled by Populated(), and its exact text
 * PopulatedText, so a new member kind has to be added to all three. The rest covers malformed and
 * deeply nested text, empty text, and trees compared or converted directly.
 */
#include "util/json/SerializeUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonErrorCases.h"

using QuorelCore::Json;
using QuorelCore::JsonError;
using QuorelCore::SerializeUtil;

namespace {

// Written as its number, so Dark becomes 7. The gap between 1 and 7 tells the value apart from a
// position in the list.
enum class Shade : int32_t { None = 0, Light = 1, Dark = 7 };

// Its defaults are neither zero nor empty, so a test can see whether a missing member kept its
// default or was cleared.
struct Child {
    int32_t value = 3;
    std::string label = "child";

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Child, value),
        BRIXEL_JSON_FIELD(Child, label),
    };
};

// One member of every kind the codec knows, in an order unlike the alphabet.
struct Sample {
    // Like amount, text and list, this starts from a value other than zero or empty, so a kept
    // default differs from a reset member.
    int32_t count = 7;
    int64_t big = 0;
    uint8_t byte = 0;
    bool flag = true;
    float ratio = 0.0f;
    double amount = 500.0;
    std::string text = "abc";
    std::optional<std::string> maybeText;
    Shade shade = Shade::Light;
    std::shared_ptr<Child> child;
    Child inlineChild;
    std::vector<int32_t> list{1, 2};
    std::array<int32_t, 3> triple{};
    std::map<std::string, int32_t> byName;
    // JSON member names are texts, so the integer keys are written as "2" and "10" and parsed back
    // when read.
    std::map<int32_t, bool> byNumber;
    std::chrono::sys_seconds when{};
    Json anything;

    // Lists the members in the order they are declared, which is the order the expected texts
    // below follow.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Sample, count),       BRIXEL_JSON_FIELD(Sample, big),
        BRIXEL_JSON_FIELD(Sample, byte),        BRIXEL_JSON_FIELD(Sample, flag),
        BRIXEL_JSON_FIELD(Sample, ratio),       BRIXEL_JSON_FIELD(Sample, amount),
        BRIXEL_JSON_FIELD(Sample, text),        BRIXEL_JSON_FIELD(Sample, maybeText),
        BRIXEL_JSON_FIELD(Sample, shade),       BRIXEL_JSON_FIELD(Sample, child),
        BRIXEL_JSON_FIELD(Sample, inlineChild), BRIXEL_JSON_FIELD(Sample, list),
        BRIXEL_JSON_FIELD(Sample, triple),      BRIXEL_JSON_FIELD(Sample, byName),
        BRIXEL_JSON_FIELD(Sample, byNumber),    BRIXEL_JSON_FIELD(Sample, when),
        BRIXEL_JSON_FIELD(Sample, anything),
    };
};

struct Derived : Child {
    bool extra = false;

    // This JsonFields hides the one in Child, so the base members must be joined in explicitly or
    // they would drop out of the text.
    static constexpr auto JsonFields = QuorelCore::Concat(
        Child::JsonFields, QuorelCore::FieldList{BRIXEL_JSON_FIELD(Derived, extra)});
};

// Holds a time without a zone, the counterpart of the system time in Sample::when.
struct LocalStamp {
    std::chrono::local_seconds at{};

    static constexpr auto JsonFields = QuorelCore::FieldList{BRIXEL_JSON_FIELD(LocalStamp, at)};
};

std::chrono::sys_seconds Moment(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    using namespace std::chrono;
    // Builds a UTC time from calendar parts: the date becomes a day count to which hours, minutes
    // and seconds are added. No time zone is involved.
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

Sample Populated() {
    Sample s;
    s.count = -42;
    // This is 2^53 + 1, which a double cannot represent, so it survives only if integers never
    // pass through floating point.
    s.big = 9007199254740993;
    s.byte = 255;
    s.flag = false;
    // Widened to double, 0.1f is about 0.100000001490116. The expected text 0.1 therefore needs
    // the shortest form that suits a float.
    s.ratio = 0.1f;
    s.amount = 2.5;
    // Covers two rules at once: quotes are escaped, while characters outside ASCII are written as
    // they are.
    s.text = "文字\"q\"";
    s.maybeText = "here";
    s.shade = Shade::Dark;
    s.child = std::make_shared<Child>(Child{9, "nine"});
    s.inlineChild = Child{4, "four"};
    s.list = {5, 6, 7};
    s.triple = {1, 0, -1};
    s.byName = {{"b", 2}, {"a", 1}};
    // The map sorts its keys as numbers, so 2 comes before 10 in the text; sorted as texts, "10"
    // would come first.
    s.byNumber = {{10, true}, {2, false}};
    s.when = Moment(2024, 1, 2, 3, 4, 5);
    s.anything = Json::parse(R"({"k":[1,"x",null]})");
    return s;
}

// The adjacent raw strings join into one line without any breaks. Both the write test and the read
// test use it, so it must match Populated() character by character.
constexpr const char* PopulatedText =
    R"({"count":-42,"big":9007199254740993,"byte":255,"flag":false,"ratio":0.1,"amount":2.5,)"
    R"("text":"文字\"q\"","maybeText":"here","shade":7,"child":{"value":9,"label":"nine"},)"
    R"("inlineChild":{"value":4,"label":"four"},"list":[5,6,7],"triple":[1,0,-1],)"
    R"("byName":{"a":1,"b":2},"byNumber":{"2":false,"10":true},"when":"2024-01-02 03:04:05",)"
    R"("anything":{"k":[1,"x",null]}})";

TEST(SerializeUtilTest, WritesEveryMemberInDeclarationOrderAsCompactText) {
    EXPECT_EQ(SerializeUtil::ToJson(Populated()), PopulatedText);
}

// Whole floating-point numbers keep a decimal part (0.0, 500.0), an empty optional and an empty
// pointer are written as null instead of being left out, and a zero time is the start of 1970.
TEST(SerializeUtilTest, WritesNullMembersAsNullAndNumbersInTheirShortestForm) {
    const std::string text = SerializeUtil::ToJson(Sample{});
    EXPECT_EQ(
        text,
        R"({"count":7,"big":0,"byte":0,"flag":true,"ratio":0.0,"amount":500.0,"text":"abc",)"
        R"("maybeText":null,"shade":1,"child":null,"inlineChild":{"value":3,"label":"child"},)"
        R"("list":[1,2],"triple":[0,0,0],"byName":{},"byNumber":{},)"
        R"("when":"1970-01-01 00:00:00","anything":null})");
}

TEST(SerializeUtilTest, ReadsBackWhatItWrote) {
    const Sample back = SerializeUtil::ToObject<Sample>(PopulatedText);
    // Comparing texts covers every listed member at once. The single checks below guard against a
    // mistake that reading and writing make alike.
    EXPECT_EQ(SerializeUtil::ToJson(back), PopulatedText);
    // Stops the test before the pointer is used in the next line.
    ASSERT_TRUE(back.child);
    EXPECT_EQ(back.child->label, "nine");
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.big, 9007199254740993);
    EXPECT_EQ(back.when, Moment(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(back.byNumber.at(10), true);
}

// Defaults also hold inside a nested record: the text gives inlineChild only a label, so its value
// stays 3.
TEST(SerializeUtilTest, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    const Sample s = SerializeUtil::ToObject<Sample>(
        R"({"unknown":{"deep":[1,2]},"count":11,"inlineChild":{"label":"x","other":1}})");
    EXPECT_EQ(s.count, 11);
    EXPECT_EQ(s.amount, 500.0);
    EXPECT_EQ(s.text, "abc");
    EXPECT_EQ(s.list, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(s.inlineChild.value, 3);
    EXPECT_EQ(s.inlineChild.label, "x");
    EXPECT_EQ(s.shade, Shade::Light);
}

// Null empties texts and containers, although text and list have non-empty defaults. A nested
// record goes back to its own defaults and the fixed array to zeros. Plain numbers are not in this
// list because null is an error for them.
TEST(SerializeUtilTest, NullReadsAsNullWhereAMemberCanHoldItAndAsEmptyWhereItCannot) {
    const Sample s = SerializeUtil::ToObject<Sample>(
        R"({"maybeText":null,"child":null,"text":null,"list":null,"byName":null,)"
        R"("inlineChild":null,"triple":null,"anything":null})");
    EXPECT_FALSE(s.maybeText.has_value());
    EXPECT_EQ(s.child, nullptr);
    EXPECT_EQ(s.text, "");
    EXPECT_TRUE(s.list.empty());
    EXPECT_TRUE(s.byName.empty());
    EXPECT_EQ(s.inlineChild.value, 3);
    EXPECT_EQ(s.triple, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(s.anything.is_null());
}

// The default is {1, 2}; reading gives {9} and not {1, 2, 9}.
TEST(SerializeUtilTest, ACollectionFromTheTextReplacesTheDefaultWhole) {
    const Sample s = SerializeUtil::ToObject<Sample>(R"({"list":[9]})");
    EXPECT_EQ(s.list, (std::vector<int32_t>{9}));
}

TEST(SerializeUtilTest, AMemberOfTheWrongShapeIsAnErrorNamingTheMember) {
    // Each text is paired with the path its error must name: a dot leads to a member or map key,
    // brackets hold an index, and a fault in the root has an empty path. Nothing is converted, so
    // "7", 1.5 and true all fail for an integer. The range cases include -2147483649, one below
    // the 32-bit minimum, and 256 for a byte. Map keys must be clean numbers, so " 1" fails for
    // its space. Times need the exact pattern and a real date, which 2023-02-29 is not.
    const BrixelTest::JsonErrorCase cases[] = {
        {R"({"count":"7"})", "count"},
        {R"({"count":1.5})", "count"},
        {R"({"count":true})", "count"},
        {R"({"count":null})", "count"},
        {R"({"count":3000000000})", "count"},
        {R"({"count":-2147483649})", "count"},
        {R"({"big":18446744073709551615})", "big"},
        {R"({"byte":256})", "byte"},
        {R"({"byte":-1})", "byte"},
        {R"({"flag":1})", "flag"},
        {R"({"flag":"true"})", "flag"},
        {R"({"ratio":"0.5"})", "ratio"},
        {R"({"amount":null})", "amount"},
        {R"({"text":5})", "text"},
        {R"({"maybeText":[]})", "maybeText"},
        {R"({"shade":"Dark"})", "shade"},
        {R"({"child":[1]})", "child"},
        {R"({"child":{"value":"x"}})", "child.value"},
        {R"({"list":{"a":1}})", "list"},
        {R"({"list":[1,2,"3"]})", "list[2]"},
        {R"({"triple":[1,2]})", "triple"},
        {R"({"triple":[1,2,3,4]})", "triple"},
        {R"({"byName":{"a":"1"}})", "byName.a"},
        {R"({"byNumber":{"x":true}})", "byNumber.x"},
        {R"({"byNumber":{"99999999999":true}})", "byNumber.99999999999"},
        {R"({"byNumber":{" 1":true}})", "byNumber. 1"},
        {R"({"when":"2024-01-02T03:04:05"})", "when"},
        {R"({"when":"2024-13-02 03:04:05"})", "when"},
        {R"({"when":"2023-02-29 03:04:05"})", "when"},
        {R"({"when":"2024-01-02 24:00:00"})", "when"},
        {R"({"when":1704164645})", "when"},
        {R"([1,2])", ""},
        {R"(42)", ""},
    };
    BrixelTest::ExpectJsonErrors<Sample>(cases);
}

TEST(SerializeUtilTest, MalformedTextIsAJsonErrorNeverACrash) {
    const char* texts[] = {"{",   R"({"count":})", "[1,2", R"({"a" 1})",
                           "nul", "{}}",           "\x01", R"({"text":"\ud800"})"};
    for (const char* text : texts) {
        EXPECT_THROW(SerializeUtil::ToObject<Sample>(text), JsonError) << text;
        EXPECT_THROW(SerializeUtil::GetJObjectByJson(text), JsonError) << text;
    }
}

TEST(SerializeUtilTest, DeeplyNestedTextIsRefusedNotOverflowingTheStack) {
    // A parser that recursed 200000 levels could exhaust the stack, which no catch block can
    // handle. The limit has to turn this into an ordinary error.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_THROW(SerializeUtil::Parse(deep), JsonError);
    const std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(SerializeUtil::Parse(fine).is_array());
}

// Arrays or objects nested `levels` deep; the innermost one empty or holding a number.
std::string Nested(int levels, bool objects, bool empty) {
    std::string text;
    // Opens one level fewer than asked, as the innermost container is the last level. Three levels
    // of empty arrays give [[[]]], and two levels of filled objects give {"a":{"a":1}}.
    for (int i = 1; i < levels; ++i) {
        text += objects ? R"({"a":)" : "[";
    }
    text += objects ? (empty ? "{}" : R"({"a":1})") : (empty ? "[]" : "[1]");
    text.append(static_cast<std::size_t>(levels - 1), objects ? '}' : ']');
    return text;
}

// The limit is 256 levels inclusive. Arrays and objects, empty or filled, are all tried, because a
// number in the innermost container must not count as a level of its own.
TEST(SerializeUtilTest, TheNestingLimitIsTheOneTheMessageNames) {
    for (bool objects : {false, true}) {
        for (bool empty : {false, true}) {
            for (int levels : {1, 255, 256}) {
                EXPECT_NO_THROW(SerializeUtil::Parse(Nested(levels, objects, empty)))
                    << levels << " objects " << objects << " empty " << empty;
            }
            for (int levels : {257, 258}) {
                try {
                    SerializeUtil::Parse(Nested(levels, objects, empty));
                    // Reached only if Parse did not throw. Without it, a text wrongly accepted
                    // would pass unnoticed.
                    ADD_FAILURE() << levels << " levels were accepted, objects " << objects
                                  << " empty " << empty;
                } catch (const JsonError& e) {
                    EXPECT_NE(std::string(e.what()).find("nesting deeper than 256 levels"),
                              std::string::npos)
                        << e.what();
                }
            }
        }
    }
    // Mixed containers count alike.
    EXPECT_NO_THROW(SerializeUtil::Parse("[" + Nested(255, true, true) + "]"));
    // The outer array adds one level: 255 inner ones make 256 and pass, 256 make 257 and fail.
    EXPECT_THROW(SerializeUtil::Parse("[" + Nested(256, true, true) + "]"), JsonError);
}

TEST(SerializeUtilTest, CommentsInTheTextAreSkipped) {
    // The line break before the closing brace is needed, since a line comment runs to the end of
    // its line and would swallow the brace.
    const Sample s = SerializeUtil::ToObject<Sample>("{/* note */ \"count\": 2 // end\n}");
    EXPECT_EQ(s.count, 2);
}

// Empty or blank text behaves like null. An optional or a pointer comes back empty, a record gets
// its defaults, so count is 7, and an integer cannot hold null and throws.
TEST(SerializeUtilTest, AnEmptyTextReadsAsNull) {
    EXPECT_FALSE(SerializeUtil::ToObject<std::optional<Sample>>("").has_value());
    EXPECT_EQ(SerializeUtil::ToObject<std::shared_ptr<Sample>>("  "), nullptr);
    EXPECT_EQ(SerializeUtil::ToObject<Sample>("").count, 7);
    EXPECT_THROW(SerializeUtil::ToObject<int32_t>(""), JsonError);
    EXPECT_FALSE(SerializeUtil::ToObject<std::optional<Sample>>("null").has_value());
}

TEST(SerializeUtilTest, RawAndCompactTextsAreTheSameAndHaveNoLineBreaks) {
    const Sample s = Populated();
    EXPECT_EQ(SerializeUtil::ToRawJson(s), SerializeUtil::ToJson(s));
    EXPECT_EQ(SerializeUtil::ToJson(s).find('\n'), std::string::npos);
}

TEST(SerializeUtilTest, IndentedTextHoldsTheSameTree) {
    const std::string indented = SerializeUtil::ToJsonIndented(Populated());
    EXPECT_NE(indented.find("\n  \"count\": -42,"), std::string::npos) << indented;
    // Compared as trees, because the two texts differ in white space.
    EXPECT_EQ(SerializeUtil::Parse(indented), SerializeUtil::Parse(PopulatedText));
}

// A local time is written and read without any zone shift. The date read back is a leap day, the
// valid counterpart to the refused 2023-02-29.
TEST(SerializeUtilTest, DateTimesUseTheFixedPatternForSystemAndLocalTime) {
    using namespace std::chrono;
    LocalStamp stamp;
    stamp.at = local_days(year(1999) / 12 / 31) + hours(23) + minutes(59) + seconds(58);
    EXPECT_EQ(SerializeUtil::ToJson(stamp), R"({"at":"1999-12-31 23:59:58"})");
    EXPECT_EQ(SerializeUtil::ToObject<LocalStamp>(R"({"at":"2000-02-29 00:00:01"})").at,
              local_days(year(2000) / 2 / 29) + seconds(1));
}

TEST(SerializeUtilTest, DerivedRecordsWriteTheirBaseMembersFirst) {
    Derived d;
    d.value = 1;
    d.extra = true;
    EXPECT_EQ(SerializeUtil::ToJson(d), R"({"value":1,"label":"child","extra":true})");
    EXPECT_TRUE(SerializeUtil::ToObject<Derived>(R"({"extra":true})").extra);
}

TEST(SerializeUtilTest, TreesConvertWithTheSameRulesOutsideTheHelper) {
    Json tree = Populated();
    // A tree that sorted its names would start with "amount". Matching PopulatedText shows that it
    // keeps the order in which the members were added.
    EXPECT_EQ(tree.dump(), PopulatedText);
    EXPECT_THROW(Json::parse(R"({"count":"7"})").get<Sample>(), JsonError);
    EXPECT_EQ(Json::parse(R"({"count":8})").get<Sample>().amount, 500.0);
}

TEST(SerializeUtilTest, ObjectTreesCompareMemberByMember) {
    const Json a = SerializeUtil::GetJObjectByObject(Populated());
    Sample changed = Populated();
    changed.byName["a"] = 5;
    const Json b = SerializeUtil::GetJObjectByObject(changed);
    ASSERT_TRUE(a.is_object());
    std::vector<std::string> differing;
    for (const auto& [name, value] : a.items()) {
        // Every member of a is also in b, because null members are written too, so at() does not
        // throw here.
        if (b.at(name) != value) {
            differing.push_back(name);
        }
    }
    EXPECT_EQ(differing, std::vector<std::string>{"byName"});
}

// The root has to be an object. Arrays, plain texts and empty text raise an error here, even where
// Parse or ToObject would accept them.
TEST(SerializeUtilTest, ObjectTreesOfTextsMustBeObjects) {
    EXPECT_EQ(SerializeUtil::GetJObjectByJson(R"({"a":1})").at("a"), 1);
    EXPECT_THROW(SerializeUtil::GetJObjectByJson("[1]"), JsonError);
    EXPECT_THROW(SerializeUtil::GetJObjectByJson("\"text\""), JsonError);
    EXPECT_THROW(SerializeUtil::GetJObjectByJson(""), JsonError);
    EXPECT_THROW(SerializeUtil::GetJObjectByObject(std::vector<int32_t>{1}), JsonError);
}

TEST(SerializeUtilTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Child c;
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. The byte FF is not valid UTF-8 and is replaced by U+FFFD, whose UTF-8 bytes are EF BF
    // BD.
    c.label =
        "a\xff"
        "b";
    EXPECT_EQ(SerializeUtil::ToJson(c),
              "{\"value\":3,\"label\":\"a\xEF\xBF\xBD"
              "b\"}");
}

struct Holder {
    float f = 0;
    static constexpr auto JsonFields = QuorelCore::FieldList{BRIXEL_JSON_FIELD(Holder, f)};
};

// 1e300 fits a double but lies far above the float maximum of about 3.4e38, so it becomes infinity
// with its sign kept. Integers, by contrast, raise an error when out of range. A number without a
// decimal part is accepted for a float.
TEST(SerializeUtilTest, FloatsOutsideTheirRangeSaturate) {
    EXPECT_EQ(SerializeUtil::ToObject<Holder>(R"({"f":1e300})").f,
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(SerializeUtil::ToObject<Holder>(R"({"f":-1e300})").f,
              -std::numeric_limits<float>::infinity());
    EXPECT_EQ(SerializeUtil::ToObject<Holder>(R"({"f":3})").f, 3.0f);
}

}  // namespace
