/*
 * Keeps one text and its start time in a function-local static; nothing removes an expired text,
 * Showing compares its age on each call.
 */
#include "host/Toast.h"

#include <utility>

#include "engine/time/Time.h"

namespace Host {
namespace {

struct Shown {
    std::string text;
    double since = 0;
};

Shown& Current() {
    static Shown shown;
    return shown;
}

}  // namespace

void Toast::Show(std::string text) {
    Current() = {std::move(text), Engine::Time::RealtimeSinceStartupAsDouble()};
}

std::string_view Toast::Showing() {
    const Shown& shown = Current();
    const double age = Engine::Time::RealtimeSinceStartupAsDouble() - shown.since;
    // The view points into the stored text, so a later Show or Clear invalidates it.
    return age >= 0 && age < ShortSeconds ? std::string_view(shown.text) : std::string_view();
}

void Toast::Clear() {
    Current() = {};
}

}  // namespace Host
