#pragma once
// The texts the data dictionary import writes: the scenario file of the older layout (read with
// format code 2), the units settings file, the check file of run 1 and the listing. Lines end with
// LF; numbers are written in the C locale.

#include <string>
#include <vector>

#include "ddimport/conversion.h"

namespace ddimport {

// A number in the shortest text that reads back as the same double; with `digits` above 0, with at
// most that many significant digits. Either way in the shorter of fixed and exponent form.
std::string FormatNumber(double value, int digits);

struct ScenarioHeader {
  std::string scenario;     // the name of the "Scenario:" line
  std::string description;  // its description
  std::string createdBy;    // the text of the "Created By:" line
  std::string version;      // the program's version
  std::string date;         // "yyyy/MM/dd"
  std::string time;         // "HH:mm:ss"
};

// The scenario file: SCENARIO, REGIONS, per region ITEMS, TS DATA and TID DATA, then TS TRADE and
// TID TRADE. The "Time Periods:" line carries the interpolation-code marker "0" and the periods;
// every time-series line carries its code (empty when the file has none) and one value per period
// ("null" where it has none).
std::string ScenarioFileText(const Conversion& conversion, const ScenarioHeader& header, int digits);

// The units settings file: the units in UNITS, their unit components in UNIT GROUPS (the money unit
// as MONY); the other sections are empty.
std::string UnitsFileText(const Conversion& conversion);

// The lines of DDCHECK.TXT, TAB between fields: ITEM <name> <length>, REGION <name> <length>,
// MONEY <unit>, OTHERCUR <symbol> <tuple>, CURRENCY <currency> <entries>.
std::string CheckFileText(const Conversion& conversion);

// The account of the conversion: per symbol the entries read, written and not held, then one
// "NOT HELD" line per symbol and reason with the number of entries, and a "WARNING" line for what
// is held otherwise than given (descriptions cut).
std::string AccountText(const Conversion& conversion);

// The current date and time for the scenario header.
void StampHeader(ScenarioHeader& header);

}  // namespace ddimport
