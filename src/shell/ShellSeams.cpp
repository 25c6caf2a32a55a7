/*
 * Joins "Rp" and the formatted balance, or "0" without a formatter.
 */
#include "shell/ShellSeams.h"

namespace ProjectApp {

std::string ShellSeams::CashText() {
    const double dollars = curReward ? curReward() : 0.0;
    return "Rp" + (rupiahText ? rupiahText(dollars) : std::string("0"));
}

}  // namespace ProjectApp
