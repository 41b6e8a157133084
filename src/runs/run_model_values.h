#pragma once
// Two values a run takes from the model: the base year to which costs are discounted, and whether
// a model description asks for a stochastic run.

#include <string>

namespace modRunModelUtils {

// The value of the parameter G_DYEAR in the BASE scenario, as text; of several regions' rows the
// first by region name. Without a row, with a Null value or on an error the user is told and
// "2000" is assumed.
std::string GetG_DYEARValue();

// True when the description contains "Stochastic", in exactly that letter case.
bool IsStochasticModelDesc(const std::string& modelDesc);

}  // namespace modRunModelUtils
