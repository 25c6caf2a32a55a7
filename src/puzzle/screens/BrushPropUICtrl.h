#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class BrushPropUI;

// Shows the brush palette while the brush is in use: new colours, the target's place, and the
// frame of the last block tap, heard before anyone else handles the tap.
class BrushPropUICtrl : public QuorelCore::BaseUICtrl {
  public:
    int64_t blockClickFrame = -1;

    // The open screen, or null while it is closed or closing.
    BrushPropUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnUpdateColors(const QuorelCore::Payload& arg);
    void OnChoosePropTarget(const QuorelCore::Payload& arg);
    void OnBlockClick(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
