/*
 * Checks that objects handed to RetiredObjects stay alive until FreeAll, which destroys them
 * newest first. The destructors of the test types append a name to the shared list freed, so a
 * test can compare both the fact and the order of destruction.
 */
#include "core/mgr/RetiredObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "core/mgr/Singleton.h"

namespace {

using QuorelCore::RetiredObjects;

std::vector<std::string> freed;

// Records its destruction; may retire a further object as it goes.
struct Noted {
    explicit Noted(std::string name) : name(std::move(name)) {}
    ~Noted() {
        // The name is noted before next is handed on, and that Keep runs while FreeAll is still
        // destroying this object.
        freed.push_back(name);
        if (next) {
            RetiredObjects::Keep(std::move(next));
        }
    }
    std::string name;
    std::unique_ptr<Noted> next;
};

struct NotedMgr : QuorelCore::BaseMgr<NotedMgr> {
    ~NotedMgr() override { freed.push_back("mgr"); }
};

struct NotedSingleton : QuorelCore::Singleton<NotedSingleton> {
    ~NotedSingleton() override { freed.push_back("singleton"); }
};

class RetiredObjectsTest : public ::testing::Test {
  protected:
    RetiredObjectsTest() {
        // Draining leftovers may itself add names, so the list is cleared only afterwards.
        RetiredObjects::FreeAll();
        freed.clear();
    }
};

TEST_F(RetiredObjectsTest, KeptObjectsLiveUntilFreeAllWhichFreesTheLastRetiredFirst) {
    RetiredObjects::Keep(std::make_unique<Noted>("a"));
    RetiredObjects::Keep(std::make_unique<Noted>("b"));
    // An empty pointer is not stored: the count stays at 2.
    RetiredObjects::Keep(std::unique_ptr<Noted>());
    EXPECT_EQ(2u, RetiredObjects::Count());
    EXPECT_TRUE(freed.empty());
    RetiredObjects::FreeAll();
    EXPECT_EQ(std::vector<std::string>({"b", "a"}), freed);
    EXPECT_EQ(0u, RetiredObjects::Count());
}

TEST_F(RetiredObjectsTest, WhatADestructorRetiresWaitsForTheNextFreeAll) {
    auto first = std::make_unique<Noted>("first");
    first->next = std::make_unique<Noted>("second");
    RetiredObjects::Keep(std::move(first));
    RetiredObjects::FreeAll();
    EXPECT_EQ(std::vector<std::string>({"first"}), freed);
    // "second" was kept in the middle of the first FreeAll, so it is counted here but not yet
    // destroyed.
    EXPECT_EQ(1u, RetiredObjects::Count());
    RetiredObjects::FreeAll();
    EXPECT_EQ(std::vector<std::string>({"first", "second"}), freed);
}

// A disposal runs inside the object's own member function and often goes on using it.
TEST_F(RetiredObjectsTest, DisposedManagersAndSingletonsStayAliveUntilFreeAll) {
    NotedMgr* mgr = NotedMgr::Instance();
    NotedSingleton* singleton = NotedSingleton::Instance();
    mgr->Dispose();
    singleton->Dispose();
    EXPECT_EQ(2u, RetiredObjects::Count());
    EXPECT_TRUE(freed.empty());
    NotedMgr* fresh = NotedMgr::Instance();
    EXPECT_NE(nullptr, fresh);
    RetiredObjects::FreeAll();
    EXPECT_EQ(std::vector<std::string>({"singleton", "mgr"}), freed);
    // The manager made after the disposal was never retired, so FreeAll leaves it in place.
    EXPECT_EQ(fresh, NotedMgr::Instance());
}

}  // namespace
