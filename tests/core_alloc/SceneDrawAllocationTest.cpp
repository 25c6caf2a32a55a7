/*
 * Builds a scene of one hundred tinted sprites, a looping particle effect and a sound, and checks
 * that collecting its draw commands and stepping the effect and the sound allocate no memory once
 * warm. The constructor builds the scene and runs it for three seconds. The test then alternates
 * an uncounted engine frame with a counted pass over the same objects. One draw list serves all
 * passes, since a fresh one would have to grow again inside the count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDraw.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::AllocationsDuring;
using Engine::SceneObject;

// A board's worth of sprites, a looping particle effect and playing sounds,
// seen by the main camera; the engine's own frame runs outside the count.
class SceneDrawAllocationTest : public BrixelTest::EngineFixture {
  protected:
    SceneDrawAllocationTest() {
        Engine::Application::SetScreenSize(720, 1280);
        SceneObject* cameraObj = SceneObject::Create("MainCamera");
        cameraObj->SetTag("MainCamera");
        cameraObj->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObj->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 6.4f;
        auto picture = std::make_shared<Engine::Sprite>("star", Engine::Vector2{71, 71});
        picture->image = "Sprite/Block/star_1.png";
        SceneObject* board = SceneObject::Create("levelRoot");
        for (int i = 0; i < 100; ++i) {
            SceneObject* block = SceneObject::Create("Block", board);
            // The remainder gives the column and the whole division the row: block 37 is in column
            // 7 and row 3, at (1.43, -1.43).
            block->GetTransform().SetPosition({(i % 10 - 5) * 0.715f, (i / 10 - 5) * 0.715f, 0});
            auto* renderer = block->AddComponent<Engine::SpriteRenderer>();
            renderer->sprite = picture;
            // Neighbouring blocks get different orders (0, 1, 2, 0, ...), so creation order is not
            // already sorted.
            renderer->sortingOrder = i % 3;
            Engine::MaterialPropertyBlock tint;
            tint.SetColor("_Color", {1, 1, 1, 0.5f});
            renderer->SetPropertyBlock(tint);
        }
        particles_ = SceneObject::Create("Effect")->AddComponent<Engine::ParticleSystem>();
        // A lifetime of 1 at a rate of 30 levels off near 30 live particles, which the floor of 20
        // at the end relies on.
        particles_->startLifetime = 1;
        particles_->rateOverTime = 30;
        auto clip = std::make_shared<Engine::AudioClip>();
        clip->samples = 44100;
        sound_ = SceneObject::Create("Music")->AddComponent<Engine::AudioSource>();
        sound_->clip = clip;
        sound_->loop = true;
        sound_->Play();
        sound_->PlayOneShot(clip);
        RunFor(3);  // warm: the particle count and every list have reached their size
    }

    Engine::ParticleSystem* particles_ = nullptr;
    Engine::AudioSource* sound_ = nullptr;
};

TEST_F(SceneDrawAllocationTest, DrawingAndSteppingAllocateNothingOnceWarm) {
    Engine::SceneDraw draw;
    Engine::DrawList list;
    draw.Collect(list, 720, 1280);
    // The 100 blocks and at least one command more must be there; an empty pass would allocate
    // nothing and prove nothing.
    ASSERT_GT(list.Size(), 100u);
    long allocations = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        allocations += AllocationsDuring([&] {
            particles_->Update();
            sound_->Update();
            list.Clear();
            draw.Collect(list, 720, 1280);
        });
    }
    EXPECT_EQ(0, allocations);
    EXPECT_TRUE(sound_->IsPlaying());
    EXPECT_GT(particles_->ParticleCount(), 20);
}

}  // namespace
