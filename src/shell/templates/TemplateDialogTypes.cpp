/*
 * Registers the component types by name; it has to run before an object template that names one of
 * them is built.
 */
#include "shell/templates/TemplateDialogTypes.h"

#include "canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "shell/templates/HelpTemplate.h"
#include "shell/templates/RateUsFeedbackTemplate.h"
#include "shell/templates/RateUsRateNowTemplate.h"
#include "shell/templates/RateUsTemplate.h"
#include "shell/templates/RatingBar.h"
#include "shell/templates/SettingsTemplate.h"

namespace ProjectApp {

void TemplateDialogTypes::Register() {
    // The canvas types are needed too, since the dialogs and the rating bar look up Canvas::Button
    // on their objects.
    Canvas::RegisterTemplateTypes();
    // The strings are the keys templates use, so renaming a class must not change its string
    // unless the templates change with it.
    Engine::ComponentRegistry::Register<SettingsTemplate>("SettingsTemplate");
    Engine::ComponentRegistry::Register<RateUsTemplate>("RateUsTemplate");
    Engine::ComponentRegistry::Register<RateUsRateNowTemplate>("RateUsRateNowTemplate");
    Engine::ComponentRegistry::Register<RateUsFeedbackTemplate>("RateUsFeedbackTemplate");
    Engine::ComponentRegistry::Register<HelpTemplate>("HelpTemplate");
    Engine::ComponentRegistry::Register<RatingBar>("RatingBar");
}

}  // namespace ProjectApp
