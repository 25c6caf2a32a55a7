#include "money/pages/ppcard/PpCardCtrlHolder.h"

#include "core/module/ModuleMgr.h"
#include "money/roads/PPCardCtrl.h"

namespace Mm::Scripts::UI::PpCard {

PpCardCtrlHolder::PpCardCtrlHolder() = default;
PpCardCtrlHolder::~PpCardCtrlHolder() {
    if (m_own != nullptr) {
        m_own->Dispose();
    }
}

ProjectApp::PPCardCtrl* PpCardCtrlHolder::Find() {
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        if (auto* found = dynamic_cast<ProjectApp::PPCardCtrl*>(registry->GetCtrl("PPCardCtrl"))) {
            return found;
        }
    }
    if (m_own == nullptr) {
        // Not filed with the registry, but joined to the buses like any controller, so that its
        // answers reach the page.
        m_own = std::make_unique<ProjectApp::PPCardCtrl>();
        m_own->ctrlName = "PPCardCtrl";
        m_own->Init();
    }
    return m_own.get();
}

}  // namespace Mm::Scripts::UI::PpCard
