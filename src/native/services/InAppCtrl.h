#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "tween/Scheduler.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}

namespace ProjectApp {

namespace Protocol {
struct Basic;
}

class InfoModel;

// The second road of the owned goods: from game start on, asks the server to consume every owned
// "iap_" good of each user-info update (through the requests shared with IAPCtrl, so one request
// per good waits at a time), and after a buy polls the store's purchase history up to five times,
// 2 s apart on unscaled time, until a consumption answer comes. Main thread only.
class InAppCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr int32_t queryMax = 5;
    static constexpr float QueryInterval = 2.0f;

    static InAppCtrl* Instance() { return instance; }

    bool isProcessFinish = false;
    Tween::DelayedCallHandle loopTween;
    int32_t queryCount = 0;

    void InAppBuy(std::string_view productId);
    void Consume(const std::shared_ptr<Protocol::Basic>& basic);

    void OnGameStartFinish(const QuorelCore::Payload& payload);
    void OnS2C_info(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_consume_IAP_item(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

  private:
    void OnLoopHistory();
    void StopLoop();

    InfoModel* infoModel = nullptr;
    static inline InAppCtrl* instance = nullptr;
};

}  // namespace ProjectApp
