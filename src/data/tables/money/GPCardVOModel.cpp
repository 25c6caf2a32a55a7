#include "data/tables/money/GPCardVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

void GPCardVOModel::Validate() const {
    QuorelCore::Data::VOCheck::IdsRunFromOne(GetVOList());
}

}  // namespace ProjectApp::Data
