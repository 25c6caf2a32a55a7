#pragma once

#include <string>

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

namespace Protocol {
struct Basic;
}  // namespace Protocol

// The money module's global controller, filed with the module registry under its class name.
// So far what the template pages read: the cached user info's balances and the invite code;
// its listeners and the rest of its phases come with the money module.
class MmGlobalCtrl : public QuorelCore::BaseCtrl {
  public:
    // Null outside its Init to Dispose life.
    static MmGlobalCtrl* instance() { return s_instance; }

    // The basic record of the cached user info; null while none has arrived.
    const Protocol::Basic* basic() const;
    // The player's invite code from the last login reply; empty before one.
    std::string inviteCode() const;

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;

  private:
    static inline MmGlobalCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
