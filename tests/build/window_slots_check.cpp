/*
 * Finds window slots and program-wide variables by matching patterns against source lines, without
 * parsing C++. SlotsAndGlobals walks src and tools, and ForEachCodeLine hands it each file's
 * lines. Variables, accessors and setters known by name go straight into the result; other setters
 * wait until the walk is over, because whether a parameter is a function can hang on an alias
 * declared in a file visited later. A declaration is judged by what stands on its own line, and
 * indentation tells namespace scope from the inside of a class or function.
 */
#include "window_slots_check.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <string_view>
#include <vector>

namespace windowslots {

namespace fs = std::filesystem;

namespace {

// The first words of lines that declare no variable.
const std::set<std::string, std::less<>> kNoVariable = {
    "break",  "case",      "class",  "co_return", "concept",   "const",    "constexpr",     "consteval",
    "continue", "default", "delete", "else",      "enum",      "extern",   "friend",        "goto",
    "namespace", "private", "protected", "public", "requires", "return",   "static_assert", "struct",
    "template", "throw",   "typedef", "union",    "using"};

// The setters the structure gauge counts (../shared/tools/structure.sh), members too; the name is
// group 2.
const std::regex kGaugedSetter(
    R"(^\s*(void|[A-Za-z_:]+\*?) ((Set|Install)[A-Z][A-Za-z]*(Dialog|Dialogs|Port|Host|Hook|Picker|Session|Launch|)"
    R"(Window|Page|Prompt|Watcher|Viewer|Chooser|Handler|Starter|Editor|Entry|Entries|Form|Forms|Runner)s?)\()");
// Any other setter at namespace scope: its return type is group 1, its name group 2.
const std::regex kSetter(R"(^([A-Za-z_][\w:<>*& ]*?)\s*\b((Set|Install)[A-Z]\w*)\()");
// Anchored at the first column, so indented members do not match; & or * has to end the return
// type, and the parentheses have to be empty.
const std::regex kAccessor(R"(^[A-Za-z_][\w:<>, ]*[&*]\s*((Installed|Current)\w*)\(\s*\))");
// Group 2 is empty when the line ends after the equals sign; the type is then looked for on the
// next line.
const std::regex kFunctionAlias(R"(\busing\s+(\w+)\s*=\s*(std::function<|$))");

// The casts matter: std::isalpha and std::isalnum are undefined for a negative char other than
// EOF, and a non-ASCII byte can be one.
bool IdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Compares whole words: "static_assert" does not start with the word "static".
bool StartsWord(std::string_view text, std::string_view word) {
  return text.starts_with(word) && (text.size() == word.size() || !IdentifierCharacter(text[word.size()]));
}

// Drops what stands between angle brackets: "std::map<std::string, int> m;" becomes "std::map m;".
// A '>' that closes nothing is kept, as in "->".
std::string WithoutTemplateArguments(std::string_view text) {
  std::string out;
  int depth = 0;
  for (const char c : text) {
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (depth == 0) out += c;
  }
  return out;
}

// The identifiers of `text`, each with its qualification ("std::string").
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (size_t i = 0; i < text.size();) {
    if (IdentifierStart(text[i])) {
      size_t end = i;
      while (end < text.size() && (IdentifierCharacter(text[end]) || text[end] == ':')) ++end;
      words.emplace_back(text.substr(i, end - i));
      i = end;
    } else {
      ++i;
    }
  }
  return words;
}

// The name of the variable the line declares when it lives as long as the program and may change.
std::optional<std::string> ProgramWideVariable(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view body = line.substr(start);
  // An indented line counts only if it begins with static; an unindented one has to begin with an
  // identifier, which rules out braces, directives and comments.
  if (start > 0 ? !StartsWord(body, "static") : !IdentifierStart(body.front())) return std::nullopt;
  for (const std::string_view prefix : {"static ", "inline ", "thread_local "})
    if (body.starts_with(prefix)) body.remove_prefix(prefix.size());
  const std::vector<std::string> first = Words(body.substr(0, body.find_first_of(" <(;")));
  if (first.empty() || kNoVariable.contains(first.front())) return std::nullopt;
  // Template arguments go before the search for the end of the name: "std::function<void(int)>
  // hook;" would otherwise stop at its '(' and pass for a function.
  const std::string text = WithoutTemplateArguments(body);
  const size_t end = text.find_first_of("(;={[");
  if (end == std::string::npos || text[end] == '(' || text.compare(end, 2, "==") == 0) return std::nullopt;
  const std::vector<std::string> words = Words(std::string_view(text).substr(0, end));
  // A declaration needs a type and a name; a single word, as in "count = 0;", is an assignment.
  if (words.size() < 2) return std::nullopt;
  for (const std::string& word : words)
    if (word == "const" || word == "constexpr" || word.ends_with("operator")) return std::nullopt;
  const std::string& name = words.back();
  return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

// The parameters of the declaration whose list opens at `open`, split at the top-level commas.
std::vector<std::string> Parameters(std::string_view line, size_t open) {
  std::vector<std::string> parameters(1);
  int depth = 0;
  for (size_t i = open + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ')' && depth == 0) break;
    // Commas and parentheses inside brackets belong to the parameter, so "std::function<void(int,
    // int)> hook" stays one.
    if (c == '(' || c == '<') ++depth;
    if (c == ')' || c == '>') --depth;
    if (c == ',' && depth == 0) parameters.emplace_back();
    else parameters.back() += c;
  }
  // The vector starts with one blank parameter, which an empty list leaves unfilled; it must not
  // count as a parameter.
  if (parameters.size() == 1 && parameters.front().find_first_not_of(" \t") == std::string::npos) return {};
  return parameters;
}

struct SetterLine {
  std::string entry;
  bool setsAPointer = false;  // void Set...(T* x)
  std::vector<std::string> parameters;
};

// A raw string literal's opening: its delimiter is group 2.
const std::regex kRawStringOpening(R"((^|[^\w])(?:u8|u|U|L)?R"([^ ()\\\t]{0,16})\()");

// Visits a file's lines, passing over those inside a raw string or a comment that begins a line and
// goes on below it.
template <class Visit>
void ForEachCodeLine(const fs::path& file, Visit visit) {
  std::ifstream in(file, std::ios::binary);
  std::string closing;  // what ends the raw string or the comment the line is in
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!closing.empty()) {
      if (line.find(closing) != std::string::npos) closing.clear();
      continue;
    }
    // The opening line is visited before its raw string is looked at, so a variable whose
    // initializer starts there is still found.
    visit(line);
    // A raw string opened with R"sql( ends at )sql". The closer is searched for behind the
    // opening, so a string that ends on its own line leaves `closing` empty.
    std::smatch raw;
    const size_t start = line.find_first_not_of(" \t");
    if (start != std::string::npos && line.compare(start, 2, "/*") == 0 && line.find("*/", start) == std::string::npos)
      closing = "*/";
    else if (line.find("R\"") != std::string::npos && std::regex_search(line, raw, kRawStringOpening) &&
             line.find(")" + raw[2].str() + "\"", static_cast<size_t>(raw.position(0) + raw.length(0))) ==
                 std::string::npos)
      closing = ")" + raw[2].str() + "\"";
  }
}

}  // namespace

