/*
 * Checks how EnumUtil turns values into descriptions and names into values, based on a table the
 * fixture registers by hand. TypeRegistry is static state, so the fixture clears it both before
 * registering and on destruction.
 */
#include "util/reflect/EnumUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "util/reflect/TypeRegistry.h"

namespace {

using QuorelCore::EnumUtil;
using QuorelCore::TypeRegistry;

// Gold and Shiny share the value 3, so a lookup by value has two declarations to choose from.
enum class Coin : int32_t { Copper = 1, Silver = 2, Gold = 3, Shiny = 3 };
enum class Unregistered { A };

class EnumUtilTest : public ::testing::Test {
  protected:
    EnumUtilTest() {
        TypeRegistry::Clear();
        // The order matters: Gold stands before Shiny, so 3 is described as "gold coin" and not
        // "alias".
        TypeRegistry::RegisterEnum<Coin>({
            {1, "Copper", "铜币"},
            {2, "Silver", std::nullopt},
            {3, "Gold", "gold coin"},
            {3, "Shiny", "alias"},
        });
    }
    ~EnumUtilTest() override { TypeRegistry::Clear(); }
};

TEST_F(EnumUtilTest, GetDescGivesTheDescriptionOfTheValuesDeclaration) {
    EXPECT_EQ(EnumUtil::GetDesc(Coin::Copper), "铜币");
    // Aliases share one value; the first declaration names it.
    EXPECT_EQ(EnumUtil::GetDesc(Coin::Shiny), "gold coin");
}

TEST_F(EnumUtilTest, GetDescIsAbsentWithoutADescribedDeclaration) {
    EXPECT_EQ(EnumUtil::GetDesc(Coin::Silver), std::nullopt);
    // The enum has a fixed underlying type, so holding the undeclared 42 is well defined.
    EXPECT_EQ(EnumUtil::GetDesc(static_cast<Coin>(42)), std::nullopt);
    EXPECT_EQ(EnumUtil::GetDesc(Unregistered::A), std::nullopt);
}

TEST_F(EnumUtilTest, ParseTakesTheExactlySpelledName) {
    EXPECT_EQ(EnumUtil::Parse<Coin>("Silver"), Coin::Silver);
    EXPECT_EQ(EnumUtil::Parse<Coin>("Shiny"), Coin::Gold);
}

TEST_F(EnumUtilTest, ParseOfANameTheEnumerationDoesNotDeclareIsAnArgumentError) {
    // Names are not case-folded, trimmed or read as numbers: "2" fails although Silver is 2.
    for (const char* name : {"silver", "Silver ", "", "2", "Bronze"}) {
        EXPECT_THROW(EnumUtil::Parse<Coin>(name), std::invalid_argument) << name;
    }
    EXPECT_THROW(EnumUtil::Parse<Unregistered>("A"), std::invalid_argument);
}

}  // namespace
