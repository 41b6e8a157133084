#pragma once
// The map between a TIMES model's own data dictionary files and the run files this workbench
// writes for the model imported from them: for an entry of the model, the entry the run files must
// hold (a symbol, its labels in the written order, and a value or nothing); and what the workbench
// writes that the model does not. Each rule is one function or one table below, with its reason.
//
// Positions come from the template's definitions (the GAMSArgs of tblPARAMDATA and tblGROUPS), so
// that a rule says where an index goes, not which symbol has which indices.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ddimport/definitions.h"
#include "newdb/dd_reader.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace roundtrip {

using Labels = std::vector<std::string>;

// An entry of the run files: the symbol and its labels as written.
struct WrittenKey {
  std::string symbol;
  Labels labels;
  bool operator<(const WrittenKey& other) const {
    return symbol != other.symbol ? symbol < other.symbol : labels < other.labels;
  }
};

// What a model entry becomes: its written key, and whether its value is to be compared (a
// parameter's) or it is a member (a set's, or a set written as a parameter of value 1).
struct Expected {
  WrittenKey key;
  bool compareValue = false;
};

// Symbols that the run files carry elsewhere or in another form, each checked by its own test:
// ALL_TS in <run>_TS.DDS in the model's order; MILESTONYR, B, E and G_DYEAR in the run control
// file; DATAYEAR as written.
inline const std::set<std::string> kCheckedApart = {"ALL_TS", "MILESTONYR", "B", "E"};

// Why an entry that no rule places is not written: a fault of the map or of the import.
inline constexpr const char* kNotPlaced = "no rule and no definition of the template places it";

class LayoutMap {
 public:
  // `model` holds the files of the scenario compared, `wholeModel` every file of the model.
  LayoutMap(const std::string& templatePath, const newdb::dd::Data& model, const newdb::dd::Data& wholeModel)
      : definitions_(ddimport::Definitions::Load(templatePath)) {
    if (const newdb::dd::Symbol* processes = wholeModel.Find("PRC"))
      for (const newdb::dd::Entry& entry : processes->Entries()) processes_.insert(entry.labels.at(0));
    ReadModel(model);
    ReadMemberships(wholeModel);
    auto db = dao::Database::Open(templatePath, dao::OpenMode::ReadOnly);
    for (auto rows = db->OpenReader("SELECT Item FROM tblITEMS WHERE Region = '-'"); rows.Next();)
      templateItems_.insert(newdb::dd::LabelKey(rows.GetText(0)));
    for (auto rows = db->OpenReader("SELECT UnitID FROM tblUNITS"); rows.Next();)
      templateUnits_.insert(newdb::dd::LabelKey(rows.GetText(0)));
  }

  // The written entries of a model entry; none when the map says the entry is not written (and
  // why, in `why`).
  std::vector<Expected> Written(const newdb::dd::Symbol& symbol, const newdb::dd::Entry& entry,
                                std::string& why) const {
    const std::string& name = symbol.Name();
    const Labels& labels = entry.labels;
    // The model's sets of years and of its currency become the database's periods and money unit:
    // MODLYEAR is what TIMES derives from PASTYEAR and MILESTONYR, CUR the money unit of
    // UNITS_MONY (the currency index of every cost is not written: a database holds one currency).
    if (name == "MODLYEAR") {
      why = "TIMES derives MODLYEAR from PASTYEAR and MILESTONYR";
      return {};
    }
    if (name == "CUR") return {{{"CUR", labels}}};
    // A name that BASE's files only declare (in COM, COM_GRP, PRC or UC_N) and never use is an item
    // of the model's scenario files: the workbench holds an item in the regions that use it.
    if (kDeclarations.contains(name) && !usedNames_.contains(labels.back())) {
      why = "declared for the scenario files";
      return {};
    }
    // UNITS holds the units of a unit component: a unit the model lists in UNITS alone is not
    // written.
    if (name == "UNITS" && !unitsOfComponents_.contains(labels.at(0))) {
      why = "a unit of no unit component";
      return {};
    }
    // Item descriptions are written as the model gives them (their texts not compared).
    if (name == "PRC_DESC" || name == "COM_DESC") return {{{name, labels}}};
    // A commodity's unit and type are written as the model gives them, from the item's unit and
    // commodity-type set.
    if (name == "COM_UNIT" || name == "COM_TMAP") return {{{name, labels}}};
    // The sets of units are written as the model gives them.
    if (name.starts_with("UNITS")) return {{{name, labels}}};
    // Sets of regions and years as written.
    if (name == "ALL_REG" || name == "REG" || name == "DATAYEAR" || name == "PASTYEAR") return {{{name, labels}}};

    if (NamesUndeclaredProcess(name, labels)) {
      why = "a process that BASE does not declare";
      return {};
    }
    std::vector<Expected> expected;
    for (const ddimport::ParameterDefinition* definition : definitions_.ParametersOf(name))
      if (const auto key = KeyOf(definition->args, labels)) {
        expected.push_back({*key, symbol.Kind() != newdb::dd::SymbolKind::Set});
        return expected;
      }
    for (const ddimport::GroupDefinition* group : definitions_.GroupsOf(name))
      if (const auto key = KeyOf(group->args, labels)) return {{*key}};
    why = kNotPlaced;
    return {};
  }

