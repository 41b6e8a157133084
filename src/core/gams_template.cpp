/*
 * Reads the index template of a GAMSArgs text into tokens and uses them to turn rows into labels
 * and labels back into rows. ParseGamsTemplate builds the token list through TokenOf;
 * ExpandTemplate and MatchTemplate then walk that list in order. The two directions must agree on
 * item 6, which in stochastic use may take two labels, so a change to the forms
 * StochasticItemLabels splits needs a matching change where MatchTemplate joins them. No state is
 * kept between calls.
 */
#include "core/gams_template.h"

#include <algorithm>

#include "core/text_helpers.h"

namespace core {

namespace {

using Kind = GamsTemplateToken::Kind;

// Compares characters directly, so the locale plays no part and a negative char is harmless.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for an empty text as well; the callers fix the length first.
bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// The digits as a whole number, without leading zeros ("000" gives "0").
std::string WithoutLeadingZeros(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

bool IsPosition(std::string_view text) { return text.size() == 1 && text[0] >= '1' && text[0] <= '6'; }

GamsTemplateToken TokenOf(std::string_view text) {
  GamsTemplateToken token;
  token.text = modUtilities::TrimBlanks(text);
  const std::string upper = modUtilities::UpperCase(token.text);
  if (upper == "R") {
    token.kind = Kind::Region;
  } else if (upper == "R2") {
    token.kind = Kind::Region2;
  } else if (upper == "Y") {
    token.kind = Kind::Year;
  } else if (upper == "CUR") {
    token.kind = Kind::Currency;
  } else if (upper == "IO") {
    token.kind = Kind::InOut;
  } else if (IsPosition(upper)) {
    token.kind = Kind::Item;
    token.position = upper[0] - '0';
  } else if (const size_t at = upper.find('@'); upper.starts_with("U:") && at != std::string::npos &&
                                                 IsPosition(std::string_view(upper).substr(at + 1))) {
    // "U:CAP@2" has its @ at 5, so the label is the 3 characters from 2, "CAP", and the position
    // is 2.
    token.kind = Kind::Unit;
    token.label = upper.substr(2, at - 2);
    token.position = upper[at + 1] - '0';
  } else {
    token.kind = Kind::Constant;
    // Unquoted texts and an empty pair of quotes give "" here and fall back to the whole token in
    // upper case.
    const std::string constant = TemplateConstant(token.text);
    token.label = constant.empty() ? upper : constant;
  }
  return token;
}

// The number of labels the token stands for.
size_t LabelsOf(const GamsTemplateToken& token, bool stochastic, size_t spare) {
  // `spare` is how many labels the line has beyond one per token; with none, a stochastic item 6
  // takes a single label.
  return token.kind == Kind::Item && token.position == 6 && stochastic && spare > 0 ? 2 : 1;
}

}  // namespace

TemplateRowView TemplateFields::View() const {
  // The view points into this object's strings, so it must not outlive them or be used after they
  // change.
  TemplateRowView view{region, region2, {}, year, currency, io, {}};
  for (size_t p = 0; p < 6; ++p) {
    view.items[p] = items[p];
    view.units[p] = units[p];
  }
  return view;
}

bool GamsTemplate::Has(GamsTemplateToken::Kind kind) const {
  return std::any_of(tokens.begin(), tokens.end(), [kind](const GamsTemplateToken& token) { return token.kind == kind; });
}

GamsTemplate ParseGamsTemplate(std::string_view gamsArgs) {
  GamsTemplate parsed;
  const size_t open = gamsArgs.find('(');
  parsed.symbol = modUtilities::UpperCase(modUtilities::TrimBlanks(gamsArgs.substr(0, open)));
  if (open == std::string_view::npos) return parsed;
  std::string_view inner = gamsArgs.substr(open + 1);
  // Cutting at the last ")" keeps inner parentheses and drops what follows; without a ")" the rest
  // of the text is taken.
  if (const size_t close = inner.rfind(')'); close != std::string_view::npos) inner = inner.substr(0, close);
  for (const std::string& piece : modUtilities::SplitAt(inner, ',')) parsed.tokens.push_back(TokenOf(piece));
  return parsed;
}

int InOutItemPosition(const GamsTemplate& layout) {
  // Starts at 1 because the token before is read. Only the first IO token counts: "R,Y,1,2,IO"
  // gives 2.
  for (size_t i = 1; i < layout.tokens.size(); ++i)
    if (layout.tokens[i].kind == Kind::InOut)
      return layout.tokens[i - 1].kind == Kind::Item ? layout.tokens[i - 1].position : 0;
  return 0;
}

std::string TemplateConstant(std::string_view token) {
  // The length test stops a lone quote from serving as both ends.
  if (token.size() >= 2 && token.front() == '\'' && token.back() == '\'')
    return modUtilities::UpperCase(modUtilities::TrimBlanks(token.substr(1, token.size() - 2)));
  return "";
}

std::vector<std::string> StochasticItemLabels(std::string_view item) {
  // "SW1-012" gives "1" and "12". The length is tested first, which keeps the indexed characters
  // in range.
  if (item.size() == 7 && item.starts_with("SW") && IsDigit(item[2]) && item[3] == '-' && AllDigits(item.substr(4)))
    return {std::string(1, item[2]), WithoutLeadingZeros(item.substr(4))};
  if (item.size() == 2 && item[0] == 'S' && IsDigit(item[1])) return {std::string(item.substr(1))};
  if (item.size() == 4 && item[0] == 'W' && AllDigits(item.substr(1))) return {WithoutLeadingZeros(item.substr(1))};
  return {std::string(item)};
}

std::vector<std::string> ExpandTemplate(const GamsTemplate& layout, const TemplateRowView& row, bool stochastic) {
  std::vector<std::string> labels;
  // The sink argument selects the header's overload. Each label is copied, since the parts of a
  // stochastic item are temporaries.
  ExpandTemplate(layout, row, stochastic, [&](std::string_view label) { labels.emplace_back(label); });
  return labels;
}

TemplateFit MatchTemplate(const GamsTemplate& layout, const std::vector<std::string>& labels, bool stochastic,
                          TemplateFields& fields) {
  // One extra label is accepted only for a stochastic template with an item 6. This test also
  // keeps the unsigned subtraction below from wrapping.
  if (labels.size() != layout.tokens.size() &&
      !(stochastic && labels.size() == layout.tokens.size() + 1 &&
        std::any_of(layout.tokens.begin(), layout.tokens.end(),
                    [](const GamsTemplateToken& t) { return t.kind == Kind::Item && t.position == 6; })))
    return TemplateFit::IndexCount;
  // Reset only after the count test: IndexCount leaves the caller's fields untouched, while a
  // Constant mismatch leaves them partly filled.
  fields = TemplateFields();
  size_t at = 0;
  for (const GamsTemplateToken& token : layout.tokens) {
    const std::string& label = labels[at];
    const size_t count = LabelsOf(token, stochastic, labels.size() - layout.tokens.size());
    switch (token.kind) {
      case Kind::Region: fields.region = label; break;
      case Kind::Region2: fields.region2 = label; break;
      case Kind::Year: fields.year = label; break;
      case Kind::Currency: fields.currency = label; break;
      case Kind::InOut: fields.io = label; break;
      case Kind::Unit: fields.units[static_cast<size_t>(token.position - 1)] = label; break;
      case Kind::Constant:
        if (modUtilities::UpperCase(label) != token.label) return TemplateFit::Constant;
        break;
      case Kind::Item: {
        std::string& item = fields.items[static_cast<size_t>(token.position - 1)];
        if (count == 2) {
          const std::string& state = labels[at + 1];
          // Labels "1" and "12" give "SW1-012". A state of three or more characters is not padded,
          // and the size test avoids an unsigned wrap.
          item = "SW" + label + "-" + std::string(state.size() < 3 ? 3 - state.size() : 0, '0') + state;
        } else {
          item = label;
        }
        break;
      }
    }
    // Steps past both labels of a split item, so that the next token reads its own.
    at += count;
  }
  return TemplateFit::Fits;
}

}  // namespace core
