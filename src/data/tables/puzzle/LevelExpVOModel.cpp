/*
 * Hands out the LevelExp table's model as a general IVOModel, so callers need not know its
 * concrete type.
 */
#include "data/tables/puzzle/LevelExpVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* LevelExpVOModelInstance() {
    return LevelExpVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::LevelExpVOModel, ProjectApp::Data::LevelExpVO)
