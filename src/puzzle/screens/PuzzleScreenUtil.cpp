/*
 * Forwards the in-level screens' requests to shared services and guards their access to the
 * per-prop lists. Messages go out on one of three dispatchers, chosen by the method called. When
 * the language, channel or audio singleton is absent, a text falls back to its key and a toast,
 * sound or statistic is dropped. The prop methods treat a prop id as a zero-based index and check
 * it before use.
 */
#include "puzzle/screens/PuzzleScreenUtil.h"

#include <algorithm>
#include <cstddef>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/GpCardConstVOStatic.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "presentation/media/AudioMgr.h"

namespace ProjectApp {

void PuzzleScreenUtil::ToScreens(uint32_t id, const QuorelCore::Payload& payload) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
}

void PuzzleScreenUtil::ToGame(uint32_t id, const QuorelCore::Payload& payload) {
    QuorelCore::GameDispatcher::Instance()->Dispatch(id, payload);
}

void PuzzleScreenUtil::ToCtrl(uint32_t id, const QuorelCore::Payload& payload) {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(id, payload);
}

std::string PuzzleScreenUtil::Translate(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

void PuzzleScreenUtil::Toast(std::string_view text) {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(text);
    }
}

void PuzzleScreenUtil::PlaySound(std::string_view name) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->PlayDynamicEffect(name, 0, false);
    }
}

void PuzzleScreenUtil::Statistic(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

// A set player comes first, then the advert facade. With neither, the callback gets false at once,
// so a caller waiting for the answer can go on. An empty callback is tested only on that last
// path; the first two hand it on as it is.
void PuzzleScreenUtil::ShowVideo(const VideoCallback& callback, const std::string& tag) {
    if (videoPlayer) {
        videoPlayer(callback, tag);
    } else if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->ShowMMVideoAd(callback, tag);
    } else if (callback) {
        callback(false);
    }
}

ChannelMgr* PuzzleScreenUtil::Channel() {
    return ChannelMgr::Instance();
}

// Returns a reference without a null check, so the preferences instance must exist before the
// call.
PreferencesMgr& PuzzleScreenUtil::Prefs() {
    return *PreferencesMgr::Instance();
}

int32_t PuzzleScreenUtil::PropAt(const std::shared_ptr<std::vector<int32_t>>& list,
                                 int32_t propId) {
    // The sign is tested before the cast, since a negative id turned into size_t would become a
    // huge index.
    if (list == nullptr || propId < 0 || static_cast<std::size_t>(propId) >= list->size()) {
        return 0;
    }
    return (*list)[static_cast<std::size_t>(propId)];
}

bool PuzzleScreenUtil::AddToProp(const std::shared_ptr<std::vector<int32_t>>& list, int32_t propId,
                                 int32_t delta) {
    if (list == nullptr || propId < 0 || static_cast<std::size_t>(propId) >= list->size()) {
        return false;
    }
    int32_t& entry = (*list)[static_cast<std::size_t>(propId)];
    // With 2 in the entry, a delta of -5 gives max(0, -3) = 0, and the call still returns true.
    // Nothing caps the upper end.
    entry = std::max(0, entry + delta);
    return true;
}

// An id outside the table gets a limit of 0.
int32_t PuzzleScreenUtil::PropLimit(int32_t propId) {
    const auto& limits = Data::GpCardConstVOStatic::propLimit;
    return propId >= 0 && static_cast<std::size_t>(propId) < limits.size()
               ? limits[static_cast<std::size_t>(propId)]
               : 0;
}

}  // namespace ProjectApp
