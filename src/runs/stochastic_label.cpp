/*
 * Joins the parts of a stochastic item with '.', leaving the label's outer quotes to its user.
 */
#include "runs/stochastic_label.h"

#include "core/gams_template.h"

namespace modRunModelUtils {

std::string StochasticItemToGamsLabel(std::string_view item) {
  std::string label;
  for (const std::string& part : core::StochasticItemLabels(item)) label += (label.empty() ? "" : "'.'") + part;
  return label;
}

}  // namespace modRunModelUtils