  // What the workbench writes that no model entry gives.
  bool WrittenByTheWorkbench(const WrittenKey& key, double value) const {
    // The items every database holds from its template (TOTAL_COM, TOTAL_PRC, the commodity-type
    // groups of region "-") are members of COM, PRC and COM_GRP.
    if ((key.symbol == "COM" || key.symbol == "PRC" || key.symbol == "COM_GRP") && key.labels.size() == 1 &&
        templateItems_.contains(key.labels[0]))
      return true;
    // And their descriptions are written as those of any other item.
    if ((key.symbol == "COM_DESC" || key.symbol == "PRC_DESC") && key.labels.size() == 2 &&
        templateItems_.contains(key.labels[1]))
      return true;
    // So are the template's units members of UNITS and of the sets of a unit component's units.
    if (key.symbol.starts_with("UNITS") && key.labels.size() == 1 && templateUnits_.contains(key.labels[0]))
      return true;
    // Every region takes from the template the year fraction 1 of ANNUAL.
    if (key.symbol == "G_YRFR" && key.labels.size() == 2 && key.labels[1] == "ANNUAL" && value == 1) return true;
    // Memberships that another file of the model gives an item.
    if (memberships_.contains(key)) return true;
    // A commodity's unit is derived from the item's unit, the currency from the money unit.
    return key.symbol == "COM_UNIT" || key.symbol == "CUR";
  }

 private:
  // The sets that declare names.
  static inline const std::set<std::string> kDeclarations = {"COM", "COM_GRP", "PRC", "UC_N"};

  void ReadModel(const newdb::dd::Data& model) {
    for (const newdb::dd::Symbol& symbol : model.Symbols()) {
      const bool unitsOfAComponent = symbol.Name().starts_with("UNITS_") || symbol.Name() == "CUR";
      for (const newdb::dd::Entry& entry : symbol.Entries()) {
        if (unitsOfAComponent) unitsOfComponents_.insert(entry.labels.begin(), entry.labels.end());
        if (!kDeclarations.contains(symbol.Name()) && symbol.Name() != "COM_DESC" && symbol.Name() != "PRC_DESC" &&
            !NamesUndeclaredProcess(symbol.Name(), entry.labels))
          usedNames_.insert(entry.labels.begin(), entry.labels.end());
      }
    }
  }

  // An item's sets are the same in every scenario: the memberships (and declarations) that any file
  // of the model gives, where the items are written; and the units of any file.
  void ReadMemberships(const newdb::dd::Data& wholeModel) {
    for (const newdb::dd::Symbol& symbol : wholeModel.Symbols()) {
      if (symbol.Kind() != newdb::dd::SymbolKind::Set || kCheckedApart.contains(symbol.Name())) continue;
      for (const newdb::dd::Entry& entry : symbol.Entries()) {
        if (kDeclarations.contains(symbol.Name())) {
          memberships_.insert({symbol.Name(), {entry.labels.back()}});
          continue;
        }
        // So are units: the database's units are those of every file.
        if (symbol.Name().starts_with("UNITS")) {
          memberships_.insert({symbol.Name(), entry.labels});
          continue;
        }
        std::string why;
        for (const Expected& place : Written(symbol, entry, why)) memberships_.insert(place.key);
      }
    }
  }

  // An entry of a parameter that names, where its definition has a process, a name that no file of
  // the model declares in PRC: GAMS drops it (the files allow it with $ONWARNING), and the database
  // cannot hold it.
  bool NamesUndeclaredProcess(const std::string& symbol, const Labels& labels) const {
    for (const ddimport::ParameterDefinition* definition : definitions_.ParametersOf(symbol)) {
      if (!KeyOf(definition->args, labels)) continue;
      for (size_t i = 0; i < labels.size(); ++i) {
        const std::string& token = definition->args.tokens[i].text;
        if (token.size() == 1 && token[0] >= '1' && token[0] <= '6' &&
            definition->components[static_cast<size_t>(token[0] - '1')] == "T" && !processes_.contains(labels[i]))
          return true;
      }
      return false;
    }
    return false;
  }

  // The written key of labels placed by a GAMSArgs: the symbol and the labels as they are, since the
  // run files write every tuple in TIMES order through the same template. Nothing when the labels
  // do not fit (another number of indices, or a constant that differs).
  static std::optional<WrittenKey> KeyOf(const core::GamsTemplate& args, const Labels& labels) {
    core::TemplateFields fields;
    if (core::MatchTemplate(args, labels, false, fields) != core::TemplateFit::Fits) return std::nullopt;
    return WrittenKey{args.symbol, labels};
  }

  ddimport::Definitions definitions_;
  std::set<std::string> templateItems_;
  std::set<std::string> templateUnits_;
  std::set<std::string> processes_;          // the members of PRC in any file of the model
  std::set<WrittenKey> memberships_;         // the written sets of every file of the model
  std::set<std::string> usedNames_;          // the labels of the model's entries but its declarations
  std::set<std::string> unitsOfComponents_;  // the units of UNITS_COM, UNITS_ACT, UNITS_CAP, UNITS_MONY, CUR
};

}  // namespace roundtrip
