/*
 * Maps one record to another type by the member names in their field lists. Source and Target
 * share some names and differ in others, which shows what is copied, what keeps its default, and
 * that nested records are not shared between the two.
 */
#include "util/json/MapperUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace {

using QuorelCore::MapperUtil;

struct Inner {
    int32_t count = 0;
    static constexpr auto JsonFields = QuorelCore::FieldList{BRIXEL_JSON_FIELD(Inner, count)};
};

// A sign-in result of the host, as it reports one.
struct Source {
    std::optional<std::string> nick = "Ana";
    int32_t level = 7;
    std::optional<std::string> icon;
    // Target has no member of this name, so the value is dropped without an error.
    double onlyInSource = 2.5;
    std::shared_ptr<Inner> inner = std::make_shared<Inner>(Inner{4});
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Source, nick),  BRIXEL_JSON_FIELD(Source, level),
        BRIXEL_JSON_FIELD(Source, icon),  BRIXEL_JSON_FIELD(Source, onlyInSource),
        BRIXEL_JSON_FIELD(Source, inner),
    };
};

// A profile that shares some of those names.
struct Target {
    std::optional<std::string> nick = "";
    int32_t level = 0;
    // Replaced by the source's null, since a null is copied like a value and does not mean "keep
    // the default".
    std::optional<std::string> icon = "default.png";
    // Source has no such member, so this default has to survive the mapping.
    bool onlyInTarget = true;
    std::shared_ptr<Inner> inner;
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Target, nick),  BRIXEL_JSON_FIELD(Target, level),
        BRIXEL_JSON_FIELD(Target, icon),  BRIXEL_JSON_FIELD(Target, onlyInTarget),
        BRIXEL_JSON_FIELD(Target, inner),
    };
};

// Its level is text where Source has a number, so the names match and the kinds do not.
struct WrongKind {
    std::optional<std::string> level;
    static constexpr auto JsonFields = QuorelCore::FieldList{BRIXEL_JSON_FIELD(WrongKind, level)};
};

TEST(MapperUtilTest, SameNamedMembersAreCopiedAndTheRestKeepTheTargetsDefaults) {
    const Target mapped = MapperUtil::MappingObject<Target>(Source{});
    EXPECT_EQ("Ana", mapped.nick.value_or("<null>"));
    EXPECT_EQ(7, mapped.level);
    EXPECT_TRUE(mapped.onlyInTarget);
    // Stops the test here on null, before the next line reads through the pointer.
    ASSERT_NE(nullptr, mapped.inner);
    EXPECT_EQ(4, mapped.inner->count);
}

TEST(MapperUtilTest, ANullSourceMemberIsCopiedAsNullOverTheTargetsDefault) {
    const Target mapped = MapperUtil::MappingObject<Target>(Source{});
    EXPECT_FALSE(mapped.icon.has_value());
}

TEST(MapperUtilTest, TheCopyIsNewAndSharesNothingWithTheSource) {
    Source source;
    const Target mapped = MapperUtil::MappingObject<Target>(source);
    // The change comes after the mapping, so a pointer shared by both records would show 99 in the
    // copy.
    source.inner->count = 99;
    EXPECT_EQ(4, mapped.inner->count);
}

TEST(MapperUtilTest, ASameNamedMemberOfAnotherKindThrowsJsonError) {
    EXPECT_THROW(MapperUtil::MappingObject<WrongKind>(Source{}), QuorelCore::JsonError);
}

}  // namespace
