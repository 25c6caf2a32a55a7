#pragma once

#include <memory>

#include "core/module/BaseModel.h"
#include "net/protocol/S2C_info.h"

namespace ProjectApp {

// The player's merged info: the login fills it and the info controller merges every S2C_info and
// S2C_invited into it. The records of the messages are held as they came, not copied.
class InfoModel : public QuorelCore::BaseModel {
  public:
    // Never null after OnInit.
    std::shared_ptr<Protocol::S2C_info_data> infoData;

    // The balances of the latest user info. Before any user info has arrived
    // an empty record is made, so that balances reported meanwhile are kept.
    Protocol::Basic& basic();

    // The held invitation record; null until a message brings one.
    std::shared_ptr<Protocol::Invite> invite() const {
        return infoData ? infoData->invite : nullptr;
    }

  protected:
    void OnInit() override { infoData = std::make_shared<Protocol::S2C_info_data>(); }
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
