#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "money/flight/RewardTrasitionInfo.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class RewardTrasitionUI;

// Plays reward flights one at a time. A flight asked for while one plays waits and plays after
// it, in the order asked; every flight's completion action runs exactly once, also when its
// overlay cannot be shown (then at once, logged) and when the game quits before it has landed
// (then at the quit, while the game still lives, so that what was shown is paid).
class RewardTrasitionUICtrl : public QuorelCore::BaseUICtrl {
  public:
    ~RewardTrasitionUICtrl() override;

    // The controller listening for flights, or null while none is started (a flight asked for
    // then has nobody to play it).
    static RewardTrasitionUICtrl* Listening() { return s_listening; }

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const QuorelCore::Payload& arg) override;

    // The open overlay, or null.
    RewardTrasitionUI* ui() const;
    // Flights waiting for the one that plays.
    std::size_t WaitingCount() const { return m_waiting.size(); }
    bool IsPlaying() const { return m_playing; }

    // The overlay's word that its flight has ended (closed or destroyed).
    void OnFlightEnded(const RewardTrasitionUI& ended);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void Play(RewardTrasitionInfo info);
    void PlayNext();
    void PlayNextLater();
    void OnAppQuit(const QuorelCore::Payload& payload);

    static inline RewardTrasitionUICtrl* s_listening = nullptr;

    std::deque<RewardTrasitionInfo> m_waiting;
    // From a flight's start to its overlay's end; requests meanwhile wait.
    bool m_playing = false;
    const RewardTrasitionUI* m_current = nullptr;
    // The completion of the flight that plays (it runs once, whoever calls it first).
    std::function<void()> m_currentComplete;
    // The game quits: every flight completes at once.
    bool m_quitting = false;
    // Read by the deferred start of the next flight: false once the controller is disposed.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace ProjectApp
