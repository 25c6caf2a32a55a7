/*
 * Checks which thread AppUtil takes for the main one and how its load limits follow from the
 * processor count.
 */
#include "core/app/AppUtil.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using QuorelCore::AppUtil;

TEST(AppUtilTest, TheFirstUserIsTheMainThread) {
    EXPECT_EQ(5, AppUtil::GetPreMaxLoadCount());
    EXPECT_EQ(std::this_thread::get_id(), AppUtil::MainThreadId());
    EXPECT_TRUE(AppUtil::IsMainThread());
    // Starts as true so that only the other thread's answer can turn it false; join makes the
    // result ready to read.
    bool otherIsMain = true;
    std::thread other([&otherIsMain] { otherIsMain = AppUtil::IsMainThread(); });
    other.join();
    EXPECT_FALSE(otherIsMain);
}

TEST(AppUtilTest, LoadLimitsFollowTheProcessors) {
    EXPECT_GE(AppUtil::GetProcessorCount(), 1);
    EXPECT_EQ(AppUtil::GetProcessorCount() + 1, AppUtil::GetMaxLoadCount());
    int a = 0;
    int b = 0;
    EXPECT_TRUE(AppUtil::IsReferenceEquals(&a, &a));
    EXPECT_FALSE(AppUtil::IsReferenceEquals(&a, &b));
}

}  // namespace
