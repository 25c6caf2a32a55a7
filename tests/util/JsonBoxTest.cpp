/*
 * Exercises a holder of one JSON tree, first alone through null, move, copy and assignment, then
 * as a member of a record. BoxedRow lists its fields for JsonCodec, whose Read and Write must pass
 * the held tree through unchanged.
 */
#include "util/json/JsonBox.h"

#include <gtest/gtest.h>

#include <string>

#include "util/json/JsonCodec.h"

namespace {

using QuorelCore::Json;
using QuorelCore::JsonBox;
using QuorelCore::JsonCodec;

struct BoxedRow {
    int id = 0;
    JsonBox value;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(BoxedRow, id),
        BRIXEL_JSON_FIELD(BoxedRow, value),
    };
};

TEST(JsonBoxTest, EmptyAndMovedFromBoxesReadAsNull) {
    JsonBox box;
    EXPECT_TRUE(box.Get().is_null());
    JsonBox full(Json::array({1, 2}));
    JsonBox taken(std::move(full));
    EXPECT_EQ(taken.Get(), Json::array({1, 2}));
    EXPECT_TRUE(full.Get().is_null());  // NOLINT(bugprone-use-after-move): moved-from state
}

TEST(JsonBoxTest, CopiesAreDeepBothWays) {
    JsonBox original(Json{{"a", 1}});
    JsonBox copy(original);
    JsonBox assigned;
    assigned = original;
    // Changing the source after both copies exist is what would expose a shared tree.
    original.Set(Json("changed"));
    EXPECT_EQ(copy.Get(), (Json{{"a", 1}}));
    EXPECT_EQ(assigned.Get(), (Json{{"a", 1}}));
    // Self-assignment must not drop the tree before it has been read.
    assigned = assigned;
    EXPECT_EQ(assigned.Get(), (Json{{"a", 1}}));
}

TEST(JsonBoxTest, RecordMemberReadsAndWritesAsTheTreeItHolds) {
    const Json cases[] = {Json(nullptr),       Json(3),
                          Json(1.5),           Json("text"),
                          Json::array({0, 2}), Json{{"k", Json::array({"x"})}}};
    for (const Json& value : cases) {
        // The same document is the input and the expected output, so a box that added a wrapper
        // level or changed a number's kind would fail here.
        const Json document = {{"id", 7}, {"value", value}};
        const auto row = JsonCodec::Read<BoxedRow>(document);
        EXPECT_EQ(row.id, 7);
        EXPECT_EQ(row.value.Get(), value) << value.dump();
        EXPECT_EQ(JsonCodec::Write(row), document) << value.dump();
    }
}

TEST(JsonBoxTest, MissingMemberLeavesTheBoxNullAndWritesNull) {
    const auto row = JsonCodec::Read<BoxedRow>(Json{{"id", 1}});
    EXPECT_TRUE(row.value.Get().is_null());
    // A document without the member does not come back as it was: it gains an explicit null.
    EXPECT_EQ(JsonCodec::Write(row), (Json{{"id", 1}, {"value", nullptr}}));
}

}  // namespace
