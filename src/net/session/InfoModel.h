#pragma once

#include <memory>

#include "core/module/BaseModel.h"
#include "net/protocol/S2C_info.h"

namespace ProjectApp {

// The latest user info; the info controller merges every S2C_info into it.
class InfoModel : public QuorelCore::BaseModel {
  public:
    std::shared_ptr<Protocol::S2C_info_data> infoData;

    // The balances of the latest user info. Before any user info has arrived
    // an empty record is made, so that balances reported meanwhile are kept.
    Protocol::Basic& basic();

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
