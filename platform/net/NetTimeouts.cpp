/*
 * Two process-wide atomics hold the time-outs; the setters clamp before storing, so a reader on
 * any thread gets zero or a positive number.
 */
#include "net/NetTimeouts.h"

#include <atomic>

namespace Net {
namespace {

std::atomic<double> connectSeconds{0.0};
std::atomic<double> requestSeconds{0.0};

// NaN fails the comparison too and becomes 0.
double NonNegative(double seconds) {
    return seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

double NetTimeouts::ConnectTimeout() {
    return connectSeconds.load();
}

void NetTimeouts::SetConnectTimeout(double seconds) {
    connectSeconds.store(NonNegative(seconds));
}

double NetTimeouts::RequestTimeout() {
    return requestSeconds.load();
}

void NetTimeouts::SetRequestTimeout(double seconds) {
    requestSeconds.store(NonNegative(seconds));
}

}  // namespace Net
