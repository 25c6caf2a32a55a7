/*
 * Tests the lookup of registered types by the marker they carry. TypeRegistry is shared by the
 * whole process, so the fixture clears it before filling it and again afterwards, and each test
 * starts from the same two modules. The second module repeats the first one's name to show that
 * only the first is searched.
 */
#include "util/reflect/ReflectionUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/reflect/TypeRegistry.h"

namespace {

using QuorelCore::ModuleEntry;
using QuorelCore::ReflectionUtil;
using QuorelCore::TypeEntry;
using QuorelCore::TypeRegistry;
using ::testing::ElementsAre;

struct ScreenMarker {};
struct ModelMarker {};
struct LoginUI {};
struct ShopUI {};
struct LoginModel {};
struct DerivedLoginUI : LoginUI {};

// Wraps typeid as a std::type_index, so the expected lists can be compared with the returned ones
// by value.
template <class T>
std::type_index Type() {
    return typeid(T);
}

class ReflectionUtilTest : public ::testing::Test {
  protected:
    ReflectionUtilTest() {
        TypeRegistry::Clear();
        TypeRegistry::LoadModule(ModuleEntry{
            "Game",
            {
                TypeEntry::Of<LoginUI, ScreenMarker>(),
                TypeEntry::Of<LoginModel, ModelMarker>(),
                // Its base carries the marker, it does not.
                TypeEntry::Of<DerivedLoginUI>(),
                TypeEntry::Of<ShopUI, ModelMarker, ScreenMarker>(),
            },
        });
        // A later module of the same name is never the one looked at.
        TypeRegistry::LoadModule(ModuleEntry{"Game", {TypeEntry::Of<ShopUI, ModelMarker>()}});
    }
    ~ReflectionUtilTest() override { TypeRegistry::Clear(); }
};

TEST_F(ReflectionUtilTest, CollectsTheFirstModulesTypesThatCarryTheMarkerInDeclarationOrder) {
    const auto screens = ReflectionUtil::GetAttributesTypes("Game", typeid(ScreenMarker));
    ASSERT_TRUE(screens.has_value());
    // ShopUI is found although ScreenMarker is the second of its markers, and DerivedLoginUI is
    // missing because markers are not inherited.
    EXPECT_THAT(*screens, ElementsAre(Type<LoginUI>(), Type<ShopUI>()));
    const auto models = ReflectionUtil::GetAttributesTypes("Game", typeid(ModelMarker));
    ASSERT_TRUE(models.has_value());
    // Merging the two "Game" modules would list ShopUI twice here.
    EXPECT_THAT(*models, ElementsAre(Type<LoginModel>(), Type<ShopUI>()));
}

TEST_F(ReflectionUtilTest, IsAbsentForAnUnknownModuleOrAMarkerNoTypeCarries) {
    EXPECT_EQ(ReflectionUtil::GetAttributesTypes("game", typeid(ScreenMarker)), std::nullopt);
    // LoginUI is registered as a type but marks none, and the result is then nullopt, not an empty
    // list.
    EXPECT_EQ(ReflectionUtil::GetAttributesTypes("Game", typeid(LoginUI)), std::nullopt);
}

}  // namespace
