#include "presentation/media/ShaderPropertyConst.h"

#include "engine/render/Shader.h"

namespace QuorelCore {

const int32_t ShaderPropertyConst::Center = Engine::Shader::PropertyToID("_Center");
const int32_t ShaderPropertyConst::Slider = Engine::Shader::PropertyToID("_Slider");
const int32_t ShaderPropertyConst::SliderX = Engine::Shader::PropertyToID("_SliderX");
const int32_t ShaderPropertyConst::SliderY = Engine::Shader::PropertyToID("_SliderY");

}  // namespace QuorelCore
