/*
 * Turns sound names into clips and plays them on channels, which are audio sources attached to the
 * manager's own object or to two child holders. Init has to run first, because it creates the
 * channels and holders; until then the play calls find no channel and return. A play request
 * checks its switch and name, gets a clip from FindClip, sets the pitch through ApplyPitch and
 * then starts the channel. Sounds from the toolkit come in through a callback that Init installs
 * and Dispose clears. Channels are held as references that may have gone null, so they are tested
 * before use.
 */
#include "presentation/media/AudioMgr.h"

#include <algorithm>

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/time/Time.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SceneMgr.h"
#include "toolkit/Config.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

// For example, "ui_ButtonDefault" becomes "Audio/ui_ButtonDefault". This full path is the key in
// both audioClipCacheDict and missingClips, so lookups must use the same form.
std::string PathOf(std::string_view name) {
    return std::string(AudioMgr::ResourceDir) + std::string(name);
}

// Clips are named after the last part of their path.
bool IsClipNamed(const Engine::AudioSource* source, std::string_view name) {
    // A null source counts as no match, which lets PlayUiKitSound call FindClip without a channel.
    return source != nullptr && source->clip != nullptr && source->clip->name == name;
}

}  // namespace

void AudioMgr::Init() {
    BaseComponentMgr::Init();
    listeners.Add<&AudioMgr::OnTimeScaleChange>(AppDispatcher::Instance(), AppMsg::TimeScale_Change,
                                                this);
    Engine::SceneObject* own = GetSceneObject();
    audioListener = own->AddComponent<Engine::AudioListener>();
    bgmSource = AddChannel(own, true);
    effectSource = AddChannel(own, false);
    newEffectSourcesRoot = Engine::SceneObject::Create(NewEffectSourcesName, own);
    dynamicEffectSourcesRoot = Engine::SceneObject::Create(DynamicEffectSourcesName, own);
    // The callback asks for the instance at each call instead of capturing this, so a sound
    // requested when there is no manager is dropped.
    Toolkit::Config::soundPlayer = [](std::string_view path, float volumeScale) {
        if (AudioMgr* audio = AudioMgr::Instance()) {
            audio->PlayUiKitSound(path, volumeScale);
        }
    };
    InitAudioMode();
}

void AudioMgr::Dispose() {
    // The listeners and the toolkit callback go before the base teardown, so neither can call into
    // a manager that is being taken down.
    listeners.RemoveAll();
    Toolkit::Config::soundPlayer = nullptr;
    BaseComponentMgr::Dispose();
}

void AudioMgr::InitAudioMode() {
    isOpenBGM = PrefsUtil::ReadBool(PrefsKeys::AudioMgr_isOpenBGM, true);
    isOpenEffect = PrefsUtil::ReadBool(PrefsKeys::AudioMgr_isOpenEffect, true);
    // With effects off the scale is 0, and PlayUiKitSound rejects a volume of 0 or less.
    Toolkit::Config::buttonSoundVolumeScale = isOpenEffect ? 1.0f : 0.0f;
}

