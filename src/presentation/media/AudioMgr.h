#pragma once

#include <string>
#include <string_view>

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// The game's sounds. The engine serves no audio clips yet, so no sound plays: the manager keeps
// which music track and default button sound the game asked for, and the channels that would
// play them come with audio in the engine. Main thread only.
class AudioMgr : public BaseComponentMgr<AudioMgr> {
  public:
    static constexpr const char* DefaultButtonSound = "ui_ButtonDefault";
    static constexpr const char* AudioRoot = "Audio/";

    // "Audio/" + the name ("ui_ButtonDefault" when empty) as the toolkit's default button sound.
    void InitDefaultButtonClickSound(std::string_view name);
    // Puts "Audio/" + the name on the music channel; nothing for an empty name or the track
    // already there.
    void PlayBGM(std::string_view name, bool isUnscaleTime);
    // Keeps the permanent sound clips once the permanent assets have loaded; none of the
    // permanent assets is a sound clip.
    void InitPermanentAudioClip() {}
    // Pause / resume every playing sound.
    void PauseAllSource();
    void UnPauseAllSource();

    // The resource path of the track on the music channel; empty when none.
    const std::string& BGMPath() const { return bgmPath; }
    bool IsBGMUnscaleTime() const { return bgmUnscaleTime; }
    // The resource path of the default button sound; empty when none.
    const std::string& DefaultButtonSoundPath() const { return defaultButtonSoundPath; }

  private:
    std::string bgmPath;
    bool bgmUnscaleTime = false;
    std::string defaultButtonSoundPath;
};

}  // namespace QuorelCore
