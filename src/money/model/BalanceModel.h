#pragma once

#include <memory>
#include <vector>

#include "core/module/BaseModel.h"
#include "net/protocol/PlayerInfoRecords.h"

namespace ProjectApp {

// The coin history last taken from a user info; null until then.
class BalanceModel : public QuorelCore::BaseModel {
  public:
    std::shared_ptr<std::vector<Protocol::CreditRecordData>> credits;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
