#pragma once
// A technology data library for a test: a database made from the TIMES template, flagged
// IsLibraryDatabase "True", whose one region besides "-" is LIBREG, with its own years and a BASE
// ModifyDate (its change stamp). Build its BASE rows through the ModelFixture calls (region
// "LIBREG"), then Close() before a model database links to it.
//
//   testsupport::LibraryFixture library({2005, 2010});
//   library.Item("LIBREG", "T", "LIBTECH", 1).TimeSeries({.region = "LIBREG", .parameter = "NCAP_COST",
//                                                         .items = {"LIBTECH"}}, {1.0, 2.0});
//   library.Close();

#include <memory>
#include <string>
#include <vector>

#include "support/model_fixture.h"

namespace testsupport {

inline constexpr const char* kLibraryRegion = "LIBREG";
inline constexpr const char* kLibraryStamp = "2026-01-02 03:04:05";

class LibraryFixture : public ModelFixture {
 public:
  explicit LibraryFixture(std::vector<int> years = {2005, 2010, 2015, 2020});

  // Sets the BASE ModifyDate (the change stamp).
  void Stamp(const std::string& modifyDate);
  // A second connection holding the file exclusively until it goes; call Close() first.
  std::unique_ptr<dao::Database> HoldExclusively();
};

}  // namespace testsupport
