#pragma once
// The index template in the parenthesised part of a GAMSArgs text, one token per index of the
// TIMES symbol in its declared order. It is read the same way in both directions: a stored row
// expands through it into the labels of a TIMES line, and the labels of a TIMES line match back
// through it into the stored row.
//
// Tokens:
//   R, R2        the row's Region, Region2
//   1 .. 6       Item1 .. Item6; a stochastic 6 (Cluster6 81) of the form SW<d>-<nnn> stands for two
//                labels, stage d and state of world n
//   Y            the year: a data year, or 0 for the interpolation option code
//   CUR          the money unit, which the row does not hold
//   IO           IN or OUT, which the row does not hold: the direction of the flow of the process at
//                1 in the commodity of the item token just before it
//   'LABEL'      a constant label
//   U:<comp>@<p> the unit of the item at position p (1 .. 6) for the unit component <comp>
// A GAMSArgs without "(" has no template: its symbol is the whole text.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct GamsTemplateToken {
  enum class Kind { Region, Region2, Item, Year, Currency, InOut, Constant, Unit };
  Kind kind = Kind::Constant;
  int position = 0;   // Item and Unit: 1 .. 6
  std::string text;   // the token as written, blanks trimmed
  std::string label;  // Constant: the label in upper case; Unit: the unit component
};

struct GamsTemplate {
  std::string symbol;  // upper case
  std::vector<GamsTemplateToken> tokens;
  bool HasTemplate() const { return !tokens.empty(); }
  bool Has(GamsTemplateToken::Kind kind) const;
};

// Reads a GAMSArgs text. A token that is none of the above is kept as a constant of its own text.
GamsTemplate ParseGamsTemplate(std::string_view gamsArgs);

// The position (1 .. 6) of the commodity whose flow direction the IO token stands for: that of the
// item token just before it. 0 when the template has no IO token or no item token before it.
int InOutItemPosition(const GamsTemplate& layout);

// A token 'LABEL' is a constant: its label in upper case; "" for any other token.
std::string TemplateConstant(std::string_view token);

// The index fields of a stored row and what a template adds to them, as views into the caller's
// texts. `units` holds the unit of the item at each position, where a U: token asks for one.
struct TemplateRowView {
  std::string_view region, region2;
  std::array<std::string_view, 6> items;
  std::string_view year;
  std::string_view currency;
  std::string_view io;
  std::array<std::string_view, 6> units;
};

// The same, owned: what a TIMES line matches back to. Texts the template has no token for stay "".
struct TemplateFields {
  std::string region, region2;
  std::array<std::string, 6> items;
  std::string year;
  std::string currency;
  std::string io;
  std::array<std::string, 6> units;

  TemplateRowView View() const;
  bool operator==(const TemplateFields&) const = default;
};

// The labels a stochastic item stands for: SW<d>-<nnn> gives d and n, S<d> gives d, W<nnn> gives
// n (leading zeros dropped); any other name is its own single label.
std::vector<std::string> StochasticItemLabels(std::string_view item);

// Calls `label` with each label of the row's TIMES line, in template order.
template <typename LabelSink>
void ExpandTemplate(const GamsTemplate& layout, const TemplateRowView& row, bool stochastic, LabelSink&& label);

// The labels of the row's TIMES line.
std::vector<std::string> ExpandTemplate(const GamsTemplate& layout, const TemplateRowView& row, bool stochastic);

enum class TemplateFit { Fits, IndexCount, Constant };

// Matches the labels of a TIMES line back through the template into `fields`: IndexCount when
// there are more or fewer labels than the template stands for, Constant when a constant differs
// (letter case ignored). Two labels at a stochastic 6 give SW<d>-<nnn>.
TemplateFit MatchTemplate(const GamsTemplate& layout, const std::vector<std::string>& labels, bool stochastic,
                          TemplateFields& fields);

// --- implementation of the template above ----------------------------------------------------------

template <typename LabelSink>
void ExpandTemplate(const GamsTemplate& layout, const TemplateRowView& row, bool stochastic, LabelSink&& label) {
  using Kind = GamsTemplateToken::Kind;
  for (const GamsTemplateToken& token : layout.tokens) {
    switch (token.kind) {
      case Kind::Region: label(row.region); break;
      case Kind::Region2: label(row.region2); break;
      case Kind::Year: label(row.year); break;
      case Kind::Currency: label(row.currency); break;
      case Kind::InOut: label(row.io); break;
      case Kind::Constant: label(std::string_view(token.label)); break;
      case Kind::Unit: label(row.units[static_cast<size_t>(token.position - 1)]); break;
      case Kind::Item: {
        const std::string_view item = row.items[static_cast<size_t>(token.position - 1)];
        if (stochastic && token.position == 6) {
          for (const std::string& part : StochasticItemLabels(item)) label(std::string_view(part));
        } else {
          label(item);
        }
        break;
      }
    }
  }
}

}  // namespace core
