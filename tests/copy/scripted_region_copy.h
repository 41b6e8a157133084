#pragma once
// The region copy dialog as a test scripts it: it records each set-up it is shown and gives the
// test's answer.

#include <vector>

#include "copy/region_copy_port.h"

namespace copytest {

class ScriptedRegionCopy : public copyitems::CopyDialogs {
 public:
  copyitems::RegionCopyResult ShowRegionCopyDialog(database::OpenModel&,
                                                   const copyitems::RegionCopySetup& setup) override {
    shown.push_back(setup);
    return answer;
  }

  std::vector<copyitems::RegionCopySetup> shown;
  copyitems::RegionCopyResult answer;
};

}  // namespace copytest
