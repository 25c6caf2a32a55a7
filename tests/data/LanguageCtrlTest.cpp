/*
 * Checks how a text is looked up by key in the current language, and what comes back when the row,
 * the column or the language is missing. The fixture loads three rows and starts the controller,
 * but currLanguage stays unset until System_LocalConfigInitComplete is dispatched, so most tests
 * call LocalTablesLoaded() first. Captured error lines show which fallback a lookup went through.
 */
#include "data/tables/app/LanguageCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "data/TableRows.h"
#include "data/tables/app/LanguageVOModel.h"
#include "data/tables/money/CardLocalVOModel.h"
#include "engine/app/LogConsole.h"
#include "support/LogCapture.h"

using BrixelTest::LoadRows;
using ProjectApp::LanguageCtrl;
using QuorelCore::AppConst;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using namespace ProjectApp::Data;

namespace {

class LanguageCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The three rows differ in the "@in" column: COLLECT has a text, Hammer lacks the column,
        // and Blank has it with an empty text.
        LoadRows(*LanguageVOModel::Instance(), R"([
            {"id":1,"key":"COLLECT","keyDesc":"button","en":"COLLECT","@in":"AMBIL"},
            {"id":2,"key":"Hammer","en":"Hammer"},
            {"id":3,"key":"Blank","en":"Blank","@in":""}])");
        ctrl.OnInit();
        ctrl.AddListener();
    }
    // The Dispose phase removes what AddListener added, then runs OnDispose.
    void TearDown() override { ctrl.Dispose(); }
    void LocalTablesLoaded() {
        AppDispatcher::Instance()->Dispatch(AppMsg::System_LocalConfigInitComplete);
    }
    std::size_t Errors() const { return log.Texts(Engine::LogType::Error).size(); }

    // Declared before ctrl, so it is destroyed after the controller.
    BrixelTest::LogCapture log;
    LanguageCtrl ctrl;
};

TEST_F(LanguageCtrlTest, TheCurrentLanguagesTextComesFirst) {
    LocalTablesLoaded();
    EXPECT_EQ(ctrl.currLanguage, "@in");
    EXPECT_EQ(ctrl.Get("COLLECT"), "AMBIL");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(LanguageCtrlTest, ARowWithoutTheCurrentColumnGivesEnglishAfterOneErrorLine) {
    LocalTablesLoaded();
    EXPECT_EQ(ctrl.Get("Hammer"), "Hammer");
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(log.Has(
        "[Config]GetValueByFieldKey Error: Language Without this key: Hammer fieldKey: @in"));
}

TEST_F(LanguageCtrlTest, AMissingKeyComesBackUnchangedAfterTwoErrorLines) {
    LocalTablesLoaded();
    EXPECT_EQ(ctrl.Get("Not in the table {0}"), "Not in the table {0}");
    // The count covers the whole test so far, so it has to be checked before the next lookup,
    // which misses as well.
    EXPECT_EQ(Errors(), 2u);
    EXPECT_EQ(ctrl.Get("Not in the table", "raw"), "raw");
}

TEST_F(LanguageCtrlTest, AnEmptyTextIsAHit) {
    LocalTablesLoaded();
    // An empty text counts as found, unlike Hammer's absent column, which falls back to English
    // and logs an error.
    EXPECT_EQ(ctrl.Get("Blank"), "");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(LanguageCtrlTest, SupportedLanguagesAreTheWidestRowsLanguageColumns) {
    LocalTablesLoaded();
    ASSERT_TRUE(ctrl.supportLanguages.has_value());
    // Rows 1 and 3 have both language columns and row 2 has only "en". The id, key and keyDesc
    // columns are not taken for languages.
    EXPECT_EQ(*ctrl.supportLanguages, (std::vector<std::string>{"en", "@in"}));
    EXPECT_EQ(LanguageCtrl::Instance(), &ctrl);
}

TEST_F(LanguageCtrlTest, WithMultiLanguageOffNoLanguagesAreListedButOneIsInUse) {
    // The flag is static and outlives the test, so it is set back at the end. The EXPECT macros do
    // not leave the function on failure, so that line is still reached.
    AppConst::IsMultiLanguage = false;
    LocalTablesLoaded();
    EXPECT_FALSE(ctrl.supportLanguages.has_value());
    EXPECT_EQ(ctrl.currLanguage, "@in");
    EXPECT_FALSE(ctrl.IsUse());
    // The key is in the table, yet the given default wins while multi-language is off.
    EXPECT_EQ(ctrl.Get("COLLECT", "raw"), "raw");
    AppConst::IsMultiLanguage = true;
}

TEST_F(LanguageCtrlTest, BeforeTheLocalTablesLoadTheBuiltInLanguageAnswers) {
    EXPECT_FALSE(ctrl.currLanguage.has_value());
    EXPECT_EQ(ctrl.Get("COLLECT"), "COLLECT");
}

TEST_F(LanguageCtrlTest, AfterItsDisposePhaseTheControllerHearsNothing) {
    ctrl.Dispose();
    LocalTablesLoaded();
    EXPECT_FALSE(ctrl.currLanguage.has_value());
    // Starts the controller again so that the Dispose in TearDown has a running one to take down.
    ctrl.OnInit();
    ctrl.AddListener();
}

TEST_F(LanguageCtrlTest, DisposeClearsTheInstance) {
    ctrl.OnDispose();
    EXPECT_EQ(LanguageCtrl::Instance(), nullptr);
    // OnDispose ran without the rest of Dispose, so the listener is still attached and only OnInit
    // has to be repeated before TearDown.
    ctrl.OnInit();
}

TEST_F(LanguageCtrlTest, TheValueIsTheThirdExchangeRate) {
    EXPECT_DOUBLE_EQ(ctrl.GetValue(), 14285.0);
    // The rate is taken by position, from the third row; the first two values have no effect on
    // it.
    LoadRows(*CardLocalVOModel::Instance(), R"([{"Value":1},{"Value":2},{"Value":16000}])");
    EXPECT_DOUBLE_EQ(ctrl.GetValue(), 16000.0);
}

}  // namespace
