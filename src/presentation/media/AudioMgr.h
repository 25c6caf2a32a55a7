#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "core/mgr/BaseComponentMgr.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// The game's sounds: one looping music track, one shared single-effect channel, channels that
// callers keep for themselves and a pool of channels for overlapping effects that grows to the
// largest number playing at once. Sounds are resources named below "Audio/"; a name with no
// sound is logged once and plays nothing. The music and effects switches persist under
// "AudioMgr_isOpenBGM" and "AudioMgr_isOpenEffect"; the toolkit's button sounds play through
// the manager at the toolkit's volume, which Init sets from the effects switch.
//
// A sound either keeps normal pitch (unscaled) whatever the time scale, or starts at the time
// scale of the moment it starts. Main thread only.
class AudioMgr : public BaseComponentMgr<AudioMgr> {
  public:
    using Source = Engine::AudioSource;

    static constexpr const char* ResourceDir = "Audio/";
    static constexpr bool IsUnscaleTime = true;
    static constexpr const char* DefaultButtonSound = "ui_ButtonDefault";
    static constexpr const char* NewEffectSourcesName = "NewEffectSources";
    static constexpr const char* DynamicEffectSourcesName = "DynamicEffectSources";

    void Init() override;
    void Dispose() override;

    // --- switches and volumes
    bool IsOpenBGM() const { return isOpenBGM; }
    // Stores and writes the switch; the music channel is enabled and played, or disabled and
    // paused.
    void SetIsOpenBGM(bool isOpen);
    bool IsOpenEffect() const { return isOpenEffect; }
    // Stores and writes the switch; running effects go on and the toolkit's volume is left to
    // the caller.
    void SetIsOpenEffect(bool isOpen);
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float EffectVolume() const;
    void SetEffectVolume(float volume);
    // The first channel's volume, 0 without one; setting writes every channel of the kind.
    float NewEffectVolume() const { return FirstVolume(newEffectSources); }
    void SetNewEffectVolume(float volume) { SetVolumes(newEffectSources, volume); }
    float DynamicEffectVolume() const { return FirstVolume(dynamicEffectSources); }
    void SetDynamicEffectVolume(float volume) { SetVolumes(dynamicEffectSources, volume); }

    // --- music
    // Puts the track on the music channel and plays it while music is on; the track already
    // there is left as it is (not restarted, even when paused).
    void PlayBGM(std::string_view name, bool unscaled);
    void StopBGM();

    // --- the shared single-effect channel
    void PlayOnceEffect(std::string_view name, bool loop, bool unscaled);
    // Only when the channel is not playing: it never cuts an effect off.
    void PlayFullOnceEffect(std::string_view name);
    void StopOnceEffect() { StopOnceEffect(effectSource.Get()); }
    void PauseOnceEffect() { PauseOnceEffect(effectSource.Get()); }
    void ContinuousOnceEffect() { ContinuousOnceEffect(effectSource.Get()); }

    // --- channels callers keep (made by NewAudioSource)
    Source* NewAudioSource();
    void PlayOnceEffect(Source* source, std::string_view name, bool loop, bool unscaled);
    void PlayFullOnceEffect(Source* source, std::string_view name);
    void StopOnceEffect(Source* source);
    void PauseOnceEffect(Source* source);
    void ContinuousOnceEffect(Source* source);

    // --- pooled effects
    // On the first idle pooled channel, or a new one; a non-zero delay starts it that much later.
    void PlayDynamicEffect(std::string_view name, float delay, bool unscaled);
    void PlayUIAudio();
    void PlayPlayGameAudio(std::string_view name, float delay);

    // Every channel and the toolkit's sounds.
    void PauseAllSource();
    void UnPauseAllSource();
    void SetTimeScaleAndSoundVolume(float timeScale, float volume);

    // --- start-up hooks
    // The permanent sound clips, once the permanent assets have loaded.
    void InitPermanentAudioClip();
    // "Audio/" + the name ("ui_ButtonDefault" when empty) becomes the toolkit's button sound
    // when it exists.
    void InitDefaultButtonClickSound(std::string_view name);

    // --- for observers
    Source* BgmSource() const { return bgmSource.Get(); }
    Source* EffectSource() const { return effectSource.Get(); }
    const std::vector<Engine::Ref<Source>>& DynamicEffectSources() const {
        return dynamicEffectSources;
    }
    const std::vector<Engine::Ref<Source>>& NewEffectSources() const { return newEffectSources; }
    bool IsUiKitSoundOn() const { return isUiKitSoundOn; }

  private:
    using SourceList = std::vector<Engine::Ref<Source>>;

    void InitAudioMode();
    void OnTimeScaleChange(const Payload& payload);
    // The clip of that name: the channel's own when it is the one, else the permanent clips,
    // else the current scene's loader. Null (logged once per name) when there is none.
    Engine::AudioClipPtr FindClip(const Source* source, std::string_view name);
    Engine::AudioClipPtr LoadClip(const std::string& path);
    void ApplyPitch(Source& source, bool unscaled);
    Source* AddChannel(Engine::SceneObject* holder, bool loop);
    Source* IdlePooledChannel();
    void PlayUiKitSound(std::string_view path, float volumeScale);
    static float FirstVolume(const SourceList& sources);
    static void SetVolumes(const SourceList& sources, float volume);
    static void ForEachLive(const SourceList& sources, void (Source::*operation)());

    std::map<std::string, Engine::AudioClipPtr, std::less<>> audioClipCacheDict;
    Engine::Ref<Engine::SceneObject> newEffectSourcesRoot;
    Engine::Ref<Engine::SceneObject> dynamicEffectSourcesRoot;
    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Source> bgmSource;
    Engine::Ref<Source> effectSource;
    SourceList newEffectSources;
    SourceList dynamicEffectSources;
    SourceList unscaleTimeSounds;
    bool isOpenBGM = true;
    bool isOpenEffect = true;
    bool isUiKitSoundOn = true;
    // Names already reported missing, so each is logged once.
    std::set<std::string, std::less<>> missingClips;
    ListenerSet listeners;
};

}  // namespace QuorelCore
