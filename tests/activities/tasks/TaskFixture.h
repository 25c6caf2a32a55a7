/*
 * Gives task tests a preferences document, a registered task model and info model, and a
 * controller that is started and disposed around each test. A test loads rows with UseRows, raises
 * messages with Send, then reads the results through Shown for the rows and through Daily or Life
 * for the counters. The order in the constructor matters, because the controller starts only once
 * the data it works over is in place.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/tasks/TaskAchievementConfigModel.h"
#include "activities/tasks/TaskAchievementCtrl.h"
#include "activities/tasks/TaskAchievementGlobal.h"
#include "core/EngineSingletonFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/TaskVOModel.h"
#include "net/session/InfoModel.h"
#include "util/json/JsonFwd.h"

#include <nlohmann/json.hpp>

namespace BrixelTest {

// A player document, the task model and facade, and the task controller started, over task
// rows a test gives.
class TaskFixture : public EngineSingletonFixture {
  protected:
    TaskFixture() {
        ProjectApp::PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
        auto madeModel = std::make_unique<ProjectApp::TaskAchievementConfigModel>();
        // The raw pointer is taken before the move, which leaves madeModel empty; from then on the
        // registry owns the model and this fixture only borrows it.
        model = madeModel.get();
        registry->AddModel("TaskAchievementConfigModel", std::move(madeModel));
        auto madeInfo = std::make_unique<ProjectApp::InfoModel>();
        madeInfo->infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        info = madeInfo.get();
        registry->AddModel("InfoModel", std::move(madeInfo));
        global = ProjectApp::TaskAchievementGlobal::Instance();
        global->Init();
        ctrl.ctrlName = "TaskAchievementCtrl";
        ctrl.Init();
    }
    // A derived destructor runs before its base's, so the controller is disposed before the engine
    // fixture tears itself down.
    ~TaskFixture() override { ctrl.Dispose(); }

    // Columns: id, type, taskKey, desc, value, joinId, rewardType, reward.
    void UseRows(const std::string& rows) {
        // InitTaskConfig takes no rows as an argument, so the table has to be loaded before it is
        // called.
        ProjectApp::Data::TaskVOModel::Instance()->OnConfigParser(QuorelCore::Json::parse(rows));
        model->InitTaskConfig();
    }
    static void Send(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static ProjectApp::PreferencesMgr& Prefs() { return *ProjectApp::PreferencesMgr::Instance(); }
    static ProjectApp::Data::Preferences::Counters& Daily() {
        return *Prefs().Get(ProjectApp::PreferencesField::daily);
    }
    static ProjectApp::Data::Preferences::Counters& Life() {
        return *Prefs().Get(ProjectApp::PreferencesField::life);
    }
    // The row each key of the kind shows now, as "key:value" texts in the dictionary's order.
    std::vector<std::string> Shown(int32_t kind) const {
        // Stays empty when the model has no rows for the kind. A row with value 3 under key
        // "login" reads "login:3".
        std::vector<std::string> shown;
        if (const ProjectApp::TaskKeyRows* rows = model->RowsOf(kind)) {
            for (const auto& [key, row] : rows->entries) {
                shown.push_back(key + ":" + std::to_string(row.value));
            }
        }
        return shown;
    }

    ProjectApp::TaskAchievementConfigModel* model = nullptr;
    ProjectApp::InfoModel* info = nullptr;
    ProjectApp::TaskAchievementGlobal* global = nullptr;
    ProjectApp::TaskAchievementCtrl ctrl;
};

}  // namespace BrixelTest
