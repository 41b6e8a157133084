/*
 * Turns DD text into symbols and entries in one forward pass, without a separate list of tokens.
 * ReadFile loads the text, ReadText splits it into lines, and a Parser walks them with one cursor
 * of line and column that its reading methods share. ParseStatement chooses between lists and
 * tables; both hand finished entries to Parser::Put, which tells the listener and then stores them
 * in the Symbol. Symbol and Data each pair a deque with an index of positions, so lookups go by
 * hash while the order of first appearance is kept.
 */
#include "newdb/dd_reader.h"

#include <algorithm>

#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/folders/text_files.h"

namespace newdb::dd {

namespace {

// Starts from the number of labels and mixes them in by order, so A.B and B.A normally hash apart.
// Equal hashes can still happen, which is why Find and Put compare the labels themselves as well.
std::size_t TupleHash(const std::vector<std::string>& labels) {
  std::size_t hash = labels.size();
  for (const std::string& label : labels) hash = hash * 1000003 ^ std::hash<std::string_view>()(label);
  return hash;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
// Characters that end a bare label.
bool EndsLabel(char c) {
  return IsBlank(c) || c == '.' || c == ',' || c == '/' || c == ';' || IsQuote(c) || c == '(' || c == ')';
}

// None is an ordinary name, Other a statement word that ParseStatement refuses. Other is still
// needed to end a list of declarations: without it, ALIAS after a SET without ";" would be taken
// for the name of a set.
enum class StatementWord { None, Set, Parameter, Scalar, Table, Other };

StatementWord StatementWordOf(std::string_view word) {
  const std::string upper = modUtilities::UpperCase(word);
  if (upper == "SET" || upper == "SETS") return StatementWord::Set;
  if (upper == "PARAMETER" || upper == "PARAMETERS") return StatementWord::Parameter;
  if (upper == "SCALAR" || upper == "SCALARS") return StatementWord::Scalar;
  if (upper == "TABLE") return StatementWord::Table;
  if (upper == "ALIAS" || upper == "ACRONYM" || upper == "ACRONYMS" || upper == "EQUATION" ||
      upper == "EQUATIONS" || upper == "VARIABLE" || upper == "VARIABLES" || upper == "MODEL" || upper == "SOLVE")
    return StatementWord::Other;
  return StatementWord::None;
}

bool ParseValue(std::string_view token, Value& value) {
  const std::string upper = modUtilities::UpperCase(token);
  if (upper == "EPS") return value = {Value::Kind::Eps, 0}, true;
  if (upper == "INF" || upper == "+INF") return value = {Value::Kind::Inf, 0}, true;
  if (upper == "-INF") return value = {Value::Kind::MinusInf, 0}, true;
  std::string_view digits = token;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return false;
  const std::optional<double> number = ListUtils::ReadPlainNumber(digits);
  if (!number) return false;
  value = {Value::Kind::Number, *number};
  return true;
}

// Holds references to the lines and the file name, so both must outlive it; ReadText keeps them
// until Run returns. One object reads one text once, as the cursor never goes back to an earlier
// line.
class Parser {
 public:
  Parser(const std::vector<std::string_view>& lines, const std::string& file, Data& data, ReadListener* listener)
      : lines_(lines), file_(file), data_(data), listener_(listener) {}

  void Run() {
    while (SkipSpace(true)) ParseStatement();
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { Fail(line_, what); }
  // A statement that the text ends in is told at the text's last line.
  [[noreturn]] void Fail(size_t line, const std::string& what) const {
    const size_t last = lines_.empty() ? 0 : lines_.size() - 1;
    throw ReadError(file_, static_cast<int>(std::min(line, last)) + 1, what);
  }

  bool AtEnd() const { return line_ >= lines_.size(); }
  bool AtLineEnd() const { return AtEnd() || column_ >= lines_[line_].size(); }
  // The '\n' stands for the line end and for the end of the text alike, so callers can compare
  // with a delimiter without a bounds check.
  char Peek() const { return AtLineEnd() ? '\n' : lines_[line_][column_]; }
  std::string_view Line() const { return lines_[line_]; }

  // Passes over a comment line or a dollar control line at the start of the current line.
  bool SkipWholeLine() {
    // Only the first column makes a comment or control line; a "*" or "$" farther along is
    // ordinary text. The cursor is not moved past the line here: on true the caller must call
    // NextLine.
    if (column_ != 0 || AtEnd() || Line().empty()) return false;
    if (Line().front() == '*') return true;
    if (Line().front() != '$') return false;
    size_t end = 1;
    while (end < Line().size() && IsNameCharacter(Line()[end])) ++end;
    const std::string directive = modUtilities::UpperCase(Line().substr(1, end - 1));
    if (directive != "ONEMPTY" && directive != "ONEPS" && directive != "ONWARNING" && directive != "SET")
      Fail("the control line $" + directive + " is not understood");
    return true;
  }

  // Moves past blanks and, when `crossLines`, past line ends, comment lines and control lines.
  // False at the end of the text.
  bool SkipSpace(bool crossLines) {
    while (!AtEnd()) {
      if (SkipWholeLine()) {
        NextLine();
        continue;
      }
      while (!AtLineEnd() && IsBlank(Peek())) ++column_;
      // Without `crossLines`, true does not promise a character: the cursor may stand at the line
      // end, so callers test AtLineEnd or Peek next. With it, true means there is a character to
      // read.
      if (!AtLineEnd() || !crossLines) return true;
      NextLine();
    }
    return false;
  }
  void NextLine() { ++line_, column_ = 0; }

  std::string ReadName() {
    const size_t start = column_;
    while (!AtLineEnd() && IsNameCharacter(Peek())) ++column_;
    return std::string(Line().substr(start, column_ - start));
  }

  // The text between the quote at the cursor and the next one of its kind on the line.
  std::string_view ReadQuotedView() {
    const char quote = Peek();
    const size_t close = Line().find(quote, column_ + 1);
    if (close == std::string_view::npos) Fail("a quote is not closed");
    const std::string_view text = Line().substr(column_ + 1, close - column_ - 1);
    column_ = close + 1;
    return text;
  }

  std::string ReadQuoted() { return modUtilities::TrimBlanks(ReadQuotedView()); }

  // A text up to the end of the line or one of the stop characters, trimmed.
  std::string ReadBareText(std::string_view stops) {
    const size_t start = column_;
    while (!AtLineEnd() && stops.find(Peek()) == std::string_view::npos) ++column_;
    return modUtilities::TrimBlanks(Line().substr(start, column_ - start));
  }

  std::string ReadLabel() {
    // A quoted label may hold the characters that end a bare one: 'A.B' is a single label, whereas
    // A.B is two.
    if (IsQuote(Peek())) return LabelKey(ReadQuotedView());
    const size_t start = column_;
    while (!AtLineEnd() && !EndsLabel(Peek())) ++column_;
    if (column_ == start) Fail(std::string("unexpected '") + Peek() + "'");
    return LabelKey(Line().substr(start, column_ - start));
  }

  // Labels joined by ".", with blanks allowed around each ".".
  std::vector<std::string> ReadTuple() {
    std::vector<std::string> labels;
    labels.reserve(6);
    labels.push_back(ReadLabel());
    while (true) {
      const size_t afterLabel = column_;
      SkipSpace(false);
      if (Peek() != '.') {
        column_ = afterLabel;
        return labels;
      }
      ++column_;
      SkipSpace(false);
      if (AtLineEnd()) Fail("a label is missing after '.'");
      labels.push_back(ReadLabel());
    }
  }

  // After an entry only a line end, "," or the closing "/" may follow.
  void ExpectEntryEnd() {
    SkipSpace(false);
    if (!AtLineEnd() && Peek() != ',' && Peek() != '/') Fail(std::string("unexpected '") + Peek() + "'");
  }

  // Puts the entry read from the line into the symbol.
  void Put(Symbol& symbol, Entry entry, size_t line) {
    // The listener comes first because the entry is moved away on the next line. The symbol still
    // holds any earlier entry of the tuple at that moment, so a listener can spot a repeat with
    // Symbol::Find.
    if (listener_) listener_->Read(symbol, statement_, entry, static_cast<int>(line) + 1);
    symbol.Put(std::move(entry));
  }

  void ParseSetEntry(Symbol& symbol) {
    Entry entry;
    const size_t line = line_;
    entry.labels = ReadTuple();
    SkipSpace(false);
    // Quoted text may hold "," and "/", where bare text stops. ELC 'gas, oil' gives the text "gas,
    // oil"; without the quotes the text is "gas" and OIL becomes the next entry.
    if (IsQuote(Peek()))
      entry.text = ReadQuoted();
    else if (!AtLineEnd() && Peek() != ',' && Peek() != '/')
      entry.text = ReadBareText(",/");
    ExpectEntryEnd();
    Put(symbol, std::move(entry), line);
  }

  // A value cannot be told from a label until the tuple is read, since both may hold dots. In "/
  // 0.5 /" ReadTuple takes the labels 0 and 5; the "/" after them shows a lone value, so the text
  // from `start` is taken again as "0.5" and the labels are dropped. In "A.B 0.5" the cursor then
  // stands on 0.5, which is read whole up to a blank, "," or "/".
  void ParseValueEntry(Symbol& symbol) {
    Entry entry;
    const size_t start = column_;
    const size_t line = line_;
    entry.labels = ReadTuple();
    SkipSpace(false);
    std::string token;
    if (AtLineEnd() || Peek() == ',' || Peek() == '/') {
      // A lone token is the value of a symbol without indices.
      token = modUtilities::TrimBlanks(Line().substr(start, column_ - start));
      entry.labels.clear();
    } else {
      const size_t valueStart = column_;
      while (!AtLineEnd() && !IsBlank(Peek()) && Peek() != ',' && Peek() != '/') ++column_;
      token = std::string(Line().substr(valueStart, column_ - valueStart));
    }
    if (!ParseValue(token, entry.value)) Fail("'" + token + "' is not a value");
    ExpectEntryEnd();
    Put(symbol, std::move(entry), line);
  }

  void ParseList(Symbol& symbol) {
    const size_t opened = line_;
    ++column_;  // the opening "/"
    while (true) {
      if (!SkipSpace(true)) Fail(opened, "the list of " + symbol.Name() + " is not closed");
      const char c = Peek();
      if (c == '/') {
        ++column_;
        return;
      }
      if (c == ',') {
        ++column_;
        continue;
      }
      // Goes by the symbol's kind, which its first declaration fixed, and not by the present
      // statement. A name first seen under SET and repeated under PARAMETER has "A 5" read as
      // member A with the text "5".
      if (symbol.Kind() == SymbolKind::Set)
        ParseSetEntry(symbol);
      else
        ParseValueEntry(symbol);
    }
  }

  // Drops everything up to the first ")" on the same line, so the number of labels in an entry is
  // not checked against the domain.
  void SkipDomain() {
    const size_t close = Line().find(')', column_);
    if (close == std::string_view::npos) Fail("the domain is not closed");
    column_ = close + 1;
  }

  void ParseDeclaration(SymbolKind kind) {
    Symbol& symbol = ReadDeclarationHead(kind, "/;,");
    if (SkipSpace(true) && Peek() == '/') ParseList(symbol);
  }

  // The name, domain and text of a declaration.
  Symbol& ReadDeclarationHead(SymbolKind kind, std::string_view textStops) {
    const std::string name = ReadName();
    if (name.empty()) Fail(std::string("a symbol name is missing before '") + Peek() + "'");
    Symbol& symbol = data_.Declare(name, kind);
    if (listener_) listener_->Declared(symbol, statement_, static_cast<int>(line_) + 1);
    SkipSpace(false);
    if (Peek() == '(') SkipDomain();
    SkipSpace(false);
    if (IsQuote(Peek()))
      ReadQuoted();
    else if (!AtLineEnd() && textStops.find(Peek()) == std::string_view::npos)
      ReadBareText(textStops);
    return symbol;
  }

  struct TableColumn {
    size_t begin, end;  // the characters of its label on the heading line
    std::string label;
  };

  // A table: a heading line of column labels, then rows of a label tuple followed by values up to
  // ";". A value belongs to the column whose label stands above it (the two share a character);
  // its entry is the row's labels followed by the column's.
  void ParseTable() {
    Symbol& symbol = ReadDeclarationHead(SymbolKind::Parameter, ";");
    if (!SkipSpace(true) || Peek() == ';') Fail("the table " + symbol.Name() + " has no column labels");
    const size_t opened = line_;
    std::vector<TableColumn> columns;
    // Each range is half-open, in character positions of this one line, and includes the quotes of
    // a quoted label. A tab counts as one position, so headings and rows must be indented alike.
    while (SkipSpace(false), !AtLineEnd()) {
      const size_t begin = column_;
      std::string label = ReadLabel();
      columns.push_back({begin, column_, std::move(label)});
    }
    NextLine();
    while (true) {
      if (!SkipSpace(true)) Fail(opened, "the table " + symbol.Name() + " is not ended by ';'");
      if (Peek() == ';') {
        ++column_;
        return;
      }
      // In GAMS a "+" here opens a further heading with more columns; without this stop it would
      // be read as a row label.
      if (Peek() == '+') Fail("continued table headings are not read");
      const std::vector<std::string> labels = ReadTuple();
      while (SkipSpace(false), !AtLineEnd()) {
        if (Peek() == ';') {
          ++column_;
          return;
        }
        const size_t begin = column_;
        while (!AtLineEnd() && !IsBlank(Peek()) && Peek() != ';') ++column_;
        const std::string_view token = Line().substr(begin, column_ - begin);
        Entry entry;
        if (!ParseValue(token, entry.value)) Fail("'" + std::string(token) + "' is not a value");
        // Two ranges overlap when each begins before the other ends. With the label 2005 at 10 to
        // 14, a value at 13 to 17 fits (10 < 17 and 13 < 14), while one at 14 to 18 does not. A
        // value that touches two labels goes to the left one, as the columns are searched in
        // heading order.
        const auto under = std::find_if(columns.begin(), columns.end(), [&](const TableColumn& c) {
          return c.begin < column_ && begin < c.end;
        });
        if (under == columns.end()) Fail("the value '" + std::string(token) + "' stands under no column label");
        entry.labels = labels;
        entry.labels.push_back(under->label);
        Put(symbol, std::move(entry), line_);
      }
    }
  }

  void ParseStatement() {
    if (Peek() == ';') {
      ++column_;
      return;
    }
    const std::string word = ReadName();
    const StatementWord statement = StatementWordOf(word);
    if (statement == StatementWord::Table) {
      statement_ = Statement::Table;
      SkipSpace(true);
      return ParseTable();
    }
    if (statement == StatementWord::None || statement == StatementWord::Other)
      Fail(word.empty() ? std::string("unexpected '") + Peek() + "'" : "unexpected " + modUtilities::UpperCase(word));
    const SymbolKind kind = statement == StatementWord::Set         ? SymbolKind::Set
                            : statement == StatementWord::Parameter ? SymbolKind::Parameter
                                                                    : SymbolKind::Scalar;
    statement_ = statement == StatementWord::Set         ? Statement::Set
                 : statement == StatementWord::Parameter ? Statement::Parameter
                                                         : Statement::Scalar;
    while (SkipSpace(true)) {
      if (Peek() == ';') {
        ++column_;
        return;
      }
      if (Peek() == ',') {
        ++column_;
        continue;
      }
      // A statement word begins the next statement of a list that was not ended by ";".
      const size_t start = column_;
      // Reading the word moves the cursor, so it is set back on both paths for ParseStatement or
      // ParseDeclaration to read the word again. It follows that a symbol cannot bear the name of
      // a statement word, such as MODEL.
      if (StatementWordOf(ReadName()) != StatementWord::None) {
        column_ = start;
        return;
      }
      column_ = start;
      ParseDeclaration(kind);
    }
  }

  const std::vector<std::string_view>& lines_;
  const std::string& file_;
  Data& data_;
  ReadListener* listener_;
  Statement statement_ = Statement::Set;  // of the statement being read
  size_t line_ = 0;
  size_t column_ = 0;
};

}  // namespace

const Entry* Symbol::Find(const std::vector<std::string>& labels) const {
  const size_t at = index_.Find(TupleHash(labels), [&](size_t p) { return entries_[p].labels == labels; });
  return at == core::HashPositions::kNone ? nullptr : &entries_[at];
}

void Symbol::Put(Entry entry) {
  const std::size_t hash = TupleHash(entry.labels);
  const size_t at = index_.Find(hash, [&](size_t p) { return entries_[p].labels == entry.labels; });
  if (at != core::HashPositions::kNone) {
    entries_[at].text = std::move(entry.text);
    entries_[at].value = entry.value;
    return;
  }
  // Must come before push_back: entries_.size() is the position the new entry is about to take,
  // and afterwards it would point one too far.
  index_.Add(hash, entries_.size());
  entries_.push_back(std::move(entry));
}

const Symbol* Data::Find(std::string_view name) const {
  const auto it = index_.find(LabelKey(name));
  return it == index_.end() ? nullptr : &symbols_[it->second];
}

Symbol& Data::Declare(std::string_view name, SymbolKind kind) {
  const std::string key = LabelKey(name);
  // The key is paired with the position a new symbol would take; for a known key try_emplace
  // leaves the old position alone. The reference returned stays valid while more symbols are
  // declared, because a deque does not move its elements when it grows at the end.
  const auto [it, added] = index_.try_emplace(key, symbols_.size());
  if (added) symbols_.emplace_back(key, kind);
  return symbols_[it->second];
}

// The base class is initialised before file_, so the message is built from `file` before the
// string is moved away.
ReadError::ReadError(std::string file, int line, const std::string& what)
    : std::runtime_error(file + " line " + std::to_string(line) + ": " + what), file_(std::move(file)), line_(line) {}

void ReadFile(const std::string& path, Data& data, ReadListener* listener) {
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(path, text, error)) throw ReadError(path, 0, "the file cannot be read: " + error);
  ReadText(text, path, data, listener);
}

void ReadDataDictionaryFile(const std::string& path, Data& data) {
  ReadFile(path, data);
  if (data.Symbols().empty()) throw EmptyDataDictionary(path + " holds no set or parameter.");
}

void ReadText(std::string_view text, const std::string& fileName, Data& data, ReadListener* listener) {
  const std::vector<std::string_view> lines = folders::SplitLines(text);
  Parser(lines, fileName, data, listener).Run();
}

// Cuts spaces at both ends but not inside, so ' elc ' and ELC give the same key; a tab is kept.
// Bytes outside ASCII pass through unchanged, which leaves UTF-8 characters whole.
std::string LabelKey(std::string_view label) {
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  std::string key(label);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

std::string JoinLabels(const std::vector<std::string>& labels) {
  std::string text;
  for (const std::string& label : labels) {
    if (!text.empty()) text += '.';
    text += label;
  }
  return text;
}

}  // namespace newdb::dd
