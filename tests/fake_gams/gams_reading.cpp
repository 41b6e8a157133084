/*
 * Checks data dictionary files against the TIMES declarations and gathers the violations instead
 * of stopping at the first. ReadFile loads a file and hands its text to ReadText, which runs the
 * newdb reader with a Listener; the reader reports statements to Declared and their entries to
 * Read. Set members and parameter values are kept in the GamsReading from file to file, so the
 * order of reading matters: a label given by the data counts as a member only after its set entry
 * has been read. IncludedFiles supplies that order.
 */
#include "fake_gams/gams_reading.h"

#include <fstream>
#include <sstream>

#include "platform/folders/text_files.h"

namespace gamscheck {

namespace {

const char* WrittenAs(newdb::dd::Statement statement) {
  switch (statement) {
    case newdb::dd::Statement::Set: return "SET";
    case newdb::dd::Statement::Parameter: return "PARAMETER";
    case newdb::dd::Statement::Scalar: return "SCALAR";
    case newdb::dd::Statement::Table: return "TABLE";
  }
  return "";
}

// The separator goes between words only, while open and close wrap each one: PRC and COM with
// quotes and a dot give 'PRC'.'COM'. No words give an empty text.
std::string Joined(const std::vector<std::string>& words, const std::string& open, const std::string& separator,
                   const std::string& close) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + open + word + close;
  return text;
}

// One to four digits: 5 and 2020 pass, 20205 and -5 do not.
bool IsYear(const std::string& label) {
  return !label.empty() && label.size() <= 4 && label.find_first_not_of("0123456789") == std::string::npos;
}

// A name that stands for one still to be chosen, such as <ProcPCG>.
bool IsPlaceholder(const std::string& label) { return label.size() > 2 && label.front() == '<' && label.back() == '>'; }

// The scenario whose files a run file belongs to: the name before its "+" (BASE+REG1.DD,
// BASE+TRADE.DD); a file without one (RUN_TS.DDS, RUN.GEN) is a scenario of its own.
std::string ScenarioOfFile(const std::string& name) { return newdb::dd::LabelKey(name.substr(0, name.find('+'))); }

bool SameValue(const newdb::dd::Value& a, const newdb::dd::Value& b) { return a.kind == b.kind && a.number == b.number; }

std::string ValueText(const newdb::dd::Value& value) {
  switch (value.kind) {
    case newdb::dd::Value::Kind::Eps: return "EPS";
    case newdb::dd::Value::Kind::Inf: return "INF";
    case newdb::dd::Value::Kind::MinusInf: return "-INF";
    case newdb::dd::Value::Kind::Number: break;
  }
  std::ostringstream text;
  text << value.number;
  return text.str();
}

}  // namespace

std::string Violation::Text() const { return file + " line " + std::to_string(line) + ": " + what; }

class GamsReading::Listener : public newdb::dd::ReadListener {
 public:
  Listener(GamsReading& reading, const std::string& name) : reading_(reading), name_(name) {}

  void Declared(const newdb::dd::Symbol& symbol, newdb::dd::Statement statement, int line) override {
    statementEntries_.clear();
    declaration_ = reading_.declarations_.Find(symbol.Name());
    // Refused until both checks have passed, so either early return below leaves the whole
    // statement refused.
    refused_ = true;
    if (!declaration_)
      return Refuse(line, symbol.Name(), "unknown symbol " + symbol.Name() + ": TIMES declares no such set or parameter");
    const bool writtenAsSet = statement == newdb::dd::Statement::Set;
    // Only set against non-set is compared: PARAMETER, SCALAR and TABLE are all accepted for a
    // symbol that is no set.
    if (writtenAsSet != (declaration_->kind == DeclaredKind::Set))
      return Refuse(line, symbol.Name(),
                    symbol.Name() + " redeclared with a different type: TIMES declares a " +
                        (writtenAsSet ? "parameter" : "set") + ", the file writes a " + WrittenAs(statement));
    refused_ = false;
  }

