#pragma once

#include "core/module/BaseModel.h"

namespace ProjectApp {

// The lobby's model; it adds nothing to the model base.
class MainModel : public QuorelCore::BaseModel {
  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
