/*
 * Stores the card controller that the holder finds on waking.
 */
#include "money/pages/ppcard/BasePpCardTemplate.h"

namespace Mm::Scripts::UI::PpCard {

void BasePpCardTemplate::Awake() {
    ppCardCtrl = m_ctrl.Find();
}

}  // namespace Mm::Scripts::UI::PpCard
