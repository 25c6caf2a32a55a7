/*
 * Checks when RefCounter calls its hook: on the step from one holder down to zero, and on no other
 * change of the count.
 */
#include "util/facilities/pool/RefCounter.h"

#include <gtest/gtest.h>

namespace {

// Makes the protected hook visible by counting its calls.
class Counted : public QuorelCore::RefCounter {
  public:
    int nullRefs = 0;

  protected:
    void OnNullRef() override { ++nullRefs; }
};

TEST(RefCounterTest, OnNullRefRunsOnceWhenTheLastHolderReleases) {
    Counted counted;
    EXPECT_EQ(counted.RefCount(), 0);
    counted.Retain();
    counted.Retain();
    // The count goes 1, 2, 1, 0, and only the last step may call the hook.
    counted.Release();
    EXPECT_EQ(counted.nullRefs, 0);
    counted.Release();
    EXPECT_EQ(counted.nullRefs, 1);
    EXPECT_EQ(counted.RefCount(), 0);
}

TEST(RefCounterTest, AReleaseBelowZeroGoesNegativeWithoutACall) {
    Counted counted;
    counted.Retain();
    counted.Release();
    // The count goes 1, 0, -1; the hook ran at 0 and must not run again below it.
    counted.Release();
    EXPECT_EQ(counted.RefCount(), -1);
    EXPECT_EQ(counted.nullRefs, 1);
    // Back to 0 from below is not the last holder letting go.
    counted.Retain();
    EXPECT_EQ(counted.RefCount(), 0);
    EXPECT_EQ(counted.nullRefs, 1);
}

}  // namespace
