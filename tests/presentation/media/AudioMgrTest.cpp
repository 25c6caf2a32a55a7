/*
 * Checks AudioMgr's music channel, its single effect channel, the pool of dynamic effect channels
 * and the extra channels made on request. Tests call Start to initialise the singleton, request
 * sounds by name, let time pass with RunFor and then look at the audio sources themselves. Sound
 * lengths come from small JSON files, so whether a channel should still be busy follows from
 * simple arithmetic. The on/off switches live in the preferences, and the manager also sets the
 * toolkit's button sound and its volume, so some tests prepare those before starting it.
 */
#include "presentation/media/AudioMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/storage/Resources.h"
#include "toolkit/Config.h"

namespace {

using QuorelCore::AudioMgr;
using QuorelCore::PrefsUtil;

constexpr float kEps = 1e-3f;

// The audio manager started as the start-up starts it, over sound descriptions of known length.
class AudioMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // Written in the constructor, so the descriptions exist before a test body starts the manager.
    // The lengths matter: music of 30 s outlasts the tests that play it, while effects of 0.5 s or
    // less are over after RunFor(1).
    AudioMgrTest() {
        Sound("bgm_MainScene", 30);
        Sound("bgm_Other", 30);
        Sound("ui_ButtonDefault", 0.2f);
        Sound("prize_popup", 0.5f);
        Sound("BlockDrop", 0.5f);
    }
    void Sound(const std::string& name, float seconds) const {
        WriteResource("Audio/" + name + ".json", "{\"length\": " + std::to_string(seconds) + "}");
    }
    // Left to the test bodies instead of the fixture's set-up, because some tests must first store
    // a preference or change the toolkit's configuration to see what Init makes of it.
    static AudioMgr& Start() {
        AudioMgr* audio = AudioMgr::Instance();
        audio->Init();
        return *audio;
    }
    // A null source and a source without a clip both give an empty name, so a failed expectation
    // prints a mismatch instead of crashing.
    static std::string ClipName(const Engine::AudioSource* source) {
        return source != nullptr && source->clip != nullptr ? source->clip->name : "";
    }
    // Counts the warning lines that contain the text; a line holding it twice still counts once.
    int WarningsContaining(const std::string& text) {
        int count = 0;
        for (const std::string& line : Log().Texts(Engine::LogType::Warning)) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AudioMgrTest, WithNothingStoredBothSwitchesAreOnAndTheToolkitPlaysAtFullVolume) {
    // Any value other than 1 would do: it shows that starting the manager overwrites the scale.
    Toolkit::Config::buttonSoundVolumeScale = 0.25f;
    AudioMgr& audio = Start();
    EXPECT_TRUE(audio.IsOpenBGM());
    EXPECT_TRUE(audio.IsOpenEffect());
    EXPECT_FLOAT_EQ(1, Toolkit::Config::buttonSoundVolumeScale);
}

TEST_F(AudioMgrTest, EffectsOffIsStoredAsTwoAndSilencesTheToolkitFromTheNextStart) {
    AudioMgr& audio = Start();
    audio.SetIsOpenEffect(false);
    audio.SetIsOpenBGM(true);
    // The fallback 0 is neither of the stored values, 1 for on and 2 for off, so a switch that was
    // never written fails here instead of passing for one of them.
    EXPECT_EQ(2, PrefsUtil::ReadInt("AudioMgr_isOpenEffect", 0));
    EXPECT_EQ(1, PrefsUtil::ReadInt("AudioMgr_isOpenBGM", 0));
    // The setter leaves the toolkit's volume to the settings facades.
    EXPECT_FLOAT_EQ(1, Toolkit::Config::buttonSoundVolumeScale);

    audio.Dispose();
    RunFrames(1);
    // The stored preferences are all that links the two runs, and the toolkit's scale falls to 0
    // only now because it is set from the switch at start.
    AudioMgr& restarted = Start();
    EXPECT_FALSE(restarted.IsOpenEffect());
    EXPECT_TRUE(restarted.IsOpenBGM());
    EXPECT_FLOAT_EQ(0, Toolkit::Config::buttonSoundVolumeScale);
}

TEST_F(AudioMgrTest, TheTrackAlreadyOnTheMusicChannelIsNotRestartedEvenWhenPaused) {
    AudioMgr& audio = Start();
    audio.PlayBGM("bgm_MainScene", true);
    RunFor(2);
    audio.PauseAllSource();
    const float pausedAt = audio.BgmSource()->Time();

    audio.PlayBGM("bgm_MainScene", true);
    RunFor(1);

    // Asking for the current track again must not resume it either: it stays paused at the same
    // position.
    EXPECT_TRUE(audio.BgmSource()->IsPaused());
    EXPECT_NEAR(pausedAt, audio.BgmSource()->Time(), 0.05f);
    // Without this the comparison above would prove little, since a position near 0 would look the
    // same after a restart.
    EXPECT_GT(pausedAt, 1.5f);
    EXPECT_TRUE(audio.BgmSource()->loop);

    audio.UnPauseAllSource();
    audio.PlayBGM("bgm_Other", true);  // another track starts from its beginning
    EXPECT_EQ("bgm_Other", ClipName(audio.BgmSource()));
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
    EXPECT_NEAR(0, audio.BgmSource()->Time(), kEps);
}

TEST_F(AudioMgrTest, WithMusicOffTheTrackWaitsSilentlyUntilMusicIsTurnedOn) {
    // Has to come before Start, which reads the switches.
    PrefsUtil::WriteBool("AudioMgr_isOpenBGM", false);
    AudioMgr& audio = Start();
    audio.PlayBGM("bgm_MainScene", true);
    // The clip is assigned although nothing sounds, and that is what gives the switch below a
    // track to start.
    EXPECT_EQ("bgm_MainScene", ClipName(audio.BgmSource()));
    EXPECT_FALSE(audio.BgmSource()->IsPlaying());

    audio.SetIsOpenBGM(true);
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
    audio.SetIsOpenBGM(false);
    EXPECT_FALSE(audio.BgmSource()->IsPlaying());
}

TEST_F(AudioMgrTest, ThePoolGrowsToTheEffectsPlayingAtOnceAndThenReusesItsFirstIdleChannel) {
    AudioMgr& audio = Start();
    // No time passes between the three calls, so no channel falls idle and each call has to add
    // one.
    for (int i = 0; i < 3; ++i) {
        audio.PlayDynamicEffect("BlockDrop", 0, true);
    }
    ASSERT_EQ(3u, audio.DynamicEffectSources().size());
    for (const auto& source : audio.DynamicEffectSources()) {
        EXPECT_TRUE(source->IsPlaying());
    }

    RunFor(1);  // 0.5 s effects have ended
    audio.PlayDynamicEffect("prize_popup", 0, true);

    ASSERT_EQ(3u, audio.DynamicEffectSources().size());
    // All three channels are idle by now. The search starts from the front, so the new effect
    // lands on channel 0 and the pool stays at three.
    EXPECT_EQ("prize_popup", ClipName(audio.DynamicEffectSources()[0].Get()));
    EXPECT_TRUE(audio.DynamicEffectSources()[0]->IsPlaying());
    EXPECT_FALSE(audio.DynamicEffectSources()[1]->IsPlaying());
}

TEST_F(AudioMgrTest, ADelayedEffectStartsLateAndHoldsItsChannelMeanwhile) {
    AudioMgr& audio = Start();
    audio.PlayDynamicEffect("BlockDrop", 1, true);
    audio.PlayDynamicEffect("BlockDrop", 0, true);
    // The waiting effect already counts as busy. Otherwise the second call would take over its
    // channel and the delayed sound would be lost.
    EXPECT_EQ(2u, audio.DynamicEffectSources().size());

    // At 0.7 s channel 0 still waits for its start at 1 s, while channel 1 played from 0 to 0.5 s.
    RunFor(0.7);
    EXPECT_TRUE(audio.DynamicEffectSources()[0]->IsPlaying());   // still waiting
    EXPECT_FALSE(audio.DynamicEffectSources()[1]->IsPlaying());  // played and ended
    // Now at 1.7 s: the delayed effect ran from 1 s to 1.5 s and is over as well.
    RunFor(1);
    EXPECT_FALSE(audio.DynamicEffectSources()[0]->IsPlaying());
}

TEST_F(AudioMgrTest, ScaledEffectsStartAtTheTimeScaleAndUnscaledOnesStayAtNormalPitch) {
    AudioMgr& audio = Start();
    QuorelCore::TimeUtil::SetTimeScale(0.5f);
    audio.PlayDynamicEffect("BlockDrop", 0, false);
    audio.PlayDynamicEffect("BlockDrop", 0, true);
    Engine::AudioSource* scaled = audio.DynamicEffectSources()[0].Get();
    Engine::AudioSource* unscaled = audio.DynamicEffectSources()[1].Get();
    // The scaled effect takes the time scale at the moment it starts, here 0.5, as its pitch.
    EXPECT_FLOAT_EQ(0.5f, scaled->pitch);
    EXPECT_FLOAT_EQ(1, unscaled->pitch);

    unscaled->pitch = 0.3f;  // whatever happened to it, a time-scale change puts it back
    QuorelCore::TimeUtil::SetTimeScale(0.25f);
    // Later changes do not reach a scaled effect, which keeps 0.5 although the scale is now 0.25.
    // Only the channels on the normal-pitch list are written again.
    EXPECT_FLOAT_EQ(0.5f, scaled->pitch);
    EXPECT_FLOAT_EQ(1, unscaled->pitch);

    // Reused without `unscaled`, the channel leaves the normal-pitch list.
    RunFor(2);
    audio.PlayDynamicEffect("BlockDrop", 0, false);
    // Two calls are needed: the first takes channel 0 and the second reaches channel 1, the one
    // that was unscaled before.
    audio.PlayDynamicEffect("BlockDrop", 0, false);
    QuorelCore::TimeUtil::SetTimeScale(0.75f);
    // 0.25 is the scale at which the effect was restarted. Had the channel stayed on the
    // normal-pitch list, the change to 0.75 would have put it back to 1.
    EXPECT_FLOAT_EQ(0.25f, unscaled->pitch);
}

TEST_F(AudioMgrTest, AFullOnceEffectNeverCutsOffTheSingleChannel) {
    AudioMgr& audio = Start();
    audio.PlayOnceEffect("prize_popup", false, true);
    // The 0.5 s popup still holds the channel, so this request is dropped and not queued; the same
    // call succeeds once the channel is free.
    audio.PlayFullOnceEffect("BlockDrop");
    EXPECT_EQ("prize_popup", ClipName(audio.EffectSource()));

    RunFor(1);
    audio.PlayFullOnceEffect("BlockDrop");
    EXPECT_EQ("BlockDrop", ClipName(audio.EffectSource()));
    EXPECT_TRUE(audio.EffectSource()->IsPlaying());
}

TEST_F(AudioMgrTest, AMissingSoundIsLoggedOnceAndChangesNothing) {
    AudioMgr& audio = Start();
    audio.PlayBGM("bgm_MainScene", true);
    audio.PlayBGM("bgm_Absent", true);
    // Repeated on purpose: a path that failed once is not reported again.
    audio.PlayBGM("bgm_Absent", true);
    audio.PlayDynamicEffect("Absent", 0, true);
    audio.PlayOnceEffect("Absent", false, true);

    EXPECT_EQ("bgm_MainScene", ClipName(audio.BgmSource()));
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
    EXPECT_EQ(1, WarningsContaining("Audio/bgm_Absent"));
    // The dynamic and the single-channel request lead to the same path, so they share one warning
    // between them.
    EXPECT_EQ(1, WarningsContaining("Audio/Absent"));
    // The channel taken for the effect stays in the pool, idle.
    ASSERT_EQ(1u, audio.DynamicEffectSources().size());
    EXPECT_FALSE(audio.DynamicEffectSources()[0]->IsPlaying());
    EXPECT_FALSE(audio.EffectSource()->IsPlaying());
}

TEST_F(AudioMgrTest, EffectsOffIgnoresEveryEffectButMusicStillChangesTrack) {
    AudioMgr& audio = Start();
    audio.SetIsOpenEffect(false);
    audio.PlayDynamicEffect("BlockDrop", 0, true);
    // A delayed request must be turned away as well, without reserving a channel for later.
    audio.PlayDynamicEffect("BlockDrop", 0.5f, true);
    audio.PlayOnceEffect("prize_popup", false, true);
    audio.PlayUIAudio();
    audio.PlayBGM("bgm_MainScene", true);

    // The pool is still empty, so the switch is tested before a channel is taken, unlike with a
    // missing sound, which leaves an idle one behind.
    EXPECT_TRUE(audio.DynamicEffectSources().empty());
    EXPECT_FALSE(audio.EffectSource()->IsPlaying());
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
}

TEST_F(AudioMgrTest, PauseHoldsEveryChannelAndTheToolkitsSoundsUntilResumed) {
    AudioMgr& audio = Start();
    // A channel made on request is not part of the dynamic pool, yet pausing has to reach it too.
    Engine::AudioSource* own = audio.NewAudioSource();
    audio.PlayBGM("bgm_MainScene", true);
    audio.PlayOnceEffect("prize_popup", false, true);
    audio.PlayOnceEffect(own, "prize_popup", true, true);
    audio.PlayDynamicEffect("BlockDrop", 0, true);
    const std::vector<Engine::AudioSource*> all{audio.BgmSource(), audio.EffectSource(), own,
                                                audio.DynamicEffectSources()[0].Get()};

    audio.PauseAllSource();
    // Far longer than the 0.5 s effects, so a channel that had gone on running would have ended by
    // now and would not report itself as paused.
    RunFor(3);
    for (Engine::AudioSource* source : all) {
        EXPECT_TRUE(source->IsPaused()) << ClipName(source);
    }
    EXPECT_FALSE(audio.IsUiKitSoundOn());

    audio.UnPauseAllSource();
    for (Engine::AudioSource* source : all) {
        EXPECT_TRUE(source->IsPlaying()) << ClipName(source);
    }
    EXPECT_TRUE(audio.IsUiKitSoundOn());
    EXPECT_TRUE(own->loop);
    // Extra channels sit on a scene object of this name, which anything looking them up in the
    // scene depends on.
    EXPECT_EQ(own->GetSceneObject()->Name(), "NewEffectSources");
}

TEST_F(AudioMgrTest, ChannelVolumesReadTheFirstChannelAndZeroWithoutOne) {
    AudioMgr& audio = Start();
    EXPECT_FLOAT_EQ(0, audio.NewEffectVolume());
    EXPECT_FLOAT_EQ(0, audio.DynamicEffectVolume());

    Engine::AudioSource* a = audio.NewAudioSource();
    Engine::AudioSource* b = audio.NewAudioSource();
    // The setter writes to both extra channels, while the getter reads only the first of them.
    audio.SetNewEffectVolume(0.4f);
    EXPECT_FLOAT_EQ(0.4f, a->volume);
    EXPECT_FLOAT_EQ(0.4f, b->volume);
    EXPECT_FLOAT_EQ(0.4f, audio.NewEffectVolume());

    audio.SetTimeScaleAndSoundVolume(0.5f, 0.3f);
    // The first argument becomes the music volume, and the second goes to the effect channels, the
    // extra ones included.
    EXPECT_FLOAT_EQ(0.5f, audio.BgmVolume());
    EXPECT_FLOAT_EQ(0.3f, audio.EffectVolume());
    EXPECT_FLOAT_EQ(0.3f, b->volume);
}

TEST_F(AudioMgrTest, TheDefaultButtonSoundPlaysThroughTheManagerAtTheToolkitsVolume) {
    AudioMgr& audio = Start();
    audio.InitDefaultButtonClickSound("");
    EXPECT_EQ("Audio/ui_ButtonDefault", Toolkit::Config::buttonSound);

    // At volume 0 the manager does not start the sound at all, so the single effect channel stays
    // free.
    Toolkit::Config::buttonSoundVolumeScale = 0;
    Toolkit::Config::PlayButtonSound();
    EXPECT_FALSE(audio.EffectSource()->IsPlaying());

    Toolkit::Config::buttonSoundVolumeScale = 1;
    audio.PauseAllSource();
    // A click during a pause is discarded rather than held back, which is why nothing plays after
    // resuming.
    Toolkit::Config::PlayButtonSound();
    audio.UnPauseAllSource();
    EXPECT_FALSE(audio.EffectSource()->IsPlaying());

    Toolkit::Config::PlayButtonSound();
    EXPECT_TRUE(audio.EffectSource()->IsPlaying());
    // The button sound lasts 0.2 s and does not loop, so it has ended by now.
    RunFor(0.5);
    EXPECT_FALSE(audio.EffectSource()->IsPlaying());
}

TEST_F(AudioMgrTest, AMissingDefaultButtonSoundLeavesTheToolkitsSoundAlone) {
    // A recognisable value, set before the start, so that an overwrite by either Start or the
    // failed initialisation would show.
    Toolkit::Config::buttonSound = "Audio/previous";
    AudioMgr& audio = Start();
    audio.InitDefaultButtonClickSound("ui_Absent");
    EXPECT_EQ("Audio/previous", Toolkit::Config::buttonSound);
    EXPECT_EQ(1, WarningsContaining("Audio/ui_Absent"));
}

// Every sound the game plays ships in the resource folder with a length.
TEST_F(AudioMgrTest, EverySoundTheGamePlaysIsShipped) {
    // Points the lookups at the game's own resource folder before the manager starts, so the names
    // below are not resolved from the fixture's descriptions.
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    AudioMgr& audio = Start();
    const char* names[] = {
        "music_Amazing",    "music_Excellent",    "music_good",  "music_great",   "EliminateEffect",
        "BlockDrop",        "GameOver",           "fireworks_0", "fireworks_00",  "fireworks_01",
        "fireworks_02",     "add_coin",           "get_coins",   "item_metoer",   "Item_click",
        "su_brick_refresh", "clickCantEliminate", "readygo",     "prize_popup",   "StageClear",
        "tips_popup",       "spin_start",         "spin_end",    "openPanel",     "tutorial_popup",
        "ui_ButtonDefault", "bgm_MainScene",      "ppk_click",   "Christmas_Spin"};
    for (const char* name : names) {
        // Frees the single channel first, so a sound still playing from the previous round cannot
        // affect the next one.
        audio.StopOnceEffect();
        audio.PlayOnceEffect(name, false, true);
        // Comparing the name matters as well as the playing state, because a sound that fails to
        // load can leave the previous clip on the channel.
        EXPECT_EQ(name, ClipName(audio.EffectSource()));
        EXPECT_TRUE(audio.EffectSource()->IsPlaying()) << name;
    }
    // Covers the whole list at once: a warning from the manager about any of the names fails the
    // test.
    EXPECT_EQ(0, WarningsContaining("[AudioMgr]"));
}

}  // namespace
