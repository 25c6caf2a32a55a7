/*
 * Plays a clip as a clock only: it finds the clip's length, advances a time by unscaled frame time
 * and raises events, without decoding any picture. Prepare only marks the work; the next Update
 * resolves the length and raises either the completed or the error event. Play on an unprepared
 * player requests playback and lets that step start it. Handlers may call back into the player, so
 * state is set before each event is raised.
 */
#include "engine/render/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/scene/TemplateFields.h"
#include "engine/storage/Resources.h"
#include "engine/time/CallbackGuard.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// The "length" of a description text; null when the text is not one.
std::optional<double> DescribedLength(const std::string& text) {
    // With exceptions turned off, text that is not JSON comes back as discarded. A real video file
    // therefore just falls through to the next source in LengthOf.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("length") ||
        !doc["length"].is_number() || doc["length"].get<double>() < 0) {
        return std::nullopt;
    }
    return doc["length"].get<double>();
}

// The file's own description, else one beside it, else the default.
double LengthOf(const std::filesystem::path& file) {
    if (std::optional<std::string> text = Resources::ReadFile(file)) {
        if (std::optional<double> length = DescribedLength(*text)) {
            return *length;
        }
    }
    std::filesystem::path beside = file;
    // Appends to the full name: intro.mp4 is described by intro.mp4.json.
    beside += ".json";
    if (std::optional<std::string> text = Resources::ReadFile(beside)) {
        if (std::optional<double> length = DescribedLength(*text)) {
            return *length;
        }
    }
    return VideoPlayer::kDefaultLength;
}

template <class List, class... Args>
void Raise(const List& handlers, Args&... args) {
    // A copy: a handler may add or remove handlers.
    const List copy = handlers;
    for (const auto& handler : copy) {
        CallbackGuard::Run([&] { handler(args...); });
    }
}

}  // namespace

void VideoPlayer::Prepare() {
    prepared_ = false;
    preparing_ = true;
    time_ = 0;
    length_ = 0;
}

void VideoPlayer::Play() {
    // Resuming keeps `time_` and needs no new preparation.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) {
        return;
    }
    if (prepared_) {
        playing_ = true;
        return;
    }
    playRequested_ = true;
    if (!preparing_) {
        Prepare();
    }
}

void VideoPlayer::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    playRequested_ = false;
    preparing_ = false;
    // Clearing this makes the next Play prepare again, from time 0.
    prepared_ = false;
    time_ = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (preparing_) {
        FinishPreparing();
        // The frame that finishes preparing does not advance the time, so playback begins at 0.
        return;
    }
    if (playing_) {
        // A negative speed counts as 0; time never runs backwards.
        Advance(static_cast<double>(Engine::Time::UnscaledDeltaTime()) *
                std::max(playbackSpeed, 0.0f));
    }
}

bool VideoPlayer::ResolveLength(double& length, std::string& error) const {
    if (source == VideoSource::Url) {
        std::error_code failed;
        // The error_code overload reports a failed lookup as false instead of throwing.
        if (url.empty() || !std::filesystem::is_regular_file(url, failed)) {
            error = "Cannot read file " + url;
            return false;
        }
        length = LengthOf(url);
        return true;
    }
    std::optional<std::filesystem::path> file =
        Resources::FindFile(clip, {".json", ".mp4", ".webm", ""});
    if (!file) {
        error = "No video clip " + clip;
        return false;
    }
    length = LengthOf(*file);
    return true;
}

void VideoPlayer::FinishPreparing() {
    preparing_ = false;
    std::string error;
    double length = 0;
    if (!ResolveLength(length, error)) {
        playRequested_ = false;
        Raise(errorReceived_, *this, error);
        return;
    }
    length_ = length;
    prepared_ = true;
    Raise(prepareCompleted_, *this);
    // Checked again after the event because a handler may have called Stop or Prepare. Stop drops
    // the request; Prepare keeps it for the next completion.
    if (playRequested_ && prepared_) {
        playRequested_ = false;
        playing_ = true;
    }
}

void VideoPlayer::Advance(double seconds) {
    time_ += seconds;
    if (time_ < length_) {
        return;
    }
    if (isLooping && length_ > 0) {
        // Keeps the overshoot: with length 2, time 1.5 and a step of 5, 6.5 becomes 0.5. The event
        // below is raised once, however many ends were passed.
        time_ = std::fmod(time_, length_);
    } else {
        // A length of zero ends here even when looping, since fmod by zero gives no number.
        time_ = length_;
        playing_ = false;
    }
    Raise(loopPointReached_, *this);
}

void VideoPlayer::ApplyTemplateFields(const TemplateFields& fields) {
    url = fields.GetString("url", url);
    clip = fields.GetString("clip", clip);
    source = fields.GetString("source", url.empty() ? "VideoClip" : "Url") == "Url"
                 ? VideoSource::Url
                 : VideoSource::VideoClip;
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    isLooping = fields.GetBool("isLooping", isLooping);
    playbackSpeed = fields.GetFloat("playbackSpeed", playbackSpeed);
}

}  // namespace Engine
