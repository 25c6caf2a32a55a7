#include "data/state/CreditAnswerOrder.h"

namespace ProjectApp {

// A coin balance the server pushes for another road counts as nothing waiting here.
void CreditAnswerOrder::OnAnswered() {
    if (s_waiting > 0) {
        --s_waiting;
    }
}

}  // namespace ProjectApp
