#pragma once

#include <memory>
#include <vector>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace Toolkit {
class TextField;
}

namespace QuorelCore {
class BaseS2CJsonProto;
}

namespace ProjectApp {

namespace Protocol {
struct S2C_broadcast_data;
}

class BroadcastModel;
class BroadcastUI;

// The winners' ticker's flow: announcements from the server and from the game are queued, the
// ticker opens when one arrives while it may show, and two reused text lines scroll them in turn,
// the next following the previous at the model's gap. The whole controller stays silent unless
// its build switch is on. Main thread only.
class BroadcastUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // A line's vertical place and the strip's right edge, where lines start and return.
    static constexpr float LineY = 61;
    static constexpr float RightEdge = 640;
    // The wait before opening again when an announcement arrives while the ticker closes.
    static constexpr float ReopenDelay = 1.5f;

    // The build switch of the ticker (DormantSwitches::BroadcastUI); off in the game.
    static bool IsBroadcastUIOn();

    // Moves one line each frame; answers false once the line has left the strip.
    struct Mover {
        Toolkit::TextField* line = nullptr;
        bool Run(BroadcastUICtrl& ctrl, float deltaTime) const;
    };

    BroadcastModel* model = nullptr;
    std::vector<Mover> mBroadcaseEventList;
    // The lines now scrolling, in the order they started.
    std::vector<Toolkit::TextField*> useTextFieldList;

    void Init() override;
    void Dispose() override;

    // The open ticker, or null.
    BroadcastUI* ui() const;
    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    // Puts the next announcement into a free line and starts moving it; nothing without a free
    // line or a queued announcement.
    void StartLine();
    // The screen's tick: runs the movers from the last to the first, dropping those that end.
    void RunMovers(float deltaTime);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void AddServerListener() override;
    void OnInit() override;
    void OnDispose() override {}

  private:
    void Arrive(const std::shared_ptr<Protocol::S2C_broadcast_data>& record);
    void OnAddBroadcast(const QuorelCore::Payload& arg);
    void OnS2CBroadcast(const QuorelCore::BaseS2CJsonProto& message);
    void OnShowQueued(const QuorelCore::Payload& arg);
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void RetryOpen();
    bool IsLineScrolling(const Toolkit::TextField* line) const;
    void EndLine(Toolkit::TextField& line);
};

}  // namespace ProjectApp
