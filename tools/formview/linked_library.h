#pragma once
// A technology library that formview makes for the dialogs it shows on a linked model: a copy of
// the open model whose one region is REGION1 renamed LIBREG (its BASE rows the library's), flagged
// IsLibraryDatabase and stamped, which the open model is then linked to as an open links it.

#include <QTemporaryDir>

#include <string>

#include "formview/form_context.h"

namespace formview {

class LinkedLibrary {
 public:
  // Makes the library in a temporary folder and links the context's model to it; false, after a
  // line on the console, when that fails.
  bool Link(FormContext& context);

 private:
  QTemporaryDir folder_;
};

}  // namespace formview
