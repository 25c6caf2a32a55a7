/*
 * Registers creators for package items and checks which one the factory finds for a URL. A URL
 * names an item by ids or by package and item name, and both forms must lead to the same entry.
 * The registrations and the loaded packages are static state, so the teardown empties both for the
 * next test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/EngineFixture.h"
#include "toolkit/Button.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"

namespace {

using Toolkit::ObjectFactory;
using Toolkit::Package;

// Adds nothing to its base; the type alone lets a dynamic_cast tell which creator ran.
class OkButton : public Toolkit::Button {};

class ObjectFactoryTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        ASSERT_NE(Package::AddPackageFromText(R"({"name": "Demo", "id": "dem00000", "items": [
            {"id": "b1", "name": "btn_ok", "kind": "button", "size": [10, 10]},
            {"id": "b2", "name": "btn_no", "kind": "button", "size": [10, 10]}]})",
                                              "UI/Demo"),
                  nullptr)
            << Package::LastError();
    }
    void TearDown() override {
        ObjectFactory::Clear();
        Package::RemoveAllPackages();
    }
};

TEST_F(ObjectFactoryTest, OneItemHasOneEntryWhicheverFormRegistersIt) {
    // The id form joins the package id dem00000 and the item id b1 with nothing between them,
    // while the name form has a slash.
    ObjectFactory::SetExtension("ui://dem00000b1",
                                [] { return std::make_unique<Toolkit::Button>(); });
    ObjectFactory::SetExtension("ui://Demo/btn_ok", [] { return std::make_unique<OkButton>(); });
    ASSERT_EQ(ObjectFactory::Extensions().size(), 1u);
    const ObjectFactory::Extension* byName = ObjectFactory::Resolve("ui://Demo/btn_ok");
    ASSERT_NE(byName, nullptr);
    // Comparing the pointers shows one shared entry, not two equal ones.
    EXPECT_EQ(byName, ObjectFactory::Resolve("ui://dem00000b1"));
    // The later registration wins.
    EXPECT_NE(dynamic_cast<OkButton*>(byName->creator().get()), nullptr);
    // Item b2 is loaded but has no registration, so being in a package is not enough.
    EXPECT_EQ(ObjectFactory::Resolve("ui://dem00000b2"), nullptr);
    ObjectFactory::Clear();
    EXPECT_EQ(ObjectFactory::Resolve("ui://dem00000b1"), nullptr);
}

// A name-form registration made before its package loads is found once it is loaded.
TEST_F(ObjectFactoryTest, ANameFormEntryResolvesOnceItsPackageLoads) {
    ObjectFactory::SetExtension("ui://Late/btn_late", [] { return std::make_unique<OkButton>(); });
    // Nothing links this id to the name Late/btn_late yet.
    EXPECT_EQ(ObjectFactory::Resolve("ui://la7e0000b1"), nullptr);
    ASSERT_NE(Package::AddPackageFromText(R"({"name": "Late", "id": "la7e0000", "items": [
        {"id": "b1", "name": "btn_late", "kind": "button", "size": [10, 10]}]})",
                                          "UI/Late"),
              nullptr);
    EXPECT_NE(ObjectFactory::Resolve("ui://la7e0000b1"), nullptr);
    // Creating by id must reach the class registered by name, so the builder and Resolve have to
    // agree.
    EXPECT_NE(dynamic_cast<OkButton*>(Package::CreateObjectFromURL("ui://la7e0000b1").get()),
              nullptr);
}

}  // namespace
