/*
 * Turns JSON text into the animations, skins, bones and slots of a skeleton. Load fetches the text
 * and passes it to Parse, which reads one section after another into a single result; a section of
 * the wrong type costs a warning and leaves that part empty, while the others are still read. The
 * helpers above Parse check types before converting, because the JSON library throws on a
 * mismatched conversion.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/app/LogConsole.h"
#include "engine/storage/Resources.h"

namespace Skeleton {
namespace {

using nlohmann::json;

void Warn(std::string_view source, const std::string& what) {
    Engine::LogConsole::Write(Engine::LogType::Warning,
                              "[Skeleton]" + std::string(source) + ": " + what);
}

bool ReadEvent(const json& j, EventInfo& out) {
    // The time is first fetched as plain json, since value() with a float default throws when the
    // file holds a text there. A missing time counts as 0.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        !j.value("time", json(0)).is_number()) {
        return false;
    }
    out.name = j["name"].get<std::string>();
    out.time = j.value("time", 0.0f);
    out.sound = j.contains("sound") && j["sound"].is_boolean() && j["sound"].get<bool>();
    // A negative time rejects the event even though out is already filled, so the caller must drop
    // out on false.
    return out.time >= 0;
}

// A number (the duration) or { "duration", "events" }; false when malformed.
bool ReadAnimation(const std::string& name, const json& j, AnimationInfo& out,
                   std::string_view source) {
    out.name = name;
    // Points at the number itself in the short form, or at the "duration" member in the object
    // form, so one check below serves both.
    const json* duration = &j;
    if (j.is_object()) {
        if (!j.contains("duration")) {
            return false;
        }
        duration = &j["duration"];
        const json events = j.value("events", json::array());
        if (!events.is_array()) {
            Warn(source, "events of animation " + name + " are not a list");
        }
        for (const json& e : events.is_array() ? events : json::array()) {
            EventInfo event;
            if (ReadEvent(e, event)) {
                out.events.push_back(event);
            } else {
                Warn(source, "bad event in animation " + name + " skipped");
            }
        }
        // The stable sort keeps events of equal time in file order: times 0.4, 0.2, 0.2 become
        // 0.2, 0.2, 0.4, with the two at 0.2 in the order they were written.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const EventInfo& a, const EventInfo& b) { return a.time < b.time; });
    }
    // Zero is a valid length. On false the caller discards the whole animation, including the
    // events read above.
    if (!duration->is_number() || duration->get<float>() < 0) {
        return false;
    }
    out.duration = duration->get<float>();
    return true;
}

template <class Add>
void ReadNames(const json& root, const char* key, Add add, std::string_view source) {
    // A missing list is allowed and gives no warning. The check also has to precede root[key],
    // which is undefined on a const json without that key.
    if (!root.contains(key)) {
        return;
    }
    if (!root[key].is_array()) {
        Warn(source, std::string(key) + " is not a list");
        return;
    }
    for (const json& name : root[key]) {
        if (name.is_string()) {
            add(name.get<std::string>());
        } else {
            Warn(source, std::string("a name in ") + key + " is not a text");
        }
    }
}

}  // namespace

SkeletonData SkeletonData::Load(std::string_view path) {
    auto asset = Engine::Resources::LoadText(path);
    if (!asset) {
        Warn(path, "skeleton data not found, the skeleton stays idle");
        SkeletonData empty;
        empty.path = path;
        return empty;
    }
    return Parse(asset->text, path);
}

SkeletonData SkeletonData::Parse(std::string_view text, std::string_view source) {
    SkeletonData data;
    data.path = source;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Warn(source, "malformed skeleton data, the skeleton stays idle");
        return data;
    }
    // Without an "animations" key this is an empty object: nothing is warned, but the result
    // counts as Empty().
    const json animations = root.value("animations", json::object());
    if (!animations.is_object()) {
        Warn(source, "animations is not an object");
    } else {
        for (const auto& [name, value] : animations.items()) {
            AnimationInfo info;
            if (ReadAnimation(name, value, info, source)) {
                data.animations.push_back(std::move(info));
            } else {
                Warn(source, "bad animation " + name + " skipped");
            }
        }
    }
    ReadNames(
        root, "skins", [&](std::string s) { data.skins.push_back(std::move(s)); }, source);
    ReadNames(
        root, "bones", [&](std::string s) { data.bones.push_back(std::move(s)); }, source);
    const json slots = root.value("slots", json::object());
    if (slots.is_object()) {
        for (const auto& [name, value] : slots.items()) {
            // A value that is not a text still creates the slot, with nothing attached: "weapon":
            // null makes HasSlot("weapon") true and its setup attachment "".
            data.slots[name] = value.is_string() ? value.get<std::string>() : std::string();
        }
    } else {
        Warn(source, "slots is not an object");
    }
    return data;
}

// The result points into the animations vector, so it is valid only until that vector changes or
// this object is assigned or destroyed.
const AnimationInfo* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationInfo& a : animations) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

bool SkeletonData::HasSlot(std::string_view name) const {
    return slots.find(name) != slots.end();
}

bool SkeletonData::HasBone(std::string_view name) const {
    return std::find(bones.begin(), bones.end(), name) != bones.end();
}

}  // namespace Skeleton
