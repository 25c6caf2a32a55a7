/*
 * Hands out the player's balance record, creating whatever is missing on the way, and builds the
 * model for its factory.
 */
#include "net/session/InfoModel.h"

#include "net/session/SessionModuleFactories.h"

namespace ProjectApp {

Protocol::Basic& InfoModel::basic() {
    if (!infoData) {
        infoData = std::make_shared<Protocol::S2C_info_data>();
    }
    if (!infoData->basic) {
        infoData->basic = std::make_shared<Protocol::Basic>();
    }
    // The reference stays valid only while some owner holds this record; replacing basic or
    // infoData can end that.
    return *infoData->basic;
}

std::unique_ptr<QuorelCore::BaseModel> MakeInfoModel() {
    return std::make_unique<InfoModel>();
}

}  // namespace ProjectApp
