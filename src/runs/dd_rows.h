#pragma once
// The rows the data-dictionary sections read, as plain records: a member of a set, and a data row
// with the definition of its parameter. The section writers read their queries into these; the
// layouts write them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/recordset.h"
#include "platform/dao/value.h"

namespace runs {

struct DdContext;

// One row of the sets query: a group of tblGROUPS and an item that is a member of it.
struct SetMemberRow {
  std::string component;
  std::int32_t flag = 0;
  std::string group;
  std::string gamsArgs;  // Null read as ""
  bool regionInDD = false;
  std::string item;
  dao::Value description;        // Null is written "Null"
  std::int32_t groupFlags = 0;   // the item's set word in the scenario
};

// One row of a data query: the data row and what tblPARAMDATA says of its parameter.
struct ParamDataRow {
  std::string parameter;
  std::string gamsArgs;  // Null read as ""
  bool bound = false;
  bool regionInDD = false;
  bool gamsIsSet = false;  // TIMES declares the symbol a set: the parameter is a member of P_SET
  dao::Value cluster5;
  dao::Value cluster6;
  std::array<std::string, 6> components;  // Component1 .. Component6: the component of each item's position
  std::string region;
  std::string region2;
  std::array<std::string, 6> items;   // Item1 .. Item6
  bool timeSeries = false;            // a row of tblTDATA
  dao::Value value;                   // a time-independent row's Value
  std::vector<dao::Value> yearValues; // a time-series row's values, one per data year
  std::int64_t ieOptCode = 0;         // a time-series row's I/E option code
};

// The key of a stored data row: its table, parameter, regions and items.
struct RowKey {
  bool timeSeries = false;  // of tblTDATA, else of tblTIDDATA
  std::string parameter, region, region2;
  std::array<std::string, 6> items;
  bool operator==(const RowKey&) const = default;
};

RowKey KeyOf(const ParamDataRow& row);

SetMemberRow ReadSetMemberRow(const dao::Reader& reader);

// Reads data rows from a reader of a data query; the field positions are found once.
class ParamDataRowReader {
 public:
  // `timeSeries`: the rows carry the data-year columns (and the I/E code where the context has it)
  // instead of Value.
  ParamDataRowReader(const dao::Reader& reader, const DdContext& context, bool timeSeries);
  // The reader's current row, into `row`, whose strings keep their storage from row to row.
  void Read(ParamDataRow& row) const;

 private:
  int Field(const char* name) const;

  const dao::Reader& reader_;
  int parameter_, gamsArgs_, bound_, regionInDD_, gamsIsSet_, cluster5_, cluster6_;
  int region_, region2_, value_, ieOptCode_;
  std::array<int, 6> components_{}, items_{};
  std::vector<int> years_;
};

}  // namespace runs
