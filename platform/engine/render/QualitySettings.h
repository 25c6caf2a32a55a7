#pragma once

#include <string>
#include <vector>

namespace Engine {

// Rendering and simulation settings the application applies at start-up. The stand-in has no
// renderer or physics step to tune, so it keeps the values for whoever reads them.
// Main thread only.
class QualitySettings {
  public:
    // Vertical sync: 0 off, 1 every frame (default).
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static float LodBias();
    static void SetLodBias(float bias);
    // Anti-aliasing samples: 0, 2, 4 or 8 (default 2).
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    // Physics: whether the engine steps the simulation and syncs transforms by itself, for 3-D
    // and for 2-D (default on, off).
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);
    static bool AutoSimulation2D();
    static void SetAutoSimulation2D(bool on);
    static bool AutoSyncTransforms2D();
    static void SetAutoSyncTransforms2D(bool on);

    // The named quality levels, lowest first, and the current one (default: the highest).
    static const std::vector<std::string>& Names();
    static int GetQualityLevel();
    // Levels outside the list are clamped to it.
    static void SetQualityLevel(int level);
    static void IncreaseLevel();
    static void DecreaseLevel();

    static void Reset();
};

}  // namespace Engine
