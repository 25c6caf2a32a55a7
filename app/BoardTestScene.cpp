/*
 * Sets up a small scene with one generated puzzle board and prints the board as rows of digits.
 * Build fixes the random seed and loads the difficulty rows first, then makes the level and the
 * generator that works on it. Both objects stay in one function-local static, which Dispose
 * empties later.
 */
#include "BoardTestScene.h"

#include <cstdio>
#include <memory>

#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "engine/app/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "tween/Tween.h"
#include "util/json/SerializeUtil.h"

namespace {

// The difficulty rows of the shipped content, so the scene needs no configuration download.
constexpr const char* LevelGenerateRows = R"([
  {"id": 1, "countArr": [14, 16, 18], "weightArr": [30, 40, 30], "minBlockSize": 4, "maxBlockSize": 10, "largeSizeChance": 0.6},
  {"id": 2, "countArr": [12, 14, 16], "weightArr": [30, 40, 30], "minBlockSize": 3, "maxBlockSize": 9, "largeSizeChance": 0.5},
  {"id": 3, "countArr": [11, 13, 15], "weightArr": [25, 50, 25], "minBlockSize": 3, "maxBlockSize": 8, "largeSizeChance": 0.45},
  {"id": 4, "countArr": [10, 12, 14], "weightArr": [30, 40, 30], "minBlockSize": 2, "maxBlockSize": 7, "largeSizeChance": 0.4},
  {"id": 5, "countArr": [8, 10, 12], "weightArr": [30, 40, 30], "minBlockSize": 2, "maxBlockSize": 6, "largeSizeChance": 0.3}
])";
constexpr int Seed = 17;
constexpr int Difficulty = 3;
// Half the design height in world units, as the game's main camera shows it.
constexpr float OrthographicSize = 6.4f;

// The generator is constructed from a reference to the level. Members are destroyed in reverse
// order of declaration, so the level has to stay first.
struct Scene {
    std::unique_ptr<ProjectApp::LevelEntity> level;
    std::unique_ptr<ProjectApp::LevelGenerateSystem> generator;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void AddCamera() {
    Engine::SceneObject* go = Engine::SceneObject::Create("MainCamera");
    go->SetTag("MainCamera");
    // Centred on the board, whose middle lies half a cell below and left of the origin.
    const Engine::Vector3 centre = ProjectApp::LevelEntity::CoordinateToPos(0, 0) +
                                   ProjectApp::LevelEntity::CoordinateToPos(9, 9);
    // The sum of two opposite corner cells is halved only here, which gives the midpoint of the 10
    // by 10 grid.
    go->GetTransform().SetPosition({centre.x / 2, centre.y / 2, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // This is half the visible height, so 6.4 shows 12.8 world units from bottom to top.
    camera->orthographicSize = OrthographicSize;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.08f, 0.08f, 0.12f, 1};
}

void PrintBoard(const ProjectApp::LevelEntity& level) {
    std::printf("board:\n");
    for (int y = 9; y >= 0; --y) {
        for (int x = 0; x < 10; ++x) {
            const bool shown = level.ExistBlock(x, y);
            // The block is looked up only where the cell is filled; an empty cell prints 0.
            std::printf("%d", shown ? level.GetBlock({x, y})->color() : 0);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

}  // namespace

void BoardTestScene::Build() {
    Tween::Init(1024, 1024);
    // Must come before CreateLevel, so that random numbers drawn there start from the same state
    // on each run.
    Engine::Random::InitState(Seed);
    ProjectApp::Data::LevelGenerateVOModel::Instance()->OnConfigParser(
        QuorelCore::SerializeUtil::Parse(LevelGenerateRows));
    AddCamera();
    Scene& scene = TheScene();
    Engine::SceneObject* gamePlay = Engine::SceneObject::Create("[GamePlay]");
    scene.level = std::make_unique<ProjectApp::LevelEntity>(gamePlay);
    scene.generator = std::make_unique<ProjectApp::LevelGenerateSystem>(nullptr, *scene.level);
    scene.generator->CreateLevel(Difficulty, false);
    PrintBoard(*scene.level);
}

void BoardTestScene::Dispose() {
    Scene& scene = TheScene();
    // The generator goes first because it was given a reference to the level.
    scene.generator.reset();
    scene.level.reset();
}
