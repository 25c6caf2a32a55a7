#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Measures the time the player was away by the server clock: going to the background or quitting
// stamps the server time into the preferences (flushed to the server at once); coming back, and
// once after every game start, announces the seconds since the stamp (CtrlMsg::OfflineTime_Inform,
// boxed int64) and clears it. The stamp lives in the server-held document, so time away across a
// restart is announced too.
class OfflineTimeCtrl : public QuorelCore::BaseCtrl {
  public:
    // Set between OnInit and OnDispose.
    static OfflineTimeCtrl* Instance() { return s_instance; }

    void OnOffline(const QuorelCore::Payload& arg = {});
    void OnOnline(const QuorelCore::Payload& arg = {});

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnAppQuit(const QuorelCore::Payload& arg) { OnOffline(arg); }
    void OnGameStartLater(const QuorelCore::Payload& arg) { OnOnline(arg); }

    static inline OfflineTimeCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
