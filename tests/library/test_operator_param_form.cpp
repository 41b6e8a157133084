/*
 * Tests the operator parameter dialog on two levels: first its model, OperatorParamForm, without a
 * window, then the Qt window frmOperatorParam over that model. Properties go in before Load(),
 * which fills the controls; a test changes the controls, and cmdOK_Click() either writes them back
 * to Properties or refuses with a message and sets Cancel. The window tests drive the same model
 * by key presses and clicks. Each fixture starts with a form in data mode 1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QtTest/QTest>

#include <optional>
#include <string>

#include "../filters/filter_dialogs_double.h"
#include "library/forms/frm_operator_param.h"
#include "library/operator_param_form.h"
#include "operator_params_model.h"
#include "ui_frmOperatorParam.h"

namespace {

using modOperatorParameter::OperatorParamProperties;

// The dialog's model on the library model with the operator parameter OPMULT, which is no TIMES
// process parameter even in cluster 31; in Edit Data unless a test says otherwise.
class OperatorParamFormModel : public librarytest::OperatorParamsModelTest {
 protected:
  // The form comes last because it is built on TheModel(), after the database is open and holds
  // the operator parameters.
  void SetUp() override {
    OperatorParamsModelTest::SetUp();
    Open();
    AddTwoOperatorParameters();
    Db().Execute("UPDATE tblParamData SET Cluster1 = 31 WHERE Parameter = 'OPMULT'");
    MakeForm(1);
  }
  // The model loaded as New loads it.
  library::OperatorParamForm& LoadNew() {
    // Assigning the whole structure also resets the fields not named here, so nothing of an
    // earlier load in the same test remains.
    Form().Properties = {.FormCaption = "New Operator Parameter", .DecimalPlaces = 4, .DefaultValue = 1,
                       .IEOptcodeDefault = "0"};
    Form().Load();
    return Form();
  }
  // The model loaded on OPMULT as Edit loads it.
  library::OperatorParamForm& LoadOPMULT() {
    Form().Properties = {.ShortName = "OPMULT", .Description = "Multiplies the cumulative activity",
                       .OperatorType = "×", .MarkalParameter = "ACT_CUM", .TechFilter = "RENEW", .DecimalPlaces = 4,
                       .DefaultValue = 1.5};
    Form().Load();
    return Form();
  }
  // Needs a form made by MakeForm(), which SetUp has already called once.
  library::OperatorParamForm& Form() { return *form_; }
  // A new dialog model in the data page's mode.
  void MakeForm(int dataMode) { form_.emplace(prompt, TheModel(), selection, dataMode); }

  filterstest::FilterDialogsDouble filterDialogs;
  scenarios::Selection selection;  // the items filter manager renames the filters current there

 private:
  std::optional<library::OperatorParamForm> form_;
};

TEST_F(OperatorParamFormModel, ANewOperatorParameterOpensOnTheFirstEntriesWithOKDisabled) {
  const library::OperatorParamForm::Controls& shown = LoadNew().controls;
  EXPECT_EQ(shown.caption, "New Operator Parameter");
  EXPECT_EQ(library::kOperatorTypes[static_cast<size_t>(shown.operatorIndex)], "×");
  // Must hold before the index is cast to size_t, where a negative value would become a huge one.
  ASSERT_GE(shown.parameterIndex, 0);
  EXPECT_EQ(shown.parameters[static_cast<size_t>(shown.parameterIndex)], "ACT_BND");
  // OPMULT is not offered as a parameter to operate on, although SetUp gives it cluster 31.
  EXPECT_EQ(std::count(shown.parameters.begin(), shown.parameters.end(), "OPMULT"), 0);
  EXPECT_EQ(shown.parameterDescription, "Bound on the activity of a process");
  EXPECT_EQ(shown.filters, (std::vector<std::string>{"FOSSIL            Fossil plants", "RENEW             Renewable plants"}));
  EXPECT_EQ(shown.filterIndex, 0);
  EXPECT_EQ(shown.decimals, "4");
  EXPECT_EQ(shown.defaultValue, "1");
  EXPECT_EQ(shown.ieOptcode, "0");
  EXPECT_FALSE(shown.okEnabled);
  // A name alone does not enable OK; a description is needed too, and a single space is enough for
  // one.
  Form().controls.name = "OPX";
  Form().SetOKEnabled();
  EXPECT_FALSE(Form().controls.okEnabled);
  Form().controls.description = " ";
  Form().SetOKEnabled();
  EXPECT_TRUE(Form().controls.okEnabled);
}

TEST_F(OperatorParamFormModel, TheBoxesAreReadBackAsTheCallersWriteThem) {
  struct Case {
    std::string decimals, defaultValue, ieOptcode;
    std::int16_t decimalPlaces;
    std::optional<double> value;
    std::string code;
  };
  // An empty decimals box counts as 0. A blank default gives no value at all, while a lone "-"
  // gives 0.0 and "-2.5x" is read up to the x. The code loses its leading zero ("07" becomes "7"),
  // but text such as "ab" stays as typed.
  const Case cases[] = {
      {"", "  ", "", 0, std::nullopt, ""},
      {"3", "-", "07", 3, 0.0, "7"},
      {"6", "-2.5x", "ab", 6, -2.5, "ab"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.defaultValue + "|" + each.ieOptcode);
    LoadNew();
    Form().controls.name = "OPX";
    Form().controls.description = "a new one";
    Form().controls.decimals = each.decimals;
    Form().controls.defaultValue = each.defaultValue;
    Form().controls.ieOptcode = each.ieOptcode;
    Form().controls.parameterIndex = 1;  // ACT_COST
    ASSERT_TRUE(Form().cmdOK_Click());
    EXPECT_FALSE(Form().Cancel);
    EXPECT_EQ(Form().Properties.DecimalPlaces, each.decimalPlaces);
    EXPECT_EQ(Form().Properties.DefaultValue, each.value);
    EXPECT_EQ(Form().Properties.IEOptcodeDefault, each.code);
    EXPECT_EQ(Form().Properties.MarkalParameter, Form().controls.parameters[1]);
    // The filter was not touched, so it is the first entry, on which a new parameter opens, and
    // the name comes back without the description shown in the list.
    EXPECT_EQ(Form().Properties.TechFilter, "FOSSIL");
    EXPECT_FALSE(Form().Properties.TID);
  }
  LoadOPMULT();
  ASSERT_TRUE(Form().cmdOK_Click());
  EXPECT_TRUE(Form().Properties.TID) << "ACT_CUM is time-independent";
  EXPECT_EQ(Form().Properties.OperatorType, "×");
  EXPECT_EQ(Form().Properties.TechFilter, "RENEW");
}

TEST_F(OperatorParamFormModel, ANameOrDescriptionOfAnyParameterIsRefusedTheNameFirst) {
  struct Case {
    const char* name;
    const char* description;
    const char* message;
    library::OperatorParamForm::Focus focus;
  };
  // The cases keep pointers into this string, so it has to outlive them.
  const std::string nameTaken = "The Name 'ACT_BND' is already being used for an existing Parameter. Please specify a "
                                "different Name.";
  // The second case has both name and description taken and still reports the name. The third
  // shows that descriptions are compared without regard to letter case, the fourth that names of
  // other operator parameters are refused as well.
  const Case cases[] = {
      {"ACT_BND", "Multiplies the cumulative activity", nameTaken.c_str(), library::OperatorParamForm::Focus::Name},
      {"ACT_BND", "Bound on the activity of a process", nameTaken.c_str(), library::OperatorParamForm::Focus::Name},
      {"OPMULT", "ADDED TO THE ACTIVITY BOUND",
       "The Description 'ADDED TO THE ACTIVITY BOUND' is already being used for an existing Parameter. Please "
       "specify a different Description.",
       library::OperatorParamForm::Focus::Description},
      {"OPADD", "Its own", "The Name 'OPADD' is already being used for an existing Parameter. Please specify a "
                           "different Name.",
       library::OperatorParamForm::Focus::Name},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name + std::string(" ") + each.description);
    LoadOPMULT();
    Form().controls.name = each.name;
    Form().controls.description = each.description;
    prompt.Press(ui::Answer::OK);
    // Messages add up over the loop, so each case checks that exactly one was added.
    const size_t shown = prompt.Messages().size();
    EXPECT_FALSE(Form().cmdOK_Click());
    EXPECT_TRUE(Form().Cancel);
    ASSERT_EQ(prompt.Messages().size(), shown + 1);
    EXPECT_EQ(prompt.Messages().back().text, each.message);
    EXPECT_EQ(Form().focus, each.focus);
  }
  // Its own description, unchanged or in other letter case, is no other parameter's.
  for (const char* own : {"Multiplies the cumulative activity", "MULTIPLIES the cumulative activity"}) {
    SCOPED_TRACE(own);
    LoadOPMULT();
    Form().controls.description = own;
    EXPECT_TRUE(Form().cmdOK_Click());
    // The new letter case is kept as typed, even though it counted as the same description.
    EXPECT_EQ(Form().Properties.Description, own);
  }
}

TEST_F(OperatorParamFormModel, TheDataModeDecidesWhetherDescriptionAndDefaultCanChange) {
  // Each tuple gives the mode, then whether the description and the default value can be edited:
  // mode 1 allows both, mode 2 neither, mode 3 the description alone.
  for (const auto& [mode, description, defaultValue] :
       {std::tuple{1, true, true}, std::tuple{2, false, false}, std::tuple{3, true, false}}) {
    SCOPED_TRACE(mode);
    MakeForm(mode);
    LoadOPMULT();
    EXPECT_EQ(Form().controls.descriptionEnabled, description);
    EXPECT_EQ(Form().controls.defaultValueEnabled, defaultValue);
  }
}

TEST_F(OperatorParamFormModel, TheNamedFilterManagerLeavesTheFilterChosenThereOrTheOneBefore) {
  struct Case {
    const char* name;
    // Plays the filter manager: it gets the filter that was selected, may change the table, and
    // returns its result to the form.
    std::function<filters::ItemsFilterManagementResult(const std::string&)> manager;
    const char* selected;
  };
  const Case cases[] = {
      {"deleted",
       [this](const std::string& chosen) {
         Db().Execute("DELETE FROM tblItemsFilters WHERE Item = ?", {dao::Value(chosen)});
         return filters::ItemsFilterManagementResult{false, "FOSSIL"};
       },
       "FOSSIL"},
      {"renamed",
       [this](const std::string& chosen) {
         Db().Execute("UPDATE tblItemsFilters SET Item = 'RENEWAL' WHERE Item = ?", {dao::Value(chosen)});
         selection.SetCurrentOperatorParameterFilterName("RENEWAL");
         return filters::ItemsFilterManagementResult{false, "RENEWAL"};
       },
       "RENEWAL"},
      {"applied", [](const std::string&) { return filters::ItemsFilterManagementResult{true, "FOSSIL"}; }, "FOSSIL"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Every case needs RENEW in the table again, so the deletion or renaming is rolled back at the
    // end of the pass.
    Db().BeginTrans();
    LoadOPMULT();
    std::string opened;
    std::string caller;
    // The double records what the form passed in before it hands over to the case's manager. It
    // refers to variables of this pass and is set anew in the next one.
    filterDialogs.management = [&](const std::string& selected, const std::string& callerCode) {
      opened = selected;
      caller = callerCode;
      return each.manager(selected);
    };
    bool refreshed = false;
    Form().cmdEditNamedFilter_Click(filterDialogs, [&refreshed] { refreshed = true; });
    EXPECT_EQ(opened, "RENEW");
    EXPECT_EQ(caller, "OPF");
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(Form().NamedFilterNameInCombo(Form().controls.filterIndex), each.selected);
    Db().Rollback();
  }
}

// The window over the model.
class OperatorParamWindow : public OperatorParamFormModel {};

TEST_F(OperatorParamWindow, EscAndTheCloseBoxCancelAndOKCloses) {
  // A fresh load and a new window for each way out, so the Cancel of one pass does not carry into
  // the next.
  for (const char* way : {"Esc", "close box", "OK"}) {
    SCOPED_TRACE(way);
    LoadOPMULT();
    frmOperatorParam dialog(Form(), filterDialogs);
    dialog.show();
    // Focus and visibility can be checked only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.Controls().txtName->hasFocus());
    EXPECT_TRUE(dialog.Controls().cmdOK->isEnabled());
    EXPECT_FALSE(dialog.Controls().chkCompulsory->isVisible());
    if (std::string(way) == "Esc")
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (std::string(way) == "close box")
      dialog.close();
    else
      dialog.Controls().cmdOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Form().Cancel, std::string(way) != "OK");
  }
}

TEST_F(OperatorParamWindow, TheBoxesFilterWhatIsTyped) {
  LoadNew();
  frmOperatorParam dialog(Form(), filterDialogs);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Ui::frmOperatorParam& controls = dialog.Controls();
  // Letters in the name become capitals as they are typed, and both kinds of quote are dropped
  // from the description.
  QTest::keyClicks(controls.txtName, "op-1");
  EXPECT_EQ(controls.txtName->text().toStdString(), "OP-1");
  QTest::keyClicks(controls.txtDescription, "it's \"new\"");
  EXPECT_EQ(controls.txtDescription->toPlainText().toStdString(), "its new");
  EXPECT_TRUE(controls.cmdOK->isEnabled());
  controls.txtDecimalPlaces->clear();
  // The 7 is refused and the 5 accepted; had the 7 gone in, the box would not read "5" alone.
  QTest::keyClicks(controls.txtDecimalPlaces, "7");
  QTest::keyClicks(controls.txtDecimalPlaces, "5");
  EXPECT_EQ(controls.txtDecimalPlaces->text().toStdString(), "5");
  // Text set in one go does not pass through the key filter, so its quotes are removed when the
  // box loses focus. The event is sent directly and handled before the check that follows.
  controls.txtDescription->setPlainText("pasted \"quote\"");
  QFocusEvent leaving(QEvent::FocusOut);
  QApplication::sendEvent(controls.txtDescription, &leaving);
  EXPECT_EQ(controls.txtDescription->toPlainText().toStdString(), "pasted quote");
  dialog.reject();
}

}  // namespace
