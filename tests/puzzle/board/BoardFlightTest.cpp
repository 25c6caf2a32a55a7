/*
 * Flies the meteors of the prop and the trails of gold blocks through a running world and stops
 * the clock at chosen points of each flight. A flight is checked from three sides: the position of
 * its holder on the toolkit root, the counts of the object pools, and the circles that are drawn.
 * Board cells are converted to root space first, so that all distances are in one coordinate
 * system. Holder references are taken before a flight ends, because they are what shows afterwards
 * that its holder was given up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/Resources.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/uikit/GObjectsPool.h"
#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/board/BoardFlight.h"
#include "puzzle/board/EffectSystem.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/GoldFlySystem.h"
#include "puzzle/board/WorldFixture.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "toolkit/Graph.h"
#include "toolkit/ObjectRef.h"
#include "toolkit/Root.h"

namespace {

using ProjectApp::BoardFlight;
using ProjectApp::EffectSystem;
using ProjectApp::GamePlayMsg;
using ProjectApp::GameSettingConst;
using ProjectApp::GoldFlySystem;
using ProjectApp::LevelEntity;
using ProjectApp::PropIdConst;
using ProjectApp::PropSystem;
using ProjectApp::Vector2Int;
using QuorelCore::CameraMgr;
using HolderRef = Toolkit::ObjectRef<Toolkit::Graph>;

// Three lone blocks: blue at (0, 9), green at (0, 0), yellow at (2, 0).
constexpr std::array<const char*, 10> ThreeAlone = {
    "1000000000", "0000000000", "0000000000", "0000000000", "0000000000",
    "0000000000", "0000000000", "0000000000", "0000000000", "2030000000"};

// The world over the shipped templates and art, with the camera manager's cameras and the
// screen toolkit's root at the design size, so flights are drawn over the screens.
class BoardFlightTest : public BrixelTest::WorldFixture {
  protected:
    // The shipped resource folder replaces the root only after the base set-up. The camera manager
    // starts before the world is made, since cell positions reach root space through it, and the
    // start drop is over before a test lays its own board.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        Engine::Application::SetScreenSize(720, 1280);
        CameraMgr::Instance()->Init();
        // The counters where the board's top corners are, so a flight lasts about a second.
        ProjectApp::WorldMoneyGate::CounterPos = [](bool cash) {
            return cash ? CellRootPos({9, 9}) : CoinCounter();
        };
        MakeWorld();
        PastStartDrop();
    }
    void TearDown() override {
        // The hook is static, so it is cleared to keep it from reaching the next test.
        ProjectApp::WorldMoneyGate::CounterPos = nullptr;
        WorldFixture::TearDown();
    }

    static Engine::Vector2 RootPos(const BoardFlight& flight) {
        return QuorelCore::UiKitExtension::GetUIPos(*flight.Holder());
    }
    static Engine::Vector2 CellRootPos(Vector2Int cell) {
        return CameraMgr::WorldPosToUiKitPos(LevelEntity::CoordinateToPos(cell.x, cell.y));
    }
    static Engine::Vector2 CoinCounter() { return CellRootPos({0, 9}); }
    static float Distance(Engine::Vector2 a, Engine::Vector2 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    // A path without a pool counts as zero, so a test may ask about a template that has not been
    // used yet.
    static int Active(const std::string& path) {
        const QuorelCore::GObjectPool* pool = EffectSystem::Pools()->FindPool(path);
        return pool != nullptr ? pool->CountActive() : 0;
    }
    // Counts the pool's objects whether in use or not. A number that stays the same over a second
    // round shows that objects were used again.
    static int Made(const std::string& path) {
        const QuorelCore::GObjectPool* pool = EffectSystem::Pools()->FindPool(path);
        return pool != nullptr ? pool->CountAll() : 0;
    }
    // The circle pictures the screen toolkit draws this frame, in root space.
    std::vector<Engine::DrawCommand> Circles() {
        Engine::DrawList list;
        Toolkit::Root* root = Toolkit::Root::Instance();
        root->CollectDraw(list, static_cast<float>(root->Width()),
                          static_cast<float>(root->Height()));
        std::vector<Engine::DrawCommand> found;
        for (const Engine::DrawCommand& c : list.Commands()) {
            // The image is matched by a part of its name, so whatever stands around that part does
            // not matter.
            if (c.kind == Engine::DrawCommand::Kind::Image &&
                std::string(c.image).find("Sprite/Shape/Circle") != std::string::npos) {
                found.push_back(c);
            }
        }
        return found;
    }
    // A circle of the colour drawn around the point (its centre within `slack`).
    bool CircleAt(Engine::Vector2 at, Engine::Color colour, float slack = 3) {
        // Commands give a corner and a size, so the centre is worked out first: x 100 with width
        // 40 has its centre at 120. Alpha is not compared, so a half-faded circle still matches,
        // and 0.02 allows about five steps of 255 in each colour part.
        for (const Engine::DrawCommand& c : Circles()) {
            const Engine::Vector2 centre{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
            if (Distance(centre, at) <= slack && std::fabs(c.color.r - colour.r) < 0.02f &&
                std::fabs(c.color.g - colour.g) < 0.02f &&
                std::fabs(c.color.b - colour.b) < 0.02f) {
                return true;
            }
        }
        return false;
    }
    void StartMeteor() {
        QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::StartUseProp,
                                                         QuorelCore::Payload(PropIdConst::Meteor));
    }
    // Sends only the message of a popped gold block. The board itself is not touched, so the cell
    // need not hold a block.
    void PopGold(Vector2Int cell, uint8_t colour) {
        QuorelCore::GameDispatcher::Instance()->Dispatch(
            GamePlayMsg::EliminateGoldBlock,
            QuorelCore::Payload(ProjectApp::BlockUnitEntity::EliminateConfig(cell, 10, colour)));
    }
    PropSystem& Props() { return world->Props(); }
    GoldFlySystem& Gold() { return world->GoldFly(); }
    // Each colour has a template of its own, and so a pool of its own, with the colour's digit at
    // the end of the path.
    std::string MeteorOf(int colour) { return PropSystem::MeteorPath + std::to_string(colour); }
};

TEST_F(BoardFlightTest, EachMeteorFliesFromItsStartToItsBlockStrikesOnArrivalAndIsPooled) {
    Lay(ThreeAlone);
    // The start is set before the prop is used, two world units above cell (5, 9), so the flight
    // has a known first point.
    GameSettingConst::MeteorPos = LevelEntity::CoordinateToPos(5, 9) + Engine::Vector3{0, 2, 0};
    const Engine::Vector2 start = CameraMgr::WorldPosToUiKitPos(GameSettingConst::MeteorPos);
    StartMeteor();
    ASSERT_EQ(Props().HeldMeteorCount(), 1);
    // This reference is read again after the landing. That works because the list holds pointers
    // and keeps the records of finished flights: at the end it has three entries while the held
    // count is 0.
    const BoardFlight& first = *Props().MeteorHolders().front();
    const HolderRef holder = first.Holder();
    EXPECT_LT(Distance(RootPos(first), start), 1.0f);
    // The colours are all different: the one meteor taken names its block.
    int colour = 0;
    // The strike order is not assumed. The pool with one active object tells which colour was
    // taken, and the target cell follows from ThreeAlone, whose last string is row y = 0.
    for (int c : {1, 2, 3}) {
        if (Active(MeteorOf(c)) == 1) {
            EXPECT_EQ(colour, 0) << "one meteor at a time";
            colour = c;
        }
    }
    ASSERT_NE(colour, 0);
    const Vector2Int target = colour == 1   ? Vector2Int{0, 9}
                              : colour == 2 ? Vector2Int{0, 0}
                                            : Vector2Int{2, 0};

    RunFor(0.4);
    // Half-way in time, cubic easing has covered an eighth of the way.
    const Engine::Vector2 mid = RootPos(first);
    // Half of the time gives 0.5 cubed, or 0.125 of the way, well inside the band of 0.05 to 0.25.
    // A flight at even speed would be at 0.5 and fail.
    const float whole = Distance(start, CellRootPos(target));
    EXPECT_GT(Distance(mid, start), 0.05f * whole);
    EXPECT_LT(Distance(mid, start), 0.25f * whole);
    EXPECT_TRUE(world->Level().ExistBlock(target.x, target.y)) << "struck before arriving";
    EXPECT_TRUE(CircleAt(mid, GameSettingConst::BlockColors[static_cast<std::size_t>(colour)]))
        << "the meteor is drawn over the screens where its holder is";

    // 0.85 s have now run, just past the 0.8 s of the flight, so the block is gone and the record
    // still stands at its cell.
    RunFor(0.45);
    EXPECT_FALSE(world->Level().ExistBlock(target.x, target.y));
    EXPECT_LT(Distance(RootPos(first), CellRootPos(target)), 1.0f);

    // Leaves time for the other two meteors, which start after the first, to land and be pooled.
    RunFor(2.5);
    EXPECT_EQ(world->Level().remainCount(), 0);
    EXPECT_EQ(Props().HeldMeteorCount(), 0);
    // A holder that was given up may show as an empty reference or as a disposed object, and both
    // are accepted. The null test has to come first, as the second half goes through the
    // reference.
    EXPECT_TRUE(holder.Get() == nullptr || holder->IsDisposed());
    for (int c : {1, 2, 3}) {
        EXPECT_EQ(Active(MeteorOf(c)), 0) << "colour " << c;
        EXPECT_EQ(Made(MeteorOf(c)), 1) << "colour " << c;
    }
    EXPECT_TRUE(Circles().empty()) << "nothing of the meteors is left on the screens";

    // A second strike flies the same objects and records again.
    Lay(ThreeAlone);
    // The second round must end with the same numbers: three flight records and one object made
    // for each colour.
    StartMeteor();
    RunFor(3.5);
    EXPECT_EQ(world->Level().remainCount(), 0);
    EXPECT_EQ(Props().MeteorHolders().size(), 3u);
    for (int c : {1, 2, 3}) {
        EXPECT_EQ(Made(MeteorOf(c)), 1) << "colour " << c;
    }
}

TEST_F(BoardFlightTest, ANewLevelDuringTheStrikeTakesEveryMeteorBackAndStrikesNothing) {
    Lay(ThreeAlone);
    StartMeteor();
    // At 0.3 s two meteors are in the air and neither has reached the 0.8 s it needs, so the new
    // level cuts off flights before their first strike.
    RunFor(0.3);
    ASSERT_EQ(Props().HeldMeteorCount(), 2);
    // The holders are copied out now, because the new level takes the flights back.
    std::vector<HolderRef> holders;
    for (const auto& meteor : Props().MeteorHolders()) {
        holders.push_back(meteor->Holder());
    }
    world->NextLevel();
    EXPECT_EQ(Props().HeldMeteorCount(), 0);
    for (const HolderRef& holder : holders) {
        EXPECT_TRUE(holder.Get() == nullptr || holder->IsDisposed());
    }
    // Counted on the new board. The 2 s that follow are longer than a whole flight, so a strike
    // that outlived its cancelling would show as a missing block.
    const int left = world->Level().remainCount();
    RunFor(2.0);
    EXPECT_EQ(world->Level().remainCount(), left) << "a cancelled meteor struck the new board";
    for (int c : {1, 2, 3}) {
        EXPECT_EQ(Active(MeteorOf(c)), 0) << "colour " << c;
    }
}

TEST_F(BoardFlightTest, AGoldTrailFliesToTheCoinCounterInTheBlocksColourAndPaysAfterItsSpark) {
    const Vector2Int cell{4, 4};
    // Payment is checked as a difference, so the test does not depend on the reward already
    // stored.
    const int32_t before = prefs->goldBlockReward();
    PopGold(cell, 3);
    ASSERT_EQ(Gold().HeldTrailCount(), 1);
    const BoardFlight& trail = *Gold().Trails().front();
    EXPECT_LT(Distance(RootPos(trail), CellRootPos(cell)), 1.0f);
    static const int32_t emis = Engine::Shader::PropertyToID("_EmisColor");
    const auto renderers = trail.Object()->GetComponentsInChildren<Engine::Renderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (Engine::Renderer* renderer : renderers) {
        const Engine::Color tint = renderer->GetMaterial()->GetColor(emis);
        EXPECT_FLOAT_EQ(tint.r, GameSettingConst::BlockColors[3].r);
        EXPECT_FLOAT_EQ(tint.g, GameSettingConst::BlockColors[3].g);
        EXPECT_FLOAT_EQ(tint.b, GameSettingConst::BlockColors[3].b);
    }
    const HolderRef holder = trail.Holder();
    // Distance over speed gives the seconds, so 600 units at a speed of 600 would take 1 s. The
    // waits below are built on it and follow a change of the speed constant.
    const float flight = Distance(CellRootPos(cell), CoinCounter()) / GoldFlySystem::FlySpeed;

    RunFor(flight * 0.5);
    EXPECT_EQ(Gold().HeldTrailCount(), 1);
    // The colour is written in 8-bit parts: 0xd6 / 255 is about 0.84 and 0x33 / 255 is 0.2.
    EXPECT_TRUE(CircleAt(RootPos(trail), Engine::Color{1, 0xd6 / 255.0f, 0x33 / 255.0f, 1}))
        << "the trail's coin is drawn where its holder is";

    // Stops 0.16 s after the flight time: the trail is back in its pool and the spark is showing,
    // but the reward has not been paid.
    RunFor(flight * 0.5 + 0.16);
    EXPECT_EQ(Gold().HeldTrailCount(), 0);
    EXPECT_TRUE(holder.Get() == nullptr || holder->IsDisposed());
    EXPECT_EQ(Active(GoldFlySystem::TrailPath), 0);
    EXPECT_EQ(Active(GoldFlySystem::SparkPath), 1);
    EXPECT_EQ(prefs->goldBlockReward(), before) << "paid before the spark went";
    EXPECT_TRUE(CircleAt(CoinCounter(), Engine::Color{1, 0xf2 / 255.0f, 0xa8 / 255.0f, 1}))
        << "the spark shows at the counter";

    // The spark started at the landing, before this wait began, so a full spark length from here
    // runs past its end and the payment is due.
    RunFor(GoldFlySystem::SparkSeconds);
    EXPECT_EQ(Active(GoldFlySystem::SparkPath), 0);
    EXPECT_EQ(prefs->goldBlockReward(),
              before + ProjectApp::Data::AppCommonVOStatic::GoldBlockReward);
    EXPECT_TRUE(Circles().empty());

    // The next gold block flies the same trail object.
    PopGold(cell, 5);
    RunFor(flight + 0.2 + GoldFlySystem::SparkSeconds);
    EXPECT_EQ(Made(GoldFlySystem::TrailPath), 1);
    EXPECT_EQ(Gold().Trails().size(), 1u);
}

TEST_F(BoardFlightTest, TwoGoldBlocksFlyTwoTrailsAndEachPaysOnItsOwnLanding) {
    const int32_t before = prefs->goldBlockReward();
    PopGold({1, 1}, 1);
    // The first trail is still flying after 0.07 s, so the second block cannot take over its
    // object and a second one is made.
    RunFor(0.07);
    PopGold({2, 1}, 2);
    EXPECT_EQ(Gold().HeldTrailCount(), 2);
    // Long enough for both flights and both sparks, after which two separate rewards must have
    // been added.
    RunFor(3.0);
    EXPECT_EQ(Gold().HeldTrailCount(), 0);
    EXPECT_EQ(prefs->goldBlockReward(),
              before + 2 * ProjectApp::Data::AppCommonVOStatic::GoldBlockReward);
    EXPECT_EQ(Made(GoldFlySystem::TrailPath), 2);
    EXPECT_EQ(Active(GoldFlySystem::TrailPath), 0);
}

TEST_F(BoardFlightTest, FlightsStillHeldWhenTheWorldGoesAreTakenBackWithIt) {
    Lay(ThreeAlone);
    StartMeteor();
    PopGold({4, 4}, 2);
    RunFor(0.1);
    // Both references are taken before the world goes, since the systems that list the flights go
    // with it.
    const HolderRef meteor = Props().MeteorHolders().front()->Holder();
    const HolderRef trail = Gold().Trails().front()->Holder();
    // Destroying the root object takes the world with it. Both pointers are then cleared, so that
    // nothing later in the test or its tear-down reaches the destroyed objects.
    Engine::SceneObject::DestroyImmediate(gamePlay);
    gamePlay = nullptr;
    world = nullptr;
    EXPECT_TRUE(meteor.Get() == nullptr || meteor->IsDisposed());
    EXPECT_TRUE(trail.Get() == nullptr || trail->IsDisposed());
    EXPECT_EQ(Active(GoldFlySystem::TrailPath), 0);
    // Runs on past the time the flights would have needed, so a tween that was still alive would
    // have its chance to show.
    RunFor(2.0);
    EXPECT_TRUE(Circles().empty());
}

}  // namespace
