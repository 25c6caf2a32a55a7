/*
 * Exposes the one-column local table through the common model interface and supplies its reader,
 * adding no checks of its own.
 */
#include "data/tables/app/AppLocalVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* AppLocalVOModelInstance() {
    return AppLocalVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::AppLocalVOModel, ProjectApp::Data::AppLocalVO)
