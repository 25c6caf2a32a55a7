/*
 * Tests the settings window and its switches for music, effects and vibration. A message opens it,
 * clicks flip the switches, and results are checked both in the setting behind a switch and in the
 * page its button shows. The settings live outside the window, in the audio manager, the toolkit's
 * configuration and SettingGlobal, and the effects switch covers two of them at once.
 */
#include "shell/profile/SettingUI.h"

#include <gtest/gtest.h>

#include "core/msg/UICtrlMsg.h"
#include "presentation/media/AudioMgr.h"
#include "shell/ShellScreenFixture.h"
#include "shell/profile/SettingGlobal.h"
#include "shell/profile/SettingUICtrl.h"
#include "shell/ui/MM503_profile/btn_onOff.h"
#include "shell/ui/MM503_profile/com_setting.h"
#include "toolkit/Config.h"
#include "toolkit/Controller.h"

namespace {

using ProjectApp::SettingUICtrl;
using ProjectApp::UICtrlMsg;

class SettingUITest : public BrixelTest::ShellScreenFixture {
  protected:
    static SettingUICtrl* Settings() { return Ctrl<SettingUICtrl>("SettingUICtrl"); }
    void Open() {
        ToScreens(UICtrlMsg::MM_SettingUI_Open);
        RunFrames(2);
        // View goes through both pointers, so both are checked before a test uses it.
        ASSERT_NE(Settings()->ui(), nullptr);
        ASSERT_NE(Settings()->ui()->ui, nullptr);
    }
    static UI::MM503_profile::com_setting* View() { return Settings()->ui()->ui; }
    // Page 0 means on and page 1 means off: turning vibration on takes its button from 1 to 0.
    static int Page(const UI::MM503_profile::btn_onOff* button) {
        return button->cont_status->SelectedIndex();
    }
};

// Music and effects start on; vibration starts off at every start of the app.
TEST_F(SettingUITest, TheFirstOpeningShowsMusicAndEffectsOnAndVibrationOff) {
    Open();
    EXPECT_EQ(Page(View()->btn_offBgm), 0);
    EXPECT_EQ(Page(View()->btn_offSfx), 0);
    EXPECT_EQ(Page(View()->btn_offDrr), 1);
}

TEST_F(SettingUITest, EachSwitchFlipsItsOwnSettingAndItsPage) {
    QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    ASSERT_NE(audio, nullptr);
    Open();

    Click(View()->btn_offBgm);
    EXPECT_FALSE(audio->IsOpenBGM());
    // Music and effects share one manager, so the untouched one is checked too.
    EXPECT_TRUE(audio->IsOpenEffect());
    EXPECT_EQ(Page(View()->btn_offBgm), 1);

    Click(View()->btn_offSfx);
    EXPECT_FALSE(audio->IsOpenEffect());
    // Button clicks have a volume of their own in the toolkit, which the effects switch has to
    // silence along with the manager's effects.
    EXPECT_EQ(Toolkit::Config::buttonSoundVolumeScale, 0.0f);
    EXPECT_EQ(Page(View()->btn_offSfx), 1);

    Click(View()->btn_offDrr);
    EXPECT_TRUE(ProjectApp::SettingGlobal::isOpenDrr());
    EXPECT_EQ(Page(View()->btn_offDrr), 0);

    // The second taps bring music and effects back, which shows that each switch works both ways.
    Click(View()->btn_offBgm);
    Click(View()->btn_offSfx);
    EXPECT_TRUE(audio->IsOpenBGM());
    EXPECT_TRUE(audio->IsOpenEffect());
    EXPECT_EQ(Toolkit::Config::buttonSoundVolumeScale, 1.0f);
    EXPECT_EQ(Page(View()->btn_offBgm), 0);
    EXPECT_EQ(Page(View()->btn_offSfx), 0);
}

// The effects switch reads off while the button sounds are silent, and a tap turns both on.
TEST_F(SettingUITest, SilentButtonSoundsShowTheEffectsSwitchOff) {
    // Only the button volume is changed, before the window opens, so the off page below stems from
    // that volume and not from a tap.
    Toolkit::Config::buttonSoundVolumeScale = 0;
    Open();
    EXPECT_EQ(Page(View()->btn_offSfx), 1);
    Click(View()->btn_offSfx);
    // The tap has to follow what the switch shows. Merely flipping an effects flag that is already
    // on would have turned effects off.
    EXPECT_TRUE(QuorelCore::AudioMgr::Instance()->IsOpenEffect());
    EXPECT_EQ(Toolkit::Config::buttonSoundVolumeScale, 1.0f);
    EXPECT_EQ(Page(View()->btn_offSfx), 0);
}

TEST_F(SettingUITest, TheCloseButtonClosesTheWindow) {
    Open();
    Click(View()->btn_close);
    // Leaves the closing time to finish; the check then asks that the controller has let go of the
    // window, not just that it is flagged closed.
    RunFrames(30);
    EXPECT_EQ(Settings()->ui(), nullptr);
}

}  // namespace
