/*
 * Checks that the shared list pool hands a returned list out again emptied, and that it refuses a
 * list it already holds.
 */
#include "util/facilities/pool/ArrayListPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/LogCapture.h"

namespace {

using QuorelCore::ArrayListPool;

TEST(ArrayListPoolTest, AListComesBackEmptyAndIsReused) {
    auto list = ArrayListPool::Get();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    list->push_back(int32_t{1});
    list->push_back(std::string("two"));
    // The address is kept because Release takes the pointer over; it serves to recognise the list
    // later.
    auto* raw = list.get();
    ArrayListPool::Release(std::move(list));
    // The pool is static and shared by the tests of this process, so its counts carry over from
    // one test to the next.
    EXPECT_EQ(ArrayListPool::s_ArrayListPool().CountInactive(), 1);

    auto again = ArrayListPool::Get();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(ArrayListPool::s_ArrayListPool().CountActive(), 1);
}

TEST(ArrayListPoolTest, AListGivenBackTwiceInARowIsRefusedWithTheMessage) {
    BrixelTest::LogCapture log;
    auto list = ArrayListPool::Get();
    auto* raw = list.get();
    ArrayListPool::Release(std::move(list));
    // A second claim on the same list, as a caller that kept its pointer would make.
    ArrayListPool::Release(std::unique_ptr<ArrayListPool::ArrayList>(raw));
    EXPECT_TRUE(
        log.Has("[ObjectPool]Error: Trying to destroy object that is already released to pool!"));
    // Still one: a list stored twice could be handed to two callers at the same time.
    EXPECT_EQ(ArrayListPool::s_ArrayListPool().CountInactive(), 1);
}

}  // namespace
