/*
 * Wires a consent dialog whose buttons open the policy, close the page, or store the consent and
 * then close it. ApplyTemplateFields must run before Awake, which looks the buttons up by the
 * stored paths, and Start binds handlers to those that were found.
 */
#include "money/pages/PrivacyNoticeTemplate.h"

#include "canvas/Button.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"

namespace Mm::Scripts::UI::Others {

void PrivacyNoticeTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"closeBtn", "privacyPolicyBtn", "leftBtn", "rightBtn"});
}

void PrivacyNoticeTemplate::Awake() {
    closeBtn = m_parts.Get<Canvas::Button>(*this, "closeBtn");
    privacyPolicyBtn = m_parts.Get<Canvas::Button>(*this, "privacyPolicyBtn");
    leftBtn = m_parts.Get<Canvas::Button>(*this, "leftBtn");
    rightBtn = m_parts.Get<Canvas::Button>(*this, "rightBtn");
    // The base Awake runs last so that the inherited closeBtn is already set when it starts.
    BaseDialog::Awake();
}

void PrivacyNoticeTemplate::Start() {
    // Set ahead of the base Start so that the value is in place when that runs.
    isShowBannerAd = false;
    BaseDialog::Start();
    ShowBg();
    Engine::Ref<PrivacyNoticeTemplate> self(this);
    const auto bind = [&self](Canvas::Button* button, void (PrivacyNoticeTemplate::*handler)()) {
        if (button != nullptr) {
            // The listener keeps its own copy of the Ref, since the reference that bind captured
            // ends with Start. A click that comes after the page is gone gets null from Get and
            // does nothing.
            button->onClick.AddListener([self, handler] {
                if (PrivacyNoticeTemplate* page = self.Get()) {
                    (page->*handler)();
                }
            });
        }
    };
    bind(privacyPolicyBtn.Get(), &PrivacyNoticeTemplate::OnPrivacyPolicyClick);
    // Closing by this button leaves isAgreePrivacy as it was.
    bind(leftBtn.Get(), &PrivacyNoticeTemplate::OnCloseBtnClick);
    bind(rightBtn.Get(), &PrivacyNoticeTemplate::OnAgreeClick);
}

void PrivacyNoticeTemplate::OnPrivacyPolicyClick() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->openWebPage(ProjectApp::Data::AppCommonVOStatic::PrivacyPolicyLink);
    }
}

void PrivacyNoticeTemplate::OnAgreeClick() {
    if (ProjectApp::PreferencesMgr* prefs = ProjectApp::PreferencesMgr::Instance()) {
        prefs->Set(ProjectApp::PreferencesField::isAgreePrivacy, true);
    }
    OnCloseBtnClick();
}

}  // namespace Mm::Scripts::UI::Others
