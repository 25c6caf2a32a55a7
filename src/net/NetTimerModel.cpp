/*
 * Holds shared timer records in two lists, chosen by each record's isLocal flag, and mirrors some
 * local ones into the preferences map. A record enters that map through AddTimer with saving on,
 * while SaveNetTimers refreshes entries that already exist and adds none. Without a loaded
 * document the list operations still work and the storing steps are skipped. A new id is checked
 * against the list it is about to join, so that list doesn't gain a duplicate.
 */
#include "net/NetTimerModel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/state/PreferencesMgr.h"
#include "net/NetModuleFactories.h"

namespace ProjectApp {

namespace {

// Narrows a 64-bit second count without wrapping: 2147483648 becomes 2147483647, not a negative
// number.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The preferences manager while it holds the player's document, else null.
PreferencesMgr* LoadedPreferences() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs->GetPreferences() != nullptr ? prefs : nullptr;
}

}  // namespace

// Linear search. The returned iterator points into the given list, so it is invalid once that list
// grows or loses an element.
NetTimerModel::TimerList::const_iterator NetTimerModel::Find(const TimerList& list,
                                                             std::string_view id) {
    return std::find_if(list.begin(), list.end(),
                        [id](const TimerPtr& timer) { return timer->id == id; });
}

bool NetTimerModel::AddTimer(const TimerPtr& record, bool save) {
    if (record == nullptr) {
        return false;
    }
    // The duplicate check covers this one list, so the same id can be held once as local and once
    // as server timer.
    TimerList& list = ListOf(record->isLocal);
    if (Find(list, record->id) != list.end()) {
        return false;
    }
    list.push_back(record);
    if (save && record->isLocal) {
        if (PreferencesMgr* prefs = LoadedPreferences(); prefs != nullptr) {
            (*prefs->Get(PreferencesField::netTimers))[record->id] = *record;
            // Must follow the insertion above, because the refresh inside touches existing entries
            // only.
            SaveNetTimers(true);
        }
    }
    return true;
}

NetTimerModel::TimerPtr NetTimerModel::RemoveTimer(std::string_view id) {
    if (TimerPtr removed = RemoveTimer(id, true); removed != nullptr) {
        return removed;
    }
    return RemoveTimer(id, false);
}

NetTimerModel::TimerPtr NetTimerModel::RemoveTimer(std::string_view id, bool isLocal) {
    TimerList& list = ListOf(isLocal);
    auto found = Find(list, id);
    if (found == list.end()) {
        return nullptr;
    }
    // Takes a share of the record before the erase, which invalidates the iterator and could
    // otherwise destroy the timer.
    TimerPtr removed = *found;
    list.erase(found);
    // A timer that was never stored costs no save.
    if (Unstore(id)) {
        SaveNetTimers(true);
    }
    return removed;
}

NetTimerModel::TimerPtr NetTimerModel::FindTimer(std::string_view id, bool isLocal) const {
    const TimerList& list = ListOf(isLocal);
    auto found = Find(list, id);
    return found != list.end() ? *found : nullptr;
}

bool NetTimerModel::ReplaceTimer(const TimerPtr& record) {
    if (record == nullptr) {
        return false;
    }
    auto found = Find(netTimers, record->id);
    if (found == netTimers.end()) {
        return false;
    }
    // Find returns a const iterator, so its offset is used to write the slot; the timer keeps its
    // place in the order.
    netTimers[static_cast<std::size_t>(found - netTimers.begin())] = record;
    return true;
}

bool NetTimerModel::MoveToLocalTimer(std::string_view id) {
    auto found = Find(netTimers, id);
    // An id already held locally blocks the move and leaves both lists as they were.
    if (found == netTimers.end() || Find(localTimers, id) != localTimers.end()) {
        return false;
    }
    TimerPtr timer = *found;
    netTimers.erase(found);
    // The same object changes lists, so whoever holds a pointer to it sees the new kind too.
    timer->isLocal = true;
    localTimers.push_back(std::move(timer));
    return true;
}

void NetTimerModel::InitData(int64_t serverTick) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) {
        return;
    }
    for (auto& [id, stored] : *prefs->Get(PreferencesField::netTimers)) {
        if (!stored.isLocal) {
            continue;
        }
        if (stored.outlineRun) {
            const int64_t span = serverTick - stored.startTimeStamp;
            stored.elapsed = span > stored.timeout ? Saturate(int64_t{stored.timeout} + 1)
                                                   : Saturate(stored.elapsed + span);
        }
        // A timer already live keeps its own values over the stored ones. Otherwise the list gets
        // a separate copy, and later ticks don't reach the map until SaveNetTimers.
        if (Find(localTimers, id) == localTimers.end()) {
            localTimers.push_back(std::make_shared<Data::NetTimerData>(stored));
        }
    }
}

void NetTimerModel::SaveNetTimers(bool immediate) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) {
        return;
    }
    Data::Preferences::NetTimerMap& stored = *prefs->Get(PreferencesField::netTimers);
    // Timers without an entry are passed over, which keeps those added without saving out of the
    // document.
    for (const TimerPtr& timer : localTimers) {
        if (auto entry = stored.find(timer->id); entry != stored.end()) {
            entry->second = *timer;
        }
    }
    prefs->Save(PreferencesField::netTimers);
    if (immediate) {
        prefs->ImmediateSendSave();
    }
}

bool NetTimerModel::IsStored(std::string_view id) {
    const PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) {
        return false;
    }
    // The document may have no map at all, which counts as holding no id.
    const auto& timers = prefs->GetPreferences()->netTimers;
    return timers != nullptr && timers->find(std::string(id)) != timers->end();
}

bool NetTimerModel::Unstore(std::string_view id) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) {
        return false;
    }
    return prefs->Get(PreferencesField::netTimers)->erase(std::string(id)) > 0;
}

NetTimerModel::TimerList NetTimerModel::AllTimerData() const {
    TimerList all = localTimers;
    all.insert(all.end(), netTimers.begin(), netTimers.end());
    return all;
}

}  // namespace ProjectApp