  void Read(const newdb::dd::Symbol& symbol, newdb::dd::Statement, const newdb::dd::Entry& entry, int line) override {
    // A refused statement has its one violation already, so its entries add none. This also keeps
    // a null declaration_ from being used.
    if (refused_) return;
    const std::vector<std::string>& domains = declaration_->domains;
    const std::string tuple = Joined(entry.labels, "'", ".", "'");
    // A scalar takes no labels. For the rest, equal counts make domains[i] valid in the loop
    // below.
    if (entry.labels.size() != (declaration_->kind == DeclaredKind::Scalar ? 0 : domains.size()))
      return Refuse(line, symbol.Name(),
                    "dimension different: " + symbol.Name() + "(" + Joined(domains, "", ",", "") + ") written with " +
                        std::to_string(entry.labels.size()) + " labels " + tuple);
    for (size_t i = 0; i < entry.labels.size(); ++i) {
      const std::string& label = entry.labels[i];
      const std::string where = " at index " + std::to_string(i + 1) + " (" + domains[i] + ") of " + symbol.Name() + " " + tuple;
      if (label.empty()) return Refuse(line, symbol.Name(), "empty label" + where);
      if (IsPlaceholder(label)) return Refuse(line, symbol.Name(), "placeholder label '" + label + "'" + where);
      const DomainClass domain = reading_.declarations_.ClassOf(domains[i]);
      const std::string set = reading_.declarations_.SetOf(domains[i]);
      // A member index takes a label read so far or one fixed by TIMES; a class not named here
      // takes any label. The [] makes an empty set when no member has been read yet, and then only
      // the fixed members fit.
      const bool fits = domain == DomainClass::Year     ? IsYear(label)
                        : domain == DomainClass::Member ? reading_.memberSets_[set].contains(label) ||
                                                              reading_.declarations_.FixedMembers(set).contains(label)
                        : domain == DomainClass::Fixed  ? reading_.declarations_.FixedMembers(set).contains(label)
                                                        : true;
      if (!fits) return Refuse(line, symbol.Name(), "domain violation for element '" + label + "'" + where);
    }
    const std::string key = symbol.Name() + "(" + tuple + ")";
    // The set is emptied at each Declared, so the same entry in two statements is not a
    // redefinition.
    if (!statementEntries_.insert(key).second)
      return Refuse(line, symbol.Name(), "element is redefined: " + symbol.Name() + " " + tuple +
                                             " given twice in one statement");
    if (declaration_->kind != DeclaredKind::Set && !OneValueInTheScenario(symbol.Name(), key, entry, line))
      return;
    // A label refused above does not become a member here, so later entries that use it can be
    // refused too.
    if (reading_.declarations_.ClassOf(symbol.Name()) == DomainClass::Member)
      reading_.memberSets_[reading_.declarations_.SetOf(symbol.Name())].insert(entry.labels[0]);
  }

 private:
  void Refuse(int line, const std::string& symbol, const std::string& what) {
    reading_.violations_.push_back({name_, line, symbol, what});
  }

  // False, the entry refused, when a file of the same scenario gave the entry another value: GAMS
  // keeps the later one, and the files of one scenario must not leave their value to their order.
  bool OneValueInTheScenario(const std::string& symbolName, const std::string& key,
                                     const newdb::dd::Entry& entry, int line) {
    const auto [given, added] = reading_.given_.try_emplace(key, GivenValue{ScenarioOfFile(name_), entry.value, name_, line});
    if (added || given->second.scenario != ScenarioOfFile(name_)) {
      // Another scenario may replace the value: after 5 in BASE+REG1.DD, 6 in HIGH+REG1.DD is
      // taken and becomes the one to compare with, while 6 in BASE+TRADE.DD would be refused.
      given->second = GivenValue{ScenarioOfFile(name_), entry.value, name_, line};
      return true;
    }
    if (SameValue(given->second.value, entry.value)) return true;
    Refuse(line, symbolName, key + " given two values in the files of scenario " + given->second.scenario + ": " +
                         ValueText(given->second.value) + " in " + given->second.file + " line " +
                         std::to_string(given->second.line) + ", then " + ValueText(entry.value));
    return false;
  }

  GamsReading& reading_;
  const std::string& name_;
  std::set<std::string> statementEntries_;  // the entries of the statement being read
  const Declaration* declaration_ = nullptr;
  bool refused_ = false;  // the statement being read is refused as a whole
};

void GamsReading::ReadFile(const std::string& path, const std::string& name) {
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(path, text, error)) {
    violations_.push_back({name, 0, "", "the file cannot be read: " + error});
    return;
  }
  ReadText(text, name);
}

void GamsReading::ReadText(const std::string& text, const std::string& name) {
  Listener listener(*this, name);
  try {
    // What the Listener noted before a syntax error stays and applies to later files.
    newdb::dd::ReadText(text, name, data_, &listener);
  } catch (const newdb::dd::ReadError& error) {
    // Violation::Text puts the file and line in front again, so they are cut off here. The cut
    // relies on the reader's message starting with exactly this prefix.
    const std::string prefix = name + " line " + std::to_string(error.Line()) + ": ";
    violations_.push_back({name, error.Line(), "", std::string(error.what()).substr(prefix.size())});
  }
}

std::vector<std::string> IncludedFiles(const std::string& runControlFile) {
  std::vector<std::string> files;
  std::ifstream in(runControlFile);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Nine characters are the keyword's 8 plus the blank or tab that must follow, so line[8]
    // exists when it is tested and $INCLUDED is no match.
    if (line.size() < 9 || newdb::dd::LabelKey(line.substr(0, 8)) != "$INCLUDE" || (line[8] != ' ' && line[8] != '\t'))
      continue;
    const size_t begin = line.find_first_not_of(" \t", 8);
    const size_t end = line.find_last_not_of(" \t");
    // A line with only blanks after the keyword names no file.
    if (begin != std::string::npos) files.push_back(line.substr(begin, end - begin + 1));
  }
  return files;
}

}  // namespace gamscheck
