/*
 * Each call creates a new timer or network-error model and hands its ownership to the caller.
 */
#include "net/NetModuleFactories.h"

#include "net/NetTimerModel.h"
#include "net/NetworkErrorModel.h"

namespace ProjectApp {

std::unique_ptr<QuorelCore::BaseModel> MakeNetTimerModel() {
    return std::make_unique<NetTimerModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeNetworkErrorModel() {
    return std::make_unique<NetworkErrorModel>();
}

}  // namespace ProjectApp
