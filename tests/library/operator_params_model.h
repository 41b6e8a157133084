#pragma once
// A model from the library template (with _LIBRARY) opened for the code under test, with the two
// named process items filters FOSSIL and RENEW, and a scripted operator-parameter dialog that adds
// operator parameters as New does.

#include <functional>
#include <string>

#include "library/operator_parameter_definitions.h"
#include "library_model.h"
#include "support/items_filter_rows.h"

namespace librarytest {

class OperatorParamsModelTest : public LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
    testsupport::AddItemsFilter(model().Db(), "FOSSIL", "Fossil plants", "E*");
    testsupport::AddItemsFilter(model().Db(), "RENEW", "Renewable plants", "R*");
  }

  // An operator parameter written by New with the dialog's answers.
  void AddOperatorParameter(const modOperatorParameter::OperatorParamProperties& answers) {
    std::string name;
    ASSERT_TRUE(modOperatorParameter::NewOperatorParameter(
        Db(),
        [&answers](modOperatorParameter::OperatorParamProperties& shown) {
          shown = answers;
          return true;
        },
        name));
  }
  // OPADD (+ on ACT_BND, time series, no default) and OPMULT (× on ACT_CUM, time-independent).
  void AddTwoOperatorParameters() {
    AddOperatorParameter({.ShortName = "OPADD", .Description = "Added to the activity bound", .OperatorType = "+",
                          .MarkalParameter = "ACT_BND", .TechFilter = "FOSSIL", .DecimalPlaces = 2,
                          .IEOptcodeDefault = "5"});
    AddOperatorParameter({.ShortName = "OPMULT", .Description = "Multiplies the cumulative activity",
                          .OperatorType = "×", .MarkalParameter = "ACT_CUM", .TechFilter = "RENEW",
                          .DecimalPlaces = 4, .DefaultValue = 1.5, .IEOptcodeDefault = "3", .TID = true});
  }
  long long Count(const std::string& sql) { return Db().Scalar(sql).ToLong(); }
};

}  // namespace librarytest
