/*
 * Checks the rows and values that code relies on in the application constants table, and connects
 * the constant list and the row type to the table machinery.
 */
#include "data/tables/app/AppCommonVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void AppCommonVOModel::Validate() const {
    VOCheck::Required(HasId(PropPurchaseRowId), "the row of id 2 (the prop purchase's position)");
    VOCheck::Required(HasStaticKey(AppCommonVOStaticKey::GoldBlockReward),
                      "the row \"GoldBlockReward\"");
    const QuorelCore::Data::VOStaticReader read(*this);
    // The array holds both ends of the range, 0.01 and 0.05 in the built-in value.
    VOCheck::StaticRange(read, AppCommonVOStaticKey::EachFlyPayPleReward,
                         AppCommonVOStatic::EachFlyPayPleReward);
}

// Uses the same list that declares the members, so a constant added there needs no edit here.
BRIXEL_VO_STATIC_INIT(AppCommonVOStatic, BRIXEL_APP_COMMON_CONSTANTS)

QuorelCore::Data::IVOModel* AppCommonVOModelInstance() {
    return AppCommonVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::AppCommonVOModel, ProjectApp::Data::AppCommonVO)
