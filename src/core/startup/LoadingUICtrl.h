#pragma once

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {

// Opens and closes the loading screen on the start-up messages, moves its bar, and asks for the
// reconnect screen when the start-up fails or the configuration download stalls for 5 s.
class LoadingUICtrl : public BaseUICtrl {
  public:
    static constexpr float DownTime = 5;

    void Init() override;
    void Dispose() override;

    void SetLoadingValue(const Payload& value);
    void AddDownTimeEvent(const Payload& arg);
    void RemoveDownTimeEvent(const Payload& arg);
    void SetPreferencesParseError(const Payload& arg);
    void SetConfigInitFailed(const Payload& arg);
    void OpenReconnectUI();

  protected:
    std::shared_ptr<BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override;

  private:
    void OnOpenUI(const Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const Payload& arg) { CloseUI(arg); }
};

}  // namespace QuorelCore
