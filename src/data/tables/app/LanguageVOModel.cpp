/*
 * Checks the Language rows one by one, reporting a failure by row position and column, and exposes
 * the model through the common interface.
 */
#include "data/tables/app/LanguageVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void LanguageVOModel::Validate() const {
    for (const LanguageVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        // Tests presence, so a key that is present but empty passes here.
        VOCheck::That(row.key.has_value(), at, LanguageVOField::stringKey, "needs its key");
        // Tests for emptiness, since this column is a plain string with no separate missing state.
        VOCheck::That(!row.en.empty(), at, LanguageVOField::en, "needs the English text");
    }
}

QuorelCore::Data::IVOModel* LanguageVOModelInstance() {
    return LanguageVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::LanguageVOModel, ProjectApp::Data::LanguageVO)
