#pragma once

#include <memory>

namespace ProjectApp {
class PPCardCtrl;
}  // namespace ProjectApp

namespace Mm::Scripts::UI::PpCard {

// The card rules a page works with: the registered controller, or one of the page's own when
// none is registered.
class PpCardCtrlHolder {
  public:
    PpCardCtrlHolder();
    ~PpCardCtrlHolder();
    PpCardCtrlHolder(const PpCardCtrlHolder&) = delete;
    PpCardCtrlHolder& operator=(const PpCardCtrlHolder&) = delete;

    ProjectApp::PPCardCtrl* Find();

  private:
    std::unique_ptr<ProjectApp::PPCardCtrl> m_own;
};

}  // namespace Mm::Scripts::UI::PpCard
