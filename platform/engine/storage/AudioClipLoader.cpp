/*
 * Finds a sound by path, works out its sample count, rate and channels, and shares the resulting
 * clip through a cache. Load asks Read, which takes the numbers from a WAVE header or from a JSON
 * description. Problems inside Read travel as a thrown Failure, which Load turns into a warning
 * and a silent clip, so callers get a clip object in either case.
 */
#include "engine/storage/AudioClipLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/LogConsole.h"
#include "engine/storage/Resources.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// A function-local static is built on first use, so start-up order does not matter. std::less<>
// allows lookup by string_view without building a string.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Starts at the highest byte and shifts down: 44 AC 00 00 (hex) gives 0xAC44, 44100. The caller
// must make sure that at + width lies within the bytes and that width is at most 4.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Carries the reason from any depth of reading up to Load, the one place that logs it.
struct Failure {
    std::string why;
};

AudioClip FromDescription(const std::string& text) {
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw Failure{"the description is not a JSON object"};
    }
    if (!doc.contains("length") || !doc["length"].is_number() || doc["length"].get<double>() < 0 ||
        doc["length"].get<double>() > 86400) {
        throw Failure{"\"length\" must be seconds from 0 to 86400"};
    }
    AudioClip clip;
    if (doc.contains("frequency")) {
        // The range is tested on the 64-bit value, before get<int> could narrow a large number
        // into a plausible one.
        if (!doc["frequency"].is_number_integer() || doc["frequency"].get<std::int64_t>() <= 0 ||
            doc["frequency"].get<std::int64_t>() > 384000) {
            throw Failure{"\"frequency\" must be a whole number from 1 to 384000"};
        }
        clip.frequency = doc["frequency"].get<int>();
    }
    if (doc.contains("channels")) {
        if (!doc["channels"].is_number_integer() || doc["channels"].get<std::int64_t>() < 1 ||
            doc["channels"].get<std::int64_t>() > 8) {
            throw Failure{"\"channels\" must be a whole number from 1 to 8"};
        }
        clip.channels = doc["channels"].get<int>();
    }
    // Uses the frequency settled above, given or the clip's default, so it must come after that. A
    // length of 1.5 at 44100 gives 66150 samples.
    clip.samples = static_cast<int>(std::lround(doc["length"].get<double>() * clip.frequency));
    return clip;
}

AudioClip Read(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::FindFile(path, {".wav", ".json"});
    if (!file) {
        throw Failure{"no such sound"};
    }
    std::optional<std::string> bytes = Resources::ReadFile(*file);
    if (!bytes) {
        throw Failure{"cannot read " + file->filename().string()};
    }
    AudioClip clip;
    if (file->extension() == ".wav") {
        if (!AudioClipLoader::ReadWave(*bytes, clip)) {
            throw Failure{file->filename().string() + " is not a PCM WAVE file"};
        }
    } else {
        clip = FromDescription(*bytes);
    }
    clip.name = LastPart(path);
    return clip;
}

}  // namespace

// Writes to `clip` only just before returning true, so a refused file leaves it as it was.
bool AudioClipLoader::ReadWave(std::string_view bytes, AudioClip& clip) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return false;
    }
    std::uint32_t frameBytes = 0;
    std::uint32_t rate = 0;
    std::uint32_t channels = 0;
    // Chunks: a four-letter id, a little-endian size, the body padded to even length.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            channels = LittleEndian(bytes, body + 2, 2);
            rate = LittleEndian(bytes, body + 4, 4);
            // Offset 12 holds the size of one sample frame, all channels together: 4 bytes for
            // 16-bit stereo.
            frameBytes = LittleEndian(bytes, body + 12, 2);
        } else if (id == "data") {
            // Zeros here mean that no usable format chunk came before the data; the test also
            // keeps the division below from dividing by zero.
            if (frameBytes == 0 || rate == 0 || channels == 0 || rate > 384000) {
                return false;
            }
            // A truncated file plays what it holds.
            const std::uint64_t held = std::min<std::uint64_t>(size, bytes.size() - body);
            // If the header claims 400 bytes but 300 are there, 4-byte frames give 75 samples.
            clip.samples = static_cast<int>(held / frameBytes);
            clip.frequency = static_cast<int>(rate);
            clip.channels = static_cast<int>(channels);
            return true;
        }
        // An odd size skips its padding byte: 5 moves on by 6. Capping the step at the file size
        // keeps a huge claimed size from overflowing `at`; the loop then simply ends.
        at = body +
             static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
    }
    return false;
}

AudioClipPtr AudioClipLoader::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) {
        return it->second;
    }
    try {
        AudioClipPtr clip = std::make_shared<const AudioClip>(Read(path));
        // Only clips that were read well are kept. A path that failed is tried again, with a new
        // warning, on the next Load, so a sound added later can still be found.
        Cache().emplace(std::string(path), clip);
        return clip;
    } catch (const Failure& failure) {
        LogConsole::Write(LogType::Warning, "[Resources]Sound " + std::string(path) + ": " +
                                                failure.why + "; it stays silent");
        auto silent = std::make_shared<AudioClip>();
        silent->name = LastPart(path);
        silent->samples = 0;
        return silent;
    }
}

// Clips already handed out live on with their holders; the next Load of a path reads the file
// again.
void AudioClipLoader::ClearCache() {
    Cache().clear();
}

}  // namespace Engine
