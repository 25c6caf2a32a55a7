/*
 * Covers the path on which a chest awards a prop while no toolkit root exists to fly its icon. A
 * one-step task chain stands in for the after-clear sequence: the step parks itself in the
 * controller, and the chest has to finish it from there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EngineSingletonFixture.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TaskSequence.h"
#include "core/timer/TimerMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/RandomChestModel.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "toolkit/Root.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

// A won prop whose icon cannot fly, the toolkit root being gone: the prop is given at once and
// the chest's step of the after-clear chain still completes.
class ChestUIWithoutRootTest : public BrixelTest::EngineSingletonFixture {
  protected:
    ChestUIWithoutRootTest() { QuorelCore::TimerMgr::Instance()->Init(); }
};

TEST_F(ChestUIWithoutRootTest, APropWonWithNoRootIsGivenAtOnceAndTheStepCompletes) {
    PreferencesMgr::Instance()->UsePreferences(std::make_shared<ProjectApp::Data::Preferences>());
    ASSERT_EQ(Toolkit::Root::Instance(), nullptr);
    ProjectApp::RandomChestUICtrl ctrl;
    int completed = 0;
    QuorelCore::TaskSequence chain(QuorelCore::Action::FromFunction([&completed] { ++completed; }));
    // The step only stores itself and does not complete, so the chain stays open until the chest
    // finishes it through ctrl.mTask.
    chain.Add([&ctrl](QuorelCore::TaskProcedure& step) { ctrl.mTask = step.shared_from_this(); });
    chain.Run();
    ASSERT_NE(ctrl.mTask, nullptr);

    ProjectApp::Data::RandomChest1VO row(nullptr);
    row.type = ProjectApp::RandomChestModel::TYPE_PROP;
    row.propId = 1;
    // Both counts are read through this one handle, so the second read sees the prop added to the
    // live data.
    const auto props = PreferencesMgr::Instance()->Get(PreferencesField::propCount);
    const int before = ProjectApp::PuzzleScreenUtil::PropAt(props, 1);
    ProjectApp::ChestUI chest(ctrl);
    chest.ProduceProp(row);
    RunFor(1.0);
    EXPECT_EQ(ProjectApp::PuzzleScreenUtil::PropAt(props, 1), before + 1);
    // Exactly one completion is expected: 0 would leave the after-clear chain waiting forever.
    EXPECT_EQ(completed, 1);
}

}  // namespace
