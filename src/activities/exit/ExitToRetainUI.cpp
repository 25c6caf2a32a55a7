/*
 * Shows the exit popup and its two variants, one with a dollar bar and a hint, the other without
 * them. OnBind caches the parts of the layout and wires the buttons; after that the controller
 * drives the popup from outside, choosing the variant with ShowRiskUI and then pushing in the
 * dollars and the percentage. The setters skip parts that are missing from the layout, but a root
 * component of the wrong class is an error.
 */
#include "activities/exit/ExitToRetainUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "activities/binders/MM509_exitToRetain/com_have_risk.h"
#include "activities/binders/MM509_exitToRetain/com_retain.h"
#include "activities/binders/MM509_exitToRetain/com_without_risk.h"
#include "activities/binders/MM509_exitToRetain/pb_dollar.h"
#include "activities/exit/ExitToRetainModel.h"
#include "core/module/ModuleMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "engine/app/Application.h"
#include "money/model/MMCtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

using Click = std::function<void(Toolkit::EventContext&)>;

}  // namespace

ExitToRetainUI::ExitToRetainUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    uiName = std::string(Name);
}

void ExitToRetainUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM509_exitToRetain";
    info.assetName = "com_retain";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isClosetWorldRaycast = true;
}

// The model stays null when there is no module manager or when the registered model has another
// type.
void ExitToRetainUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<ExitToRetainModel*>(moduleMgr->GetModel("ExitToRetainModel"));
    }
}

void ExitToRetainUI::OnBind() {
    ui = dynamic_cast<UI::MM509_exitToRetain::com_retain*>(baseUI);
    // Everything below reads through ui, so a wrong root stops here with a clear message and not
    // at a later null access.
    if (ui == nullptr) {
        throw std::runtime_error("[ExitToRetainUI]The bound component is not a com_retain");
    }
    cont_risk = ui->cont_risk;
    com_have_risk = ui->com_have_risk;
    com_without_risk = ui->com_without_risk;
    // Both variants get the same two handlers up front, because the page is only chosen after
    // binding. Earn closes the popup and quit ends the application.
    const Click close([this](Toolkit::EventContext&) { CloseUI(); });
    const Click quit([this](Toolkit::EventContext&) { ExitGame(); });
    if (com_have_risk != nullptr) {
        pb_dollar = com_have_risk->pb_dollar;
        if (com_have_risk->btn_earn != nullptr) {
            com_have_risk->btn_earn->OnClick().Add(close);
        }
        if (com_have_risk->btn_quit != nullptr) {
            com_have_risk->btn_quit->OnClick().Add(quit);
        }
    }
    if (com_without_risk != nullptr) {
        if (com_without_risk->btn_earn != nullptr) {
            com_without_risk->btn_earn->OnClick().Add(close);
        }
        if (com_without_risk->btn_quit != nullptr) {
            com_without_risk->btn_quit->OnClick().Add(quit);
        }
    }
}

void ExitToRetainUI::ShowRiskUI(bool hasRisk) {
    if (cont_risk != nullptr) {
        cont_risk->SetSelectedIndex(hasRisk ? HaveRiskPage : WithoutRiskPage);
    }
}

void ExitToRetainUI::SetRiskPercent(int percent) {
    if (pb_dollar != nullptr) {
        pb_dollar->TweenValue(percent, BarSeconds);
    }
}

// The same amount appears twice: as plain dollars on the bar, and converted by MMCtrl in the hint.
void ExitToRetainUI::SetRiskTotalDollar(double dollars) {
    if (pb_dollar != nullptr && pb_dollar->text_coin != nullptr) {
        pb_dollar->text_coin->SetText(QuorelCore::TextFormat::DoubleText(dollars));
    }
    if (com_have_risk != nullptr && com_have_risk->text_hint != nullptr) {
        const LanguageCtrl* language = LanguageCtrl::Instance();
        // HintKey is itself the English sentence with its {0} placeholder, so without a language
        // table it still works as the format.
        const std::string format =
            language != nullptr ? language->Get(HintKey) : std::string(HintKey);
        // The hint names rupiah, so it gets the rupiah text of the dollars.
        com_have_risk->text_hint->SetText(
            QuorelCore::TextFormat::Of(format, MMCtrl::GetString(dollars)));
    }
}

void ExitToRetainUI::CloseUI() {
    CtrlCloseUI();
}

void ExitToRetainUI::ExitGame() {
    Engine::Application::Quit();
}

}  // namespace ProjectApp
