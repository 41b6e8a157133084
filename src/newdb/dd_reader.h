#pragma once
// Reading TIMES data dictionary (DD) files as other front ends and the DD driver write them for
// GAMS: SET, PARAMETER and SCALAR statements with an optional domain and text and a "/ ... /" list,
// whose entries are dotted tuples of quoted or bare labels followed by a member text (sets) or a
// value (parameters and scalars); and TABLE statements, whose rows of a tuple and values stand
// under a heading line of column labels (a table is a parameter). A symbol declared in several statements, or in several files read into
// the same data, is one symbol: a later entry of the same tuple replaces the earlier one's text or
// value. Lines beginning with "*" are comments; of the dollar control lines only $ONEMPTY, $ONEPS,
// $ONWARNING and $SET are understood (and have no effect here). Anything else stops the read.
//
// Labels compare without letter case: they are kept in upper case. Texts keep their case.

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/hash_positions.h"

namespace newdb::dd {

enum class SymbolKind { Set, Parameter, Scalar };

struct Value {
  enum class Kind { Number, Eps, Inf, MinusInf };
  Kind kind = Kind::Number;
  double number = 0;  // for Number

  bool IsInfinite() const { return kind == Kind::Inf || kind == Kind::MinusInf; }
  // EPS counts as 0; an infinite value has no number.
  double Number() const { return kind == Kind::Number ? number : 0; }
};

struct Entry {
  std::vector<std::string> labels;  // the tuple, upper case; empty for a scalar value
  std::string text;                 // member text of a set entry, trimmed; "" when none
  Value value;                      // of a parameter or scalar entry
};

class Symbol {
 public:
  Symbol(std::string name, SymbolKind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  SymbolKind Kind() const { return kind_; }
  // The entries in the order their tuples first appeared.
  const std::deque<Entry>& Entries() const { return entries_; }
  // The entry of a tuple (labels in upper case), or nullptr.
  const Entry* Find(const std::vector<std::string>& labels) const;

  // Adds the entry, or replaces the text or value of the entry of the same tuple.
  void Put(Entry entry);

 private:
  std::string name_;
  SymbolKind kind_;
  std::deque<Entry> entries_;                           // a deque: entries never move once read
  core::HashPositions index_;  // entries by the hash of their tuple
};

// The symbols of one or more DD files.
class Data {
 public:
  // The symbol of that name (any letter case), or nullptr.
  const Symbol* Find(std::string_view name) const;
  // The symbols in the order they first appeared.
  const std::deque<Symbol>& Symbols() const { return symbols_; }
  // The symbol of that name, made when missing (a later statement keeps the first kind).
  Symbol& Declare(std::string_view name, SymbolKind kind);

 private:
  std::deque<Symbol> symbols_;  // a deque: a symbol and its entries are never copied to make room
  std::unordered_map<std::string, size_t> index_;
};

// The statement that wrote a symbol's entries: a TABLE gives a parameter's entries.
enum class Statement { Set, Parameter, Scalar, Table };

// Told of what a read finds in the order of the text, for a caller that checks it as written: each
// statement's symbol and each entry (before it is put into the data), with the 1-based line of the
// symbol's name or of the entry's first label.
class ReadListener {
 public:
  virtual ~ReadListener() = default;
  virtual void Declared(const Symbol& symbol, Statement statement, int line) = 0;
  virtual void Read(const Symbol& symbol, Statement statement, const Entry& entry, int line) = 0;
};

// A read that stopped: the file, the 1-based line and what was wrong there.
class ReadError : public std::runtime_error {
 public:
  ReadError(std::string file, int line, const std::string& what);
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// Reads the file (UTF-8, else Windows-1252; CR LF or LF) into `data`. A file that cannot be read
// gives a ReadError of line 0. `data` keeps what was read before an error.
void ReadFile(const std::string& path, Data& data, ReadListener* listener = nullptr);
// A DD file that reads without error but holds no set and no parameter (empty, or comments only).
struct EmptyDataDictionary : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a DD file to be imported: as ReadFile, and a file that holds no set and no parameter gives
// an EmptyDataDictionary error, "<path> holds no set or parameter.".
void ReadDataDictionaryFile(const std::string& path, Data& data);
// Reads DD text; `fileName` names it in errors.
void ReadText(std::string_view text, const std::string& fileName, Data& data, ReadListener* listener = nullptr);

// The label in upper case (ASCII letters).
std::string LabelKey(std::string_view label);
// The labels joined by "." (as a tuple is written without quotes).
std::string JoinLabels(const std::vector<std::string>& labels);

}  // namespace newdb::dd