std::set<std::string> SlotsAndGlobals(const fs::path& sourceRoot) {
  std::set<std::string> found;
  std::set<std::string, std::less<>> functionAliases;
  std::vector<SetterLine> setters;
  for (const char* top : {"src", "tools"}) {
    if (!fs::exists(sourceRoot / top)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot / top)) {
      const fs::path& path = entry.path();
      const bool header = path.extension() == ".h";
      if (!entry.is_regular_file() || (!header && path.extension() != ".cpp")) continue;
      const std::string file = fs::relative(path, sourceRoot).generic_string();
      std::string pendingAlias;  // an alias whose type follows on the next line
      ForEachCodeLine(path, [&](const std::string& line) {
        std::smatch match;
        if (line.find("using") != std::string::npos || !pendingAlias.empty()) {
          if (!pendingAlias.empty() && line.find("std::function<") != std::string::npos &&
              line.find_first_not_of(" \t") == line.find("std::function<"))
            functionAliases.insert(pendingAlias);
          // A pending alias lasts for one line only, and is cleared before this line is tested for
          // an alias of its own.
          pendingAlias.clear();
          if (std::regex_search(line, match, kFunctionAlias)) {
            if (match[2].length() > 0) functionAliases.insert(match[1]);
            else pendingAlias = match[1];
          }
        }
        if (const std::optional<std::string> variable = ProgramWideVariable(line)) {
          found.insert(file + ": " + *variable);
          return;
        }
        // Variables are looked for in .cpp files too, slots only in headers.
        if (!header) return;
        // Each name the two setter patterns accept contains Set or Install, so this plain search
        // spares the regexes without losing a match.
        if (line.find("Set") != std::string::npos || line.find("Install") != std::string::npos) {
          // The gauge's pattern goes first and decides by name alone, whatever the parameters and
          // the indentation.
          if (std::regex_search(line, match, kGaugedSetter))
            found.insert(file + ": " + match[2].str());
          else if (std::regex_search(line, match, kSetter))
          {
            std::vector<std::string> parameters =
                Parameters(line, static_cast<size_t>(match.position(2) + match.length(2)));
            // Template arguments are dropped so that the '*' in std::vector<Item*> does not pass
            // for a pointer parameter.
            const bool setsAPointer = match[1].str() == "void" && match[3].str() == "Set" && parameters.size() == 1 &&
                                      WithoutTemplateArguments(parameters.front()).find('*') != std::string::npos;
            setters.push_back({file + ": " + match[2].str(), setsAPointer, std::move(parameters)});
          }
        }
        if ((line.find("Installed") != std::string::npos || line.find("Current") != std::string::npos) &&
            std::regex_search(line, match, kAccessor))
          found.insert(file + ": " + match[1].str());
      });
    }
  }
  for (const SetterLine& setter : setters) {
    // A setter without parameters has to start as false, since the loop below would find nothing
    // to speak against it.
    bool allFunctions = !setter.parameters.empty();
    for (const std::string& parameter : setter.parameters) {
      bool function = parameter.find("std::function<") != std::string::npos;
      // An alias counts only outside template arguments: a parameter of type std::vector<Opener>
      // is no function, and one such parameter rules out the whole setter.
      for (const std::string& word : Words(WithoutTemplateArguments(parameter)))
        function = function || functionAliases.contains(word);
      allFunctions = allFunctions && function;
    }
    if (allFunctions || setter.setsAPointer) found.insert(setter.entry);
  }
  return found;
}

}  // namespace windowslots