AudioMgr::Source* AudioMgr::AddChannel(Engine::SceneObject* holder, bool loop) {
    auto* source = holder->AddComponent<Source>();
    // A channel starts only through an explicit play call, never by itself when it is created.
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

// --- switches and volumes

void AudioMgr::SetIsOpenBGM(bool isOpen) {
    isOpenBGM = isOpen;
    // The switch is stored before the channel is looked at, so the choice is kept even when there
    // is no music channel.
    PrefsUtil::WriteBool(PrefsKeys::AudioMgr_isOpenBGM, isOpen);
    Source* bgm = bgmSource.Get();
    if (bgm == nullptr) {
        return;
    }
    // Enabling comes before Play so that Play acts on an enabled channel. As the channel was
    // paused and not stopped, the track goes on from where it was.
    bgm->SetEnabled(isOpen);
    if (isOpen) {
        bgm->Play();
    } else {
        bgm->Pause();
    }
}

void AudioMgr::SetIsOpenEffect(bool isOpen) {
    // Read at the start of PlayOnceEffect and PlayDynamicEffect, so it holds back new effects
    // only.
    isOpenEffect = isOpen;
    PrefsUtil::WriteBool(PrefsKeys::AudioMgr_isOpenEffect, isOpen);
}

float AudioMgr::BgmVolume() const {
    return bgmSource ? bgmSource->volume : 0;
}

void AudioMgr::SetBgmVolume(float volume) {
    if (bgmSource) {
        bgmSource->volume = volume;
    }
}

float AudioMgr::EffectVolume() const {
    return effectSource ? effectSource->volume : 0;
}

void AudioMgr::SetEffectVolume(float volume) {
    if (effectSource) {
        effectSource->volume = volume;
    }
}

// Null references are skipped: with a null one first, then channels at 0.4 and 0.9, the result is
// 0.4.
float AudioMgr::FirstVolume(const SourceList& sources) {
    for (const Engine::Ref<Source>& source : sources) {
        if (source) {
            return source->volume;
        }
    }
    return 0;
}

// Reaches the channels in the list at this moment; one added later is not given this volume.
void AudioMgr::SetVolumes(const SourceList& sources, float volume) {
    for (const Engine::Ref<Source>& source : sources) {
        if (source) {
            source->volume = volume;
        }
    }
}

// --- finding clips and pitch

Engine::AudioClipPtr AudioMgr::FindClip(const Source* source, std::string_view name) {
    // The channel's own clip is tried first, which saves building the path and searching when the
    // same sound repeats.
    if (IsClipNamed(source, name)) {
        return source->clip;
    }
    const std::string path = PathOf(name);
    if (auto found = audioClipCacheDict.find(path); found != audioClipCacheDict.end()) {
        return found->second;
    }
    return LoadClip(path);
}

Engine::AudioClipPtr AudioMgr::LoadClip(const std::string& path) {
    // Before the first scene is entered the global loader serves the same cache.
    AssetLoader* loader = SceneMgr::Instance()->GetCurrLoader();
    if (loader == nullptr) {
        loader = &ResMgr::Instance()->Loader();
    }
    Engine::AudioClipPtr clip = loader->GetCache<Engine::AudioClip>(path, UAssetType::AudioClip);
    // insert reports true only for a path not seen before, so a second request for the same
    // missing sound is looked up again but not logged.
    if (clip == nullptr && missingClips.insert(path).second) {
        LogUtil::LogWarning("[AudioMgr]No sound at " + path);
    }
    return clip;
}

// Keeps unscaleTimeSounds in step with how each channel was last started: listed once when
// unscaled, taken out when scaled. At time scale 0.5 a scaled sound gets pitch 0.5, while an
// unscaled one gets NormalTimeScale. Must run for each new sound, since a reused channel still has
// the pitch of its last one.
void AudioMgr::ApplyPitch(Source& source, bool unscaled) {
    auto listed = std::find(unscaleTimeSounds.begin(), unscaleTimeSounds.end(), &source);
    if (unscaled) {
        if (listed == unscaleTimeSounds.end()) {
            unscaleTimeSounds.emplace_back(&source);
        }
        source.pitch = TimeUtil::NormalTimeScale;
        return;
    }
    if (listed != unscaleTimeSounds.end()) {
        unscaleTimeSounds.erase(listed);
    }
    source.pitch = Engine::Time::TimeScale();
}

// Puts the normal pitch back on the listed channels. Scaled sounds are not in the list and keep
// the pitch they started with.
void AudioMgr::OnTimeScaleChange(const Payload& /*payload*/) {
    for (const Engine::Ref<Source>& source : unscaleTimeSounds) {
        if (source) {
            source->pitch = TimeUtil::NormalTimeScale;
        }
    }
}

// --- music

void AudioMgr::PlayBGM(std::string_view name, bool unscaled) {
    Source* bgm = bgmSource.Get();
    if (name.empty() || bgm == nullptr || IsClipNamed(bgm, name)) {
        return;
    }
    Engine::AudioClipPtr clip = FindClip(bgm, name);
    if (clip == nullptr) {
        return;
    }
    // The clip is set even while music is off, so that SetIsOpenBGM(true) later starts this track.
    bgm->clip = std::move(clip);
    if (!isOpenBGM) {
        return;
    }
    ApplyPitch(*bgm, unscaled);
    bgm->Stop();  // a paused channel would resume the old track's position
    bgm->Play();
}

void AudioMgr::StopBGM() {
    if (Source* bgm = bgmSource.Get()) {
        bgm->Stop();
        // Clearing the clip matters: PlayBGM returns early when the channel already holds the
        // named track, so the same track could not be started again after a stop.
        bgm->clip = nullptr;
    }
}

// --- single-effect channels

void AudioMgr::PlayOnceEffect(std::string_view name, bool loop, bool unscaled) {
    PlayOnceEffect(effectSource.Get(), name, loop, unscaled);
}

void AudioMgr::PlayFullOnceEffect(std::string_view name) {
    PlayFullOnceEffect(effectSource.Get(), name);
}

void AudioMgr::PlayOnceEffect(Source* source, std::string_view name, bool loop, bool unscaled) {
    if (!isOpenEffect || name.empty() || source == nullptr) {
        return;
    }
    // The clip is looked up before the channel is touched, so a missing sound leaves the running
    // effect alone.
    Engine::AudioClipPtr clip = FindClip(source, name);
    if (clip == nullptr) {
        return;
    }
    if (source->loop != loop) {
        source->loop = loop;
    }
    source->clip = std::move(clip);
    ApplyPitch(*source, unscaled);
    source->Stop();  // a paused channel would resume; an effect starts from its beginning
    source->Play();
}

void AudioMgr::PlayFullOnceEffect(Source* source, std::string_view name) {
    // The test is on this one channel, so effects on other channels do not hold it back.
    if (source != nullptr && !source->IsPlaying()) {
        PlayOnceEffect(source, name, false, IsUnscaleTime);
    }
}

void AudioMgr::StopOnceEffect(Source* source) {
    if (source != nullptr) {
        source->Stop();
        source->clip = nullptr;
    }
}

void AudioMgr::PauseOnceEffect(Source* source) {
    if (source != nullptr) {
        source->Pause();
    }
}

void AudioMgr::ContinuousOnceEffect(Source* source) {
    if (source != nullptr) {
        source->Play();
    }
}

AudioMgr::Source* AudioMgr::NewAudioSource() {
    Engine::SceneObject* holder = newEffectSourcesRoot.Get();
    if (holder == nullptr) {
        return nullptr;
    }
    Source* source = AddChannel(holder, false);
    // Listing the channel is what lets the volume and pause calls for all channels reach it. The
    // caller gets a plain pointer and does not own the channel.
    newEffectSources.emplace_back(source);
    return source;
}

// --- pooled effects

AudioMgr::Source* AudioMgr::IdlePooledChannel() {
    // With three channels of which only the second is idle, the second is returned; with all three
    // playing, a fourth is added and stays in the pool.
    for (const Engine::Ref<Source>& source : dynamicEffectSources) {
        if (source && !source->IsPlaying()) {
            return source.Get();
        }
    }
    Engine::SceneObject* holder = dynamicEffectSourcesRoot.Get();
    if (holder == nullptr) {
        return nullptr;
    }
    Source* added = AddChannel(holder, false);
    dynamicEffectSources.emplace_back(added);
    return added;
}

void AudioMgr::PlayDynamicEffect(std::string_view name, float delay, bool unscaled) {
    if (!isOpenEffect || name.empty()) {
        return;
    }
    // The channel is taken before the clip is known, so a missing sound can still add one. It
    // stays idle and serves a later effect.
    Source* source = IdlePooledChannel();
    if (source == nullptr) {
        return;
    }
    Engine::AudioClipPtr clip = FindClip(source, name);
    if (clip == nullptr) {
        return;
    }
    source->clip = std::move(clip);
    ApplyPitch(*source, unscaled);
    if (delay != 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

void AudioMgr::PlayUIAudio() {
    // Uses the shared channel, so it cuts off an effect playing there, and it is silent while
    // effects are off.
    PlayOnceEffect(DefaultButtonSound, false, IsUnscaleTime);
}

void AudioMgr::PlayPlayGameAudio(std::string_view name, float delay) {
    PlayDynamicEffect(name, delay, IsUnscaleTime);
}

// --- all channels

void AudioMgr::ForEachLive(const SourceList& sources, void (Source::*operation)()) {
    for (const Engine::Ref<Source>& source : sources) {
        if (source) {
            (source.Get()->*operation)();
        }
    }
}

void AudioMgr::PauseAllSource() {
    // The two fixed channels are put in a list so that ForEachLive can do the null checks for them
    // too.
    const SourceList fixed{bgmSource, effectSource};
    ForEachLive(fixed, &Source::Pause);
    ForEachLive(newEffectSources, &Source::Pause);
    ForEachLive(dynamicEffectSources, &Source::Pause);
    // Toolkit sounds asked for while this is false are dropped, not kept for later.
    isUiKitSoundOn = false;
}

void AudioMgr::UnPauseAllSource() {
    const SourceList fixed{bgmSource, effectSource};
    ForEachLive(fixed, &Source::UnPause);
    ForEachLive(newEffectSources, &Source::UnPause);
    ForEachLive(dynamicEffectSources, &Source::UnPause);
    isUiKitSoundOn = true;
}

void AudioMgr::SetTimeScaleAndSoundVolume(float timeScale, float volume) {
    Engine::Time::SetTimeScale(timeScale);
    SetBgmVolume(timeScale);
    SetEffectVolume(volume);
    SetNewEffectVolume(volume);
    SetDynamicEffectVolume(volume);
}

// --- start-up hooks

void AudioMgr::InitPermanentAudioClip() {
    ResMgr* res = ResMgr::Instance();
    for (const auto& [path, kind] : res->GetPermanentAssets()) {
        if (kind != UAssetType::AudioClip) {
            continue;
        }
        // A clip that is not in the cache is left out, so a hit in audioClipCacheDict is never
        // null and FindClip goes on to LoadClip for the rest.
        if (auto clip = res->Loader().GetInCache<Engine::AudioClip>(path)) {
            audioClipCacheDict[path] = std::move(clip);
        }
    }
}

void AudioMgr::InitDefaultButtonClickSound(std::string_view name) {
    const std::string path = PathOf(name.empty() ? DefaultButtonSound : name);
    auto clip = ResMgr::Instance()->Loader().SyncLoad<UAssetType::AudioClip>(path);
    if (clip == nullptr) {
        // Shares missingClips with LoadClip, so a path reported by either one is not logged again
        // by the other.
        if (missingClips.insert(path).second) {
            LogUtil::LogWarning("[AudioMgr]No sound at " + path);
        }
        return;
    }
    // Reached only when the clip exists; otherwise the toolkit keeps the button sound it had. The
    // full path is stored, and PlayUiKitSound takes the prefix off again.
    Toolkit::Config::buttonSound = path;
}

// The toolkit names its sounds by resource path; they share the single-effect channel without
// interrupting what it plays.
void AudioMgr::PlayUiKitSound(std::string_view path, float volumeScale) {
    Source* source = effectSource.Get();
    if (!isUiKitSoundOn || volumeScale <= 0 || source == nullptr) {
        return;
    }
    std::string_view name = path;
    // FindClip adds the prefix itself, so without this step "Audio/ui_ButtonDefault" would be
    // searched as "Audio/Audio/ui_ButtonDefault". A path without the prefix is used as it is.
    if (name.starts_with(ResourceDir)) {
        name.remove_prefix(std::string_view(ResourceDir).size());
    }
    if (Engine::AudioClipPtr clip = FindClip(nullptr, name)) {
        // A one-shot leaves the channel's clip, loop flag and pitch as they are, so the effect
        // already on the channel plays on.
        source->PlayOneShot(clip, volumeScale);
    }
}

}  // namespace QuorelCore
