/*
 * Parses the filter criteria typed into grid cells and renders them either as the stored text or
 * as SQL with bound operands. ParseCriterion chooses the grammar by column kind and gives a
 * Criterion, which carries form, operands and text together; FilterExpressionToSql hands out its
 * text, while CriterionToSqlCondition builds from its form and operands. A refusal travels as a
 * Criterion of form Error rather than as an exception, and its prefix is how callers recognise it.
 * The bit helpers at the end serve set flags and stand apart from the parsing.
 */
#include "database/filter_criterion.h"

#include <vector>

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/like_pattern.h"
#include "platform/dao/sql_text.h"

namespace modUtilities {

namespace {

// A criterion after parsing: its form, its operands (without their double quotes) and its text,
// which is the stored form or the error.
struct Criterion {
  // None is the empty criterion, which puts no condition on the column.
  enum class Form { None, Relational, Between, In, Like, SetList, Error };
  Form form = Form::None;
  bool negated = false;
  // Filled for Relational only; the other forms are told by `form` alone.
  std::string op;
  // One operand for Relational and Like, two for Between, one or more for In and SetList.
  std::vector<std::string> operands;
  std::string text;
};

using Form = Criterion::Form;

std::string InQuotes(const std::string& operand) { return "\"" + operand + "\""; }

// The prefix is what IsExpressionError looks for, so a refusal made without it would pass for a
// stored criterion.
Criterion Error(const std::string& message) { return {Form::Error, false, {}, {}, std::string(kExpressionErrorPrefix) + message}; }

// Writes the stored text from operands already checked and stripped of quotes. The number of
// operands must fit the form, as they are indexed without a test. Quotes are put around each
// operand whether or not they were typed, so gas and "gas" end as the same text. A leading "Not "
// is added later by ParseGeneralForms.
Criterion Make(Form form, std::string op, std::vector<std::string> operands) {
  Criterion c{form, false, std::move(op), std::move(operands), {}};
  switch (form) {
    case Form::Relational: c.text = c.op + " " + InQuotes(c.operands[0]); break;
    case Form::Between: c.text = "Between " + InQuotes(c.operands[0]) + " And " + InQuotes(c.operands[1]); break;
    case Form::Like: c.text = "Like " + InQuotes(c.operands[0]); break;
    case Form::In:
      c.text = "In (";
      for (size_t i = 0; i < c.operands.size(); ++i) c.text += (i ? ", " : "") + InQuotes(c.operands[i]);
      c.text += ")";
      break;
    default: break;
  }
  return c;
}

bool HasQuote(std::string_view text) { return text.find('"') != std::string_view::npos; }

// An operand without the pair of double quotes around it. One quote of the pair alone is refused,
// naming the one missing: taken as it stands, the operand would match other rows than typed.
struct Unquoted {
  std::string operand;
  std::string error;
};

Unquoted Unquote(const std::string& operand, const std::string& criteria) {
  const bool opens = !operand.empty() && operand.front() == '"';
  // The size test keeps a lone quote from counting as both ends: it opens but does not close, and
  // is refused. Two quotes with nothing between them give an empty operand.
  const bool closes = operand.size() > (opens ? 1U : 0U) && operand.back() == '"';
  if (opens && !closes) return {{}, "missing closing quote in " + criteria};
  if (closes && !opens) return {{}, "missing opening quote in " + criteria};
  return {StripTrailingCharacter(StripLeadingCharacter(operand, '"'), '"'), {}};
}

// `text` must begin with <, = or >, as the first character is taken for the operator without a
// further test.
Criterion TranslateRelationalCriterion(std::string_view text, bool negated) {
  if (negated) return Error("cannot use 'Not' in relational criteria");
  const std::string_view two = text.substr(0, 2);
  // The two-character operators are tried first; otherwise "<=5" would be read as "<" with the
  // operand "=5".
  const std::string op(two == "<=" || two == "<>" || two == ">=" ? two : text.substr(0, 1));
  const Unquoted unquoted = Unquote(TrimBlanks(text.substr(op.size())), "relational criteria");
  if (!unquoted.error.empty()) return Error(unquoted.error);
  const std::string& operand = unquoted.operand;
  if (HasQuote(operand)) return Error("inappropriate quote found in relational criteria");
  if (HasWildcard(operand)) return Error("wildcards not permitted in relational criteria");
  return Make(Form::Relational, op, {operand});
}

// One operand of Between: the text up to the next double quote when it starts with one, else up
// to the first blank. `text` keeps the trimmed rest.
struct BetweenOperand {
  // Tells a missing operand from an empty one: a pair of quotes with nothing inside counts as
  // present.
  bool present = false;
  std::string content;
  std::string error;
};

// Takes one operand off the front of `text`, so that calling it twice, with the keyword And
// removed between, reads both bounds. From "2005" And "2050" the first call gives 2005 and leaves
// And "2050". Quotes allow an operand to hold blanks.
BetweenOperand TakeQuotedOperand(std::string& text) {
  BetweenOperand operand;
  if (!text.empty() && text.front() == '"') {
    const size_t close = text.find('"', 1);
    if (close == std::string::npos) {
      operand.error = "unmatching quote found in 'Between' criteria";
      return operand;
    }
    operand.present = true;
    operand.content = text.substr(1, close - 1);
    text = TrimBlanks(std::string_view(text).substr(close + 1));
    return operand;
  }
  const size_t blank = text.find(' ');
  operand.content = text.substr(0, blank);
  operand.present = !operand.content.empty();
  text = blank == std::string::npos ? std::string() : TrimBlanks(std::string_view(text).substr(blank + 1));
  // A quote inside an unquoted operand would leave the stored form unreadable.
  if (HasQuote(operand.content) || HasQuote(text)) operand.error = "inappropriate quote found in 'Between' criteria";
  return operand;
}

Criterion TranslateBetweenCriterion(std::string text) {
  const Criterion incorrect = Error("'Between' criteria is incorrect.");
  const BetweenOperand low = TakeQuotedOperand(text);
  if (!low.error.empty()) return Error(low.error);
  // The keyword is removed from `text` as part of the test, so the next call starts at the upper
  // bound.
  if (!low.present || !StripLeadingKeyword(text, "and")) return incorrect;
  const BetweenOperand high = TakeQuotedOperand(text);
  if (!high.error.empty()) return Error(high.error);
  if (!high.present) return incorrect;
  if (HasWildcard(low.content) || HasWildcard(high.content)) return Error("wildcards not permitted in 'Between' criteria");
  return Make(Form::Between, {}, {low.content, high.content});
}

// `text` begins with the keyword In.
Criterion TranslateInCriterion(std::string_view text) {
  // The added comma ends the last item like the others, and a rest of just "," marks the end. For
  // In ("A", "B") the loop starts with "A", "B", and the comma behind it.
  std::string rest = StripTrailingCharacter(StripLeadingCharacter(TrimBlanks(text.substr(2)), '('), ')') + ",";
  std::vector<std::string> items;
  while (rest != ",") {
    // Removes the separator left by the item before. The loop condition has ruled out a lone
    // comma, so the rest stays non-empty and front() may be called.
    if (rest.front() == ',') rest = TrimBlanks(std::string_view(rest).substr(1));
    std::string item;
    if (rest.front() == '"') {
      const size_t close = rest.find('"', 1);
      if (close == std::string::npos) return Error("unmatching quote inside 'In' criteria");
      // The quotes stay on the item for now, so that its size is exactly what must be cut from the
      // rest. A comma between the quotes belongs to the item.
      item = rest.substr(0, close + 1);
    } else {
      item = TrimBlanks(std::string_view(rest).substr(0, rest.find(',')));
    }
    rest = TrimBlanks(std::string_view(rest).substr(item.size()));
    // Doubled commas give an empty item, which is passed over: A,,B yields A and B. A quoted empty
    // item still has its quotes here and is kept.
    if (item.empty()) continue;
    // A quoted item runs to its closing quote; a quote anywhere in an unquoted one is unmatched.
    std::string content = item.front() == '"' ? item.substr(1, item.size() - 2) : item;
    if (HasQuote(content)) return Error("unmatching quote inside 'In' criteria");
    items.push_back(std::move(content));
  }
  if (items.empty()) return Error("no valid arguments found inside 'In' criteria");
  for (const auto& item : items)
    if (HasWildcard(item)) return Error("wildcards not permitted inside 'In' criteria");
  return Make(Form::In, {}, std::move(items));
}

Criterion TranslateLikeCriterion(std::string text) {
  // The keyword is optional, as a bare pattern also arrives here: GAS* and Like "GAS*" both become
  // Like "GAS*".
  StripLeadingKeyword(text, "like");
  const Unquoted unquoted = Unquote(text, "'Like' criteria");
  if (!unquoted.error.empty()) return Error(unquoted.error);
  const std::string& pattern = unquoted.operand;
  if (HasQuote(pattern)) return Error("inappropriate quote in 'Like' criteria");
  // Brackets may not nest, so one flag is enough to follow them: A[BC]* passes, while A[B[C] is
  // refused at its second opening bracket.
  bool open = false;
  for (char c : pattern) {
    if (c == '[') {
      if (open) return Error("open bracket encountered before close bracket in 'Like' criteria");
      open = true;
    } else if (c == ']') {
      if (!open) return Error("close bracket encountered before open bracket in 'Like' criteria");
      open = false;
    }
  }
  // The database's matcher reads "[]" as the start of a list holding "]", never closed.
  if (open || !dao::IsWellFormedLikePattern(pattern))
    return Error("open bracket encountered without close bracket in 'Like' criteria");
  return Make(Form::Like, {}, {pattern});
}

// Description columns take only Like and Not Like (and the plain forms that become them).
bool TranslateDescriptionCriterion(std::string_view text, std::string& error) {
  // The word between and the signs <, = and > are refused anywhere in the text, In only at its
  // start. ParseCriterion still lets a refused text through when it is already a stored form.
  const bool refused = LowerCase(text).find("between") != std::string::npos ||
                       text.find_first_of("<>=") != std::string_view::npos || StartsWithText(text, "in(") ||
                       StartsWithText(text, "in ");
  if (refused) error = "The only allowable filter expressions for Description are 'Like' and 'Not Like'.";
  return refused;
}

bool SetExists(const database::OpenModel& model, std::string_view component, const std::string& name) {
  // An empty name comes from a stray plus, as in "A++B" or "A+", and makes the list illegal
  // without a query.
  if (name.empty()) return false;
  // The column that holds the set's name depends on the model's NewGroup flag; the component and
  // the name are bound in the same order either way.
  const char* sql = model.Flags.NewGroup
                        ? "SELECT 1 FROM tblGroups WHERE Component = ? AND NewGroup = ? LIMIT 1"
                        : "SELECT 1 FROM tblGroups WHERE Component = ? AND [Group] = ? LIMIT 1";
  return !model.ModelDatabase->Scalar(sql, {dao::Value(component), dao::Value(name)}).IsEmpty();
}

Criterion TranslateSetListCriterion(std::string_view criterion, std::string_view component,
                                    const database::OpenModel* model) {
  std::string list = TrimBlanks(criterion);
  const bool negated = StripLeadingKeyword(list, "not");
  // Blanks are dropped throughout, so "a + b" is stored as "a+b".
  std::erase(list, ' ');
  // A blank list returns before the model is looked at, so it needs none.
  if (list.empty()) return {};
  if (!model) throw dao::DbError(91, "Object variable or With block variable not set", "OpenModel");
  const database::OpenModel& state = *model;
  if (!state.ModelDatabase) throw dao::DbError(dao::err::kGeneric, "No model database is open.", "tblGroups");
  // The sets are looked up in upper case, but the stored text keeps the letter case as typed.
  const std::string upper = UpperCase(list);
  std::vector<std::string> names;
  for (size_t start = 0;;) {
    const size_t plus = upper.find('+', start);
    // For the last name `plus` is npos; the count is then larger than what is left, and substr
    // stops at the end of the text.
    names.push_back(upper.substr(start, plus - start));
    // Checking each name as it is split off makes the message name the first illegal set from the
    // left.
    if (!SetExists(state, component, names.back())) {
      const std::string* plural = state.ComponentPlurals.Find(component);
      return Error("illegal " + (plural ? *plural : std::string()) + " Sets specified between +. " +
                   "The first illegal set is " + names.back());
    }
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  Criterion c{Form::SetList, negated, {}, std::move(names), (negated ? "Not " : "") + list};
  return c;
}

// The order of the tests decides the form. In comes before the wildcard test, so a wildcard inside
// In (...) is refused instead of turning the whole text into a pattern. Wildcards come before
// commas, so A*,B is one Like pattern and not a list. Whatever matches no test is a plain word.
Criterion ParseGeneralForms(std::string_view criterion) {
  std::string rest = TrimBlanks(criterion);
  bool negated = StripLeadingKeyword(rest, "not");
  Criterion c;
  if (StripLeadingKeyword(rest, "between")) {
    c = TranslateBetweenCriterion(rest);
  } else if (!rest.empty() && (rest[0] == '<' || rest[0] == '=' || rest[0] == '>')) {
    c = TranslateRelationalCriterion(rest, negated);
  } else if (StartsWithText(rest, "in ") || StartsWithText(rest, "in(")) {
    c = TranslateInCriterion(rest);
  } else if (HasWildcard(rest)) {
    c = TranslateLikeCriterion(rest);
  } else if (rest.find(',') != std::string::npos) {
    c = TranslateInCriterion("In (" + rest + ")");
  } else {
    // A plain word becomes an equality: gas gives = "gas", and Not gas gives <> "gas". The
    // operator then carries the negation, so the flag is cleared; left set, it would put a second
    // "Not " in front.
    c = TranslateRelationalCriterion((negated ? "<> " : "= ") + rest, false);
    negated = false;
  }
  // An error is returned before "Not " could be put in front, which would hide the prefix it is
  // recognised by.
  if (c.form == Form::Error) return c;
  c.negated = negated;
  if (negated) c.text = "Not " + c.text;
  return c;
}

// A description criterion that is already the stored form of a plain word or a comma list
// (= "gas", <> "gas", In ("a", "b"), Not In ("a", "b")) is taken as it stands, so that every
// stored form translates to itself.
bool IsStoredEqualityOrList(std::string_view criterion) {
  const Criterion c = ParseGeneralForms(criterion);
  const bool form = c.form == Form::In || (c.form == Form::Relational && (c.op == "=" || c.op == "<>"));
  // The match must be exact: = "gas" passes, but ="gas" does not, because its stored form has a
  // blank after the sign.
  return form && c.text == criterion;
}

Criterion ParseCriterion(std::string_view criterion, int kind, const database::OpenModel* model) {
  if (criterion.empty()) return {};
  // SQL text ends at a NUL: no criterion may hold one.
  if (criterion.find('\0') != std::string_view::npos) return Error("invalid character in criteria");
  if (kind == ProcessSets) return TranslateSetListCriterion(criterion, "T", model);
  if (kind == CommoditySets) return TranslateSetListCriterion(criterion, "E", model);
  if (kind == Description) {
    std::string error;
    if (TranslateDescriptionCriterion(criterion, error) && !IsStoredEqualityOrList(criterion)) return Error(error);
  }
  return ParseGeneralForms(criterion);
}

}  // namespace

std::string FilterExpressionToSql(std::string_view criterion, int kind, const database::OpenModel* model) {
  return ParseCriterion(criterion, kind, model).text;
}

bool IsExpressionError(std::string_view text) { return StartsWithText(text, kExpressionErrorPrefix); }

bool TranslateFilterCriterion(std::string& criterion, int kind, const database::OpenModel* model) {
  criterion = FilterExpressionToSql(criterion, kind, model);
  return !IsExpressionError(criterion);
}

CriterionSql CriterionToSqlCondition(std::string_view criterion) {
  // Parsed as AnyText, so no model is needed and the SetList form cannot arise.
  const Criterion c = ParseCriterion(criterion, AnyText, nullptr);
  CriterionSql out;
  switch (c.form) {
    case Form::None: return out;
    case Form::Error: out.error = c.text; return out;
    case Form::Relational: out.sql = c.op + " ?"; break;
    case Form::Between: out.sql = "BETWEEN ? AND ?"; break;
    case Form::Like: out.sql = "LIKE ?"; break;
    case Form::In:
      out.sql = "IN (";
      for (size_t i = 0; i < c.operands.size(); ++i) out.sql += i ? ", ?" : "?";
      out.sql += ")";
      break;
    case Form::SetList: break;
  }
  // Yields NOT LIKE, NOT IN or NOT BETWEEN. A relational condition never gets here negated, since
  // parsing refuses it or has turned it into <>.
  if (c.negated) out.sql = "NOT " + out.sql;
  // The operands keep their parsed order, which is the order of the question marks.
  for (const auto& operand : c.operands) out.params.emplace_back(operand);
  return out;
}

std::string CriterionSql::Inline() const {
  std::string text;
  size_t next = 0;
  for (char ch : sql) {
    // Only `sql` is scanned, not the text being built, so a question mark inside an operand is
    // left as it is and takes no parameter.
    if (ch == '?' && next < params.size())
      text += dao::Enclose(params[next++].ToText(), '\'');
    else
      text += ch;
  }
  return text;
}

std::string BuildGroupFlagsBitTest(std::int32_t flags, bool leadWithAnd) {
  std::string test;
  // Stops at bit 30 because bit 31 is the sign of a 32-bit integer. Flags of 5 give the tests for
  // 1 and 4, joined by "AND ".
  for (int n = 0; n <= 30; ++n) {
    const std::int32_t bit = std::int32_t{1} << n;
    if (!(flags & bit)) continue;
    if (!test.empty() || leadWithAnd) test += "AND ";
    // Dividing by the bit's value moves that bit to the lowest place, where an odd result means it
    // is set: 6 / 2 = 3 is odd, so 6 has the bit of value 2. The trailing blank lets the next "AND
    // " follow directly.
    test += "((GroupFlags / " + std::to_string(bit) + ") % 2 = 1) ";
  }
  return test;
}

// n & (n - 1) clears the lowest set bit, so nothing is left when there was just one: 8 & 7 is 0,
// but 6 & 5 is 4. Testing n > 0 first rules out zero and keeps n - 1 from overflowing at the
// smallest integer.
bool IsPowerOfTwo(std::int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace modUtilities
