#pragma once

#include <functional>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Counts the rewarded videos shown to the player once the game has started: in total
// (propUseCount) and in the current server day (propUseCountInDaily, cleared on ServerNewDays).
class PropLimitCtrl : public QuorelCore::BaseCtrl {
  public:
    static PropLimitCtrl* instance() { return sInstance; }
    // Whether the game-start message has come; filled by the composition root from the money
    // module. Unfilled, the game counts as not started.
    static inline std::function<bool()> IsGameStart;

    ~PropLimitCtrl() override;

    void addPropUseCount();
    // Whether today's videos reached the limit of the PropLimit row band the total falls in.
    bool IsPropLimited() const;
    void OnServerNewDays(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override { sInstance = this; }
    void OnDispose() override {}
    void AddListener() override;

  private:
    static bool GameStarted() { return IsGameStart && IsGameStart(); }
    static inline PropLimitCtrl* sInstance = nullptr;
};

}  // namespace ProjectApp
