#pragma once

#include <string_view>

#include "engine/render/MathTypes.h"
#include "toolkit/Object.h"
#include "toolkit/ObjectRef.h"

namespace ProjectApp {

// Where reward flights start and land, in the screen toolkit's root space, as the screens that
// show those places last wrote them.
struct RewardConst {
    static inline Engine::Vector2 CreditsPos{};
    static inline Engine::Vector2 GpCardPos{};
    static inline Engine::Vector2 PhonePos{};
    // Kept for the daily task list's counter; nothing places it yet.
    static inline Engine::Vector2 DailyTaskPos{};
    // The reward window's chest, written each time that window opens.
    static inline Engine::Vector2 CongratulationChestPos{};
    // The title bar's coin counter, where floating coin texts start; reads null once it is gone.
    static inline Toolkit::ObjectRef<Toolkit::Object> CreditsText;
    // The title bar's other counters: their text fields and the components that rise and scale.
    static inline Toolkit::ObjectRef<Toolkit::Object> GpCardText;
    static inline Toolkit::ObjectRef<Toolkit::Object> PhoneText;
    static inline Toolkit::ObjectRef<Toolkit::Object> CreditsHighestObj;
    static inline Toolkit::ObjectRef<Toolkit::Object> CreditsScaleObj;
    static inline Toolkit::ObjectRef<Toolkit::Object> GpCardHighestObj;
    static inline Toolkit::ObjectRef<Toolkit::Object> GpCardScaleObj;
    static inline Toolkit::ObjectRef<Toolkit::Object> PhoneHighestObj;
    static inline Toolkit::ObjectRef<Toolkit::Object> PhoneScaleObj;
    // Seconds a counter takes to count up to its new value.
    static inline float textTime = 0.5f;
    // Arrival sound of coin flights, and of every other kind.
    static constexpr std::string_view rewardAudio = "add_coin";
    static constexpr std::string_view rewardPpkAudio = "ppk_click";
};

}  // namespace ProjectApp
