#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// The settings window keeps no state of its own: its switches live in SettingGlobal.
class SettingModel : public QuorelCore::BaseModel {
  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
