#pragma once
// The TIMES declarations of the sets and parameters that a data dictionary file may write, as the
// project keeps them (templates/tools/times/declarations): each symbol's kind and index domains,
// with the aliases resolved to their sets, so that a domain can be told a year set or a set whose
// members the files declare.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gamscheck {

enum class DeclaredKind { Set, Parameter, Scalar };

// What GAMS checks a label at an index against, beyond the count of labels.
enum class DomainClass {
  Year,    // a set of years: the label is a whole number
  Member,  // a set of one index whose members the data files give (PRC, COM, COM_GRP, ALL_TS, CUR,
           // UC_N, REG, ..., or an alias): the label is a member of that set, as read so far
  Fixed,   // a set whose members TIMES fixes itself (LIM, BD, SIDE, TSLVL, IMPEXP, UC_GRPTYPE, the
           // numbered sets J, AGE, ALLSOW, ...): the label is one of them
  Other,   // the universe, a set of several indexes, a fixed set whose members are not listed
};

struct Declaration {
  std::string name;
  DeclaredKind kind = DeclaredKind::Set;
  std::vector<std::string> domains;  // as declared, aliases included; one "*" for a set of the universe
  bool system = false;               // a set whose members TIMES fixes itself
};

class TimesDeclarations {
 public:
  // Reads sets.tsv, fixed-members.tsv, parameters.tsv and aliases.tsv of the folder; throws
  // maketemplates::SourceError naming a file that cannot be read.
  static TimesDeclarations Load(const std::string& folder);
  // The folder of this source tree.
  static TimesDeclarations OfSourceTree();

  // The declaration of the symbol (any letter case), or nullptr.
  const Declaration* Find(const std::string& name) const;
  DomainClass ClassOf(const std::string& domain) const;
  // The set a domain names: an alias's set, else the domain itself (upper case).
  std::string SetOf(const std::string& domain) const;
  // The members that TIMES itself gives the set of a domain (COM_GRP holds the commodity types).
  const std::set<std::string>& FixedMembers(const std::string& set) const;

 private:
  std::map<std::string, Declaration> symbols_;
  std::map<std::string, std::string> aliases_;     // alias -> set
  std::map<std::string, std::string> setDomains_;  // set -> its (one) domain set
  std::map<std::string, std::set<std::string>> fixedMembers_;  // set -> the members TIMES gives it
};

}  // namespace gamscheck
