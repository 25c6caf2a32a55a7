#pragma once

#include <string>

// Test support, not a game feature: a scene of its own with a main camera over one generated
// board, drawn with the game's block template and sprites, so that a screenshot shows where the
// blocks stand. The game's launcher does not run in it.
class BoardTestScene {
  public:
    static constexpr const char* SceneName = "BoardTest";

    // Builds the scene and prints the board, "board:" then ten rows of colour digits, the top
    // row first. Lives until the process ends.
    static void Build();
    // Lets the board go while the engine still runs.
    static void Dispose();
};
