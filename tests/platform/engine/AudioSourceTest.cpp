/*
 * Checks how audio clips are loaded and how a source's playback position moves over time. Clips
 * are written as resource files first, either as a generated WAVE file or as a JSON description,
 * and then loaded by a path without extension. Most playback tests take a prepared source, run the
 * engine for a stretch of time and compare the position, with a small tolerance because time
 * advances in frames. Pausing, delays, looping, one-shots and enabling are each checked for their
 * effect on both the position and the playing state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AudioClipLoader.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AudioSource;
using Engine::Resources;
using Engine::SceneObject;

// A PCM WAVE file of `frames` silent frames.
std::string Wave(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits,
                 std::uint32_t frames) {
    // Writes the lowest byte first, as WAVE files need: 22050 is 0x5622, so its two bytes are
    // 0x22, 0x56.
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out += static_cast<char>((value >> (8 * i)) & 0xff);
        }
        return out;
    };
    // Bytes per frame, over all channels: 2 channels of 16 bits take 4 bytes, so 11025 frames take
    // 44100.
    const std::uint32_t align = channels * bits / 8;
    const std::uint32_t dataBytes = frames * align;
    // These fields add up to 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, the size written before them in the
    // body. Adding a field means changing that number as well.
    std::string fmt =
        le(1, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2);
    // The LIST chunk makes the loader step over a chunk it has no use for. Its size of 3 is odd,
    // so a padding byte follows that the size does not count; a reader that forgets it looks for
    // "data" one byte early.
    std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "LIST" + le(3, 4) + "abc" +
                       std::string(1, '\0') + "data" + le(dataBytes, 4) +
                       std::string(dataBytes, '\0');
    // The RIFF size counts what comes after it, "WAVE" included, but not the eight bytes of the
    // tag and the size itself.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

class AudioSourceTest : public BrixelTest::EngineFixture {
  protected:
    AudioSourceTest() { Engine::EventSystem::RegisterBuiltinTypes(); }
    // A source that has had its first frame, with a one-second clip.
    AudioSource* MakeSource(const char* clipPath = "Audio/one_second") {
        // The description has to exist before the load below. It gives no frequency, and the clip
        // then has 44100 samples a second, which the position checks count on.
        WriteResource("Audio/one_second.json", R"({"length": 1.0})");
        auto* source = SceneObject::Create("Channel")->AddComponent<AudioSource>();
        // Switched off before the first frame, so that playback starts only when a test asks for
        // it.
        source->playOnAwake = false;
        source->clip = Resources::LoadAudioClip(clipPath);
        RunFrames(1);
        return source;
    }
};

// A WAVE clip's length follows from its header, 11025 / 22050 = 0.5 seconds. A description works
// the other way: 2.5 seconds at 8000 a second give 20000 samples.
TEST_F(AudioSourceTest, ClipsComeFromWaveHeadersAndDescriptions) {
    WriteResource("Audio/ui_ButtonDefault.wav", Wave(22050, 2, 16, 11025));
    WriteResource("Audio/bgm_MainScene.json", R"({"length": 2.5, "frequency": 8000})");
    Engine::AudioClipPtr click = Resources::LoadAudioClip("Audio/ui_ButtonDefault");
    EXPECT_EQ("ui_ButtonDefault", click->name);
    EXPECT_EQ(11025, click->samples);
    EXPECT_EQ(22050, click->frequency);
    EXPECT_EQ(2, click->channels);
    EXPECT_FLOAT_EQ(0.5f, click->Length());
    Engine::AudioClipPtr music = Resources::LoadAudioClip("Audio/bgm_MainScene");
    EXPECT_EQ(20000, music->samples);
    EXPECT_FLOAT_EQ(2.5f, music->Length());
    // Loading the same path again gives the same clip object, not an equal copy.
    EXPECT_EQ(music, Resources::LoadAudioClip("Audio/bgm_MainScene"));
}

// The three paths fail differently: no file at all, a WAVE tag with no usable chunks, and a
// negative length. Each still gives a clip object, of length zero, so callers need no null check.
TEST_F(AudioSourceTest, AMissingOrBrokenClipWarnsAndIsSilent) {
    WriteResource("Audio/noise.wav", "RIFF....WAVEjunk");
    WriteResource("Audio/endless.json", R"({"length": -1})");
    for (const char* path : {"Audio/prize_popup", "Audio/noise", "Audio/endless"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so that the single warning counted below belongs to this load.
        Log().Clear();
        Engine::AudioClipPtr clip = Resources::LoadAudioClip(path);
        ASSERT_NE(nullptr, clip);
        EXPECT_EQ(0.0f, clip->Length());
        ASSERT_EQ(1u, Log().Texts(Engine::LogType::Warning).size());
        EXPECT_NE(std::string::npos, Log().Texts(Engine::LogType::Warning)[0].find(path));
    }
    AudioSource* source = MakeSource("Audio/prize_popup");
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

// A one-second clip lasts 1 / pitch seconds: 0.5 at pitch 2 and 2 at pitch 0.5. The position
// counts clip time, so 0.45 seconds at pitch 2 put it at 0.9.
TEST_F(AudioSourceTest, PlayingFollowsTheClipLengthTimesThePitch) {
    struct Case {
        float pitch;
        double stillPlayingAt;
        double endedBy;
    };
    for (const Case& c : {Case{1, 0.95, 1.05}, Case{2, 0.45, 0.55}, Case{0.5f, 1.9, 2.1}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* source = MakeSource();
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        RunFor(c.stillPlayingAt);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(c.stillPlayingAt * c.pitch, source->Time(), 0.02);
        RunFor(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(source->IsPlaying());
        // Reaching the end rewinds the position to the start.
        EXPECT_EQ(0, source->timeSamples);
        // Each round makes a new source, so the finished one is removed first.
        Engine::Object::DestroyImmediate(source->GetSceneObject());
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndTheTimeScaleDoesNot) {
    AudioSource* source = MakeSource();
    source->Play();
    RunFor(0.4);
    source->Pause();
    const int held = source->timeSamples;
    EXPECT_FALSE(source->IsPlaying());
    RunFor(2);
    EXPECT_EQ(held, source->timeSamples);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Engine::Time::SetTimeScale(0);  // sound runs on unscaled time
    RunFor(0.4);
    EXPECT_NEAR(0.8f, source->Time(), 0.02f);
    // 0.8 + 0.3 is past the one-second end, so the clip finishes even with time scaled to zero.
    RunFor(0.3);
    EXPECT_FALSE(source->IsPlaying());
}

// The pause also stops the countdown of a delayed play. The effect uses 0.1 of its 0.2 second
// delay before the pause; of the 0.3 seconds after it, 0.1 finish the delay and 0.2 are heard.
TEST_F(AudioSourceTest, PausingTheListenerHoldsEverySource) {
    AudioSource* music = MakeSource();
    auto* effect = SceneObject::Create("Effect")->AddComponent<AudioSource>();
    effect->clip = music->clip;
    RunFrames(1);
    music->Play();
    effect->PlayDelayed(0.2f);
    RunFor(0.1);
    Engine::AudioListener::SetPaused(true);
    const int held = music->timeSamples;
    RunFor(5);
    EXPECT_EQ(held, music->timeSamples);
    EXPECT_EQ(0, effect->timeSamples);
    Engine::AudioListener::SetPaused(false);
    RunFor(0.3);
    EXPECT_NEAR(0.4f, music->Time(), 0.02f);
    EXPECT_NEAR(0.2f, effect->Time(), 0.02f);
}

TEST_F(AudioSourceTest, ALoopWrapsRoundAndPlayRestarts) {
    AudioSource* source = MakeSource();
    source->loop = true;
    source->Play();
    RunFor(2.25);
    EXPECT_TRUE(source->IsPlaying());
    // 2.25 seconds are two full rounds and a quarter.
    EXPECT_NEAR(0.25f, source->Time(), 0.02f);
    source->Play();
    EXPECT_EQ(0, source->timeSamples);
    source->SetTime(0.5f);
    EXPECT_EQ(22050, source->timeSamples);
    // A time beyond the clip is clamped to its end, 44100 samples, and does not wrap even though
    // the source loops.
    source->SetTime(7);
    EXPECT_EQ(44100, source->timeSamples);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(0, source->timeSamples);
}

// After 0.9 seconds in total, 0.5 went on the delay and 0.4 on the clip. Another 0.7 would take it
// to 1.1, past the end.
TEST_F(AudioSourceTest, ADelayedPlayWaitsAndCountsAsPlaying) {
    AudioSource* source = MakeSource();
    source->PlayDelayed(0.5f);
    RunFor(0.4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(0, source->timeSamples);
    RunFor(0.5);
    EXPECT_NEAR(0.4f, source->Time(), 0.02f);
    RunFor(0.7);
    EXPECT_FALSE(source->IsPlaying());
}

// The source counts as playing while a one-shot sounds, but its position belongs to its own clip
// and stays at zero.
TEST_F(AudioSourceTest, AOneShotPlaysBesideTheClipWithoutMovingIt) {
    WriteResource("Audio/short.json", R"({"length": 0.25})");
    AudioSource* source = MakeSource();
    source->PlayOneShot(Resources::LoadAudioClip("Audio/short"), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(0, source->timeSamples);
    RunFor(0.2);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(Resources::LoadAudioClip("Audio/short"));
    // Stop also cuts off one-shots, not only the source's clip.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// Disabling rewinds as well as stops, so enabling again does not resume. Whether it starts from
// the beginning depends on playOnAwake, hence the second round of switching off and on.
TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource* source = MakeSource();
    source->Play();
    RunFor(0.3);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(0, source->timeSamples);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
    source->playOnAwake = true;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ATemplateSourceWithAClipPlaysWhenMade) {
    WriteResource("Audio/one_second.json", R"({"length": 1.0})");
    WriteResource("Prefab/Chime.json", R"({"name": "Chime", "components": [
        {"type": "AudioSource", "clip": "Audio/one_second", "loop": true, "pitch": 1.5, "volume": 0.25}]})");
    // No frame is run before the checks: the source is already playing when Instantiate returns.
    SceneObject* chime = Resources::Instantiate("Prefab/Chime");
    auto* source = chime->GetComponent<AudioSource>();
    ASSERT_NE(nullptr, source->clip);
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(1.5f, source->pitch);
    EXPECT_FLOAT_EQ(0.25f, source->volume);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
