#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/app/LogConsole.h"
#include "engine/storage/Resources.h"
#include "puzzle/board/WorldFixture.h"
#include "util/log/LogUtil.h"

namespace {

using BrixelTest::AllocationsDuring;
using ProjectApp::GamePlayMsg;
using ProjectApp::Vector2Int;

// The world in play over the shipped resources, logging off as in a release run; every clear
// runs its frames to its end outside the count.
class WorldTapAllocationTest : public BrixelTest::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        MakeWorld();
        PastStartDrop();
        LogUtil::IsEnableLog = false;
        Engine::LogConsole::SetEnabled(false);
    }
    long Tap(Vector2Int cell) {
        const QuorelCore::Payload payload(cell);
        auto* bus = QuorelCore::GameDispatcher::Instance();
        return AllocationsDuring([&] { bus->Dispatch(GamePlayMsg::BlockClick, payload); });
    }
    void RunClearToItsEnd() {
        const int before = Count(game, GamePlayMsg::EliminateEnd);
        for (int i = 0; i < 500 && Count(game, GamePlayMsg::EliminateEnd) == before; ++i) {
            RunFrames(1);
        }
    }
    // A board whose bottom row starts with a group of `size` blues; every other block alone.
    void LayGroupOf(int size) {
        std::array<std::string, 10> rows;
        const char alone[] = "2345";
        for (int y = 0; y < 10; ++y) {
            std::string& row = rows[static_cast<std::size_t>(9 - y)];
            row.resize(10);
            for (int x = 0; x < 10; ++x) {
                row[static_cast<std::size_t>(x)] = alone[(x + 2 * y) % 4];
            }
        }
        for (int x = 0; x < size; ++x) {
            rows[9][static_cast<std::size_t>(x)] = '1';
        }
        std::array<const char*, 10> text{};
        for (std::size_t i = 0; i < 10; ++i) {
            text[i] = rows[i].c_str();
        }
        Lay(text);
        ASSERT_EQ(static_cast<int>(world->Level().FindConnected({0, 0}).size()), size);
    }
};

TEST_F(WorldTapAllocationTest, ATapOnALoneBlockAndTheFramesOfPlayAllocateNothing) {
    LayGroupOf(3);
    Tap({5, 5});  // warm: the first refused tap sounds for the first time
    EXPECT_EQ(Tap({5, 5}), 0);
    RunFor(5.0);  // the hint comes and pulses
    EXPECT_EQ(AllocationsDuring([&] { RunFrames(200); }), 0);
}

TEST_F(WorldTapAllocationTest, AClearingTapAllocatesTheSameWhateverTheSizeOfItsGroup) {
    std::vector<long> counts;
    for (int size : {2, 5, 10, 2, 5, 10}) {
        LayGroupOf(size);
        counts.push_back(Tap({0, 0}));
        RunClearToItsEnd();
    }
    // The second round, once every pool and list has met each size.
    EXPECT_EQ(counts[3], counts[4]);
    EXPECT_EQ(counts[4], counts[5]);
}

}  // namespace
