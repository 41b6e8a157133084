#include "fake_gams/times_declarations.h"

#include <sstream>

#include "maketemplates/seed_file.h"
#include "newdb/dd_reader.h"

namespace gamscheck {

namespace {

// The rows of a source file, by field name.
std::vector<std::map<std::string, std::string>> ReadTable(const std::string& path) {
  const maketemplates::SeedFile file = maketemplates::ReadSeedFile(path);
  std::vector<std::map<std::string, std::string>> rows;
  for (const maketemplates::SeedRow& row : file.rows) {
    std::map<std::string, std::string>& cells = rows.emplace_back();
    for (size_t i = 0; i < file.header.size(); ++i) cells[file.header[i]] = row.cells[i].value_or("");
  }
  return rows;
}

std::vector<std::string> SplitDomains(const std::string& text) {
  std::vector<std::string> domains;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ',');) domains.push_back(newdb::dd::LabelKey(part));
  return domains;
}

// The members a row of fixed-members.tsv gives: "a*b" the whole numbers a to b, as GAMS reads a
// range; any other text the one member.
std::vector<std::string> MembersOf(const std::string& text) {
  const size_t star = text.find('*');
  const auto number = [](const std::string& digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  };
  if (star == std::string::npos || !number(text.substr(0, star)) || !number(text.substr(star + 1)))
    return {newdb::dd::LabelKey(text)};
  std::vector<std::string> members;
  for (int n = std::stoi(text.substr(0, star)); n <= std::stoi(text.substr(star + 1)); ++n)
    members.push_back(std::to_string(n));
  return members;
}

}  // namespace

TimesDeclarations TimesDeclarations::Load(const std::string& folder) {
  TimesDeclarations declarations;
  for (const auto& row : ReadTable(folder + "/aliases.tsv"))
    declarations.aliases_[newdb::dd::LabelKey(row.at("alias"))] = newdb::dd::LabelKey(row.at("set"));
  for (const auto& row : ReadTable(folder + "/sets.tsv")) {
    Declaration set{newdb::dd::LabelKey(row.at("name")), DeclaredKind::Set, SplitDomains(row.at("domain")),
                    row.at("kind") == "system"};
    // A root set has one index of its own.
    if (set.domains.empty()) set.domains = {"*"};
    if (set.domains.size() == 1 && set.domains[0] != "*") declarations.setDomains_[set.name] = set.domains[0];
    declarations.symbols_[set.name] = std::move(set);
  }
  // A member that TIMES gives a set of its own is a member of the set's domain too (COM_GRP holds
  // the commodity types and ACT).
  for (const auto& row : ReadTable(folder + "/fixed-members.tsv")) {
    const std::string set = newdb::dd::LabelKey(row.at("set"));
    for (const std::string& member : MembersOf(row.at("member"))) {
      declarations.fixedMembers_[set].insert(member);
      if (const auto domain = declarations.setDomains_.find(set); domain != declarations.setDomains_.end())
        declarations.fixedMembers_[declarations.SetOf(domain->second)].insert(member);
    }
  }
  for (const auto& row : ReadTable(folder + "/parameters.tsv")) {
    const std::string decl = row.at("decl");
    Declaration parameter{newdb::dd::LabelKey(row.at("name")),
                          decl == "parameter" ? DeclaredKind::Parameter : DeclaredKind::Scalar,
                          SplitDomains(row.at("domains"))};
    declarations.symbols_[parameter.name] = std::move(parameter);
  }
  return declarations;
}

TimesDeclarations TimesDeclarations::OfSourceTree() { return Load(ZORVEL_TIMES_DECLARATIONS); }

const Declaration* TimesDeclarations::Find(const std::string& name) const {
  const auto found = symbols_.find(newdb::dd::LabelKey(name));
  return found == symbols_.end() ? nullptr : &found->second;
}

std::string TimesDeclarations::SetOf(const std::string& domain) const {
  const std::string key = newdb::dd::LabelKey(domain);
  const auto alias = aliases_.find(key);
  return alias == aliases_.end() ? key : alias->second;
}

DomainClass TimesDeclarations::ClassOf(const std::string& domain) const {
  const std::string set = SetOf(domain);
  // A subset of the years (MILESTONYR, PASTYEAR, ...) holds years too.
  // (A few steps up the domains; the declarations hold no cycle, the bound keeps one from hanging.)
  std::string at = set;
  for (int step = 0; step < 8 && !at.empty(); ++step) {
    if (at == "ALLYEAR" || at == "BOHYEAR" || at == "EOHYEAR") return DomainClass::Year;
    const auto parent = setDomains_.find(at);
    at = parent == setDomains_.end() ? "" : SetOf(parent->second);
  }
  const Declaration* declaration = Find(set);
  if (!declaration || declaration->kind != DeclaredKind::Set || declaration->domains.size() != 1)
    return DomainClass::Other;
  if (declaration->system) return fixedMembers_.contains(set) ? DomainClass::Fixed : DomainClass::Other;
  return DomainClass::Member;
}

const std::set<std::string>& TimesDeclarations::FixedMembers(const std::string& set) const {
  static const std::set<std::string> kNone;
  const auto found = fixedMembers_.find(SetOf(set));
  return found == fixedMembers_.end() ? kNone : found->second;
}

}  // namespace gamscheck
