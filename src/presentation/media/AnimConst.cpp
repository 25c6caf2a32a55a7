/*
 * Computes the state hashes once from the names in the header. Static initializers in other source
 * files must not rely on them, as the order between files is not fixed.
 */
#include "presentation/media/AnimConst.h"

#include "engine/render/Animator.h"

namespace QuorelCore {

const int32_t AnimConst::IdleHash = Engine::Animator::StringToHash(IdleName);
const int32_t AnimConst::MoveHash = Engine::Animator::StringToHash(MoveName);
const int32_t AnimConst::AtkHash = Engine::Animator::StringToHash(AtkName);
const int32_t AnimConst::SkillHash = Engine::Animator::StringToHash(SkillName);
const int32_t AnimConst::DizzyHash = Engine::Animator::StringToHash(DizzyName);
const int32_t AnimConst::RiseHash = Engine::Animator::StringToHash(RiseName);

}  // namespace QuorelCore
