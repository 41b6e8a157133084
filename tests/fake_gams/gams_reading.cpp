#include "fake_gams/gams_reading.h"

#include <fstream>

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

std::string Joined(const std::vector<std::string>& words, const std::string& open, const std::string& separator,
                   const std::string& close) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + open + word + close;
  return text;
}

bool IsYear(const std::string& label) {
  return !label.empty() && label.size() <= 4 && label.find_first_not_of("0123456789") == std::string::npos;
}

// A name that stands for one still to be chosen, such as <ProcPCG>.
bool IsPlaceholder(const std::string& label) { return label.size() > 2 && label.front() == '<' && label.back() == '>'; }

}  // namespace

std::string Violation::Text() const { return file + " line " + std::to_string(line) + ": " + what; }

class GamsReading::Listener : public newdb::dd::ReadListener {
 public:
  Listener(GamsReading& reading, const std::string& name) : reading_(reading), name_(name) {}

  void Declared(const newdb::dd::Symbol& symbol, newdb::dd::Statement statement, int line) override {
    declaration_ = reading_.declarations_.Find(symbol.Name());
    refused_ = true;
    if (!declaration_)
      return Refuse(line, symbol.Name(), "unknown symbol " + symbol.Name() + ": TIMES declares no such set or parameter");
    const bool writtenAsSet = statement == newdb::dd::Statement::Set;
    if (writtenAsSet != (declaration_->kind == DeclaredKind::Set))
      return Refuse(line, symbol.Name(),
                    symbol.Name() + " redeclared with a different type: TIMES declares a " +
                        (writtenAsSet ? "parameter" : "set") + ", the file writes a " + WrittenAs(statement));
    refused_ = false;
  }

  void Read(const newdb::dd::Symbol& symbol, newdb::dd::Statement, const newdb::dd::Entry& entry, int line) override {
    if (refused_) return;
    const std::vector<std::string>& domains = declaration_->domains;
    const std::string tuple = Joined(entry.labels, "'", ".", "'");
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
      const bool fits = domain == DomainClass::Year ? IsYear(label)
                        : domain == DomainClass::Member
                            ? reading_.memberSets_[set].contains(label) ||
                                  reading_.declarations_.FixedMembers(set).contains(label)
                            : true;
      if (!fits) return Refuse(line, symbol.Name(), "domain violation for element '" + label + "'" + where);
    }
    if (reading_.declarations_.ClassOf(symbol.Name()) == DomainClass::Member)
      reading_.memberSets_[reading_.declarations_.SetOf(symbol.Name())].insert(entry.labels[0]);
  }

 private:
  void Refuse(int line, const std::string& symbol, const std::string& what) {
    reading_.violations_.push_back({name_, line, symbol, what});
  }

  GamsReading& reading_;
  const std::string& name_;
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
    newdb::dd::ReadText(text, name, data_, &listener);
  } catch (const newdb::dd::ReadError& error) {
    const std::string prefix = name + " line " + std::to_string(error.Line()) + ": ";
    violations_.push_back({name, error.Line(), "", std::string(error.what()).substr(prefix.size())});
  }
}

std::vector<std::string> IncludedFiles(const std::string& runControlFile) {
  std::vector<std::string> files;
  std::ifstream in(runControlFile);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 9 || newdb::dd::LabelKey(line.substr(0, 8)) != "$INCLUDE" || (line[8] != ' ' && line[8] != '\t'))
      continue;
    const size_t begin = line.find_first_not_of(" \t", 8);
    const size_t end = line.find_last_not_of(" \t");
    if (begin != std::string::npos) files.push_back(line.substr(begin, end - begin + 1));
  }
  return files;
}

}  // namespace gamscheck
