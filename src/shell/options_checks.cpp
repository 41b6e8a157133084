/*
 * Turns the texts of the option boxes into numbers, or into a refusal that names the box and
 * carries the warning. CheckOnLeaving looks at a single box while the user moves through the
 * dialog and lets text through that is no number; CheckOnOK converts all five texts with
 * WholeNumber and is the one that yields numbers. Both stop at the first problem and keep no
 * state, so showing the warning and moving the focus is left to the caller.
 */
#include "shell/options_checks.h"

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/value.h"

namespace shell {

namespace {

const std::string kDelayTitle = "Invalid Text Tip Delay";
const std::string kTipValueTitle = "Invalid Text Tip Value";
const std::string kItemsTitle = "Invalid Maximum Items to Select Value";
const std::string kRowsTitle = "Invalid Maximum Rows to Display Value";
const std::string kFrequencyTitle = "Invalid Frequency";
const std::string kSizeTitle = "Invalid Size";

// Shared by both checks: leaving the box blank and entering a number below 1 on OK give the same
// text.
const std::string kItemsAboveZero = "Please enter a number greater than 0 for the 'Maximum Items to Select' value!";
const std::string kRowsAboveZero = "Please enter a number greater than 0 for the 'Maximum Rows to Display' value!";

// The text as a whole number of the type T (rounded, halves to even); nullopt when it is no number
// or lies beyond the type's range.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
  // Text that is no number is turned away before converting, and a number beyond the type makes
  // the conversion throw; both end as nullopt, so callers need one test. "2.5" gives 2 and "3.5"
  // gives 4, while "40000" fits 32 bits but gives nullopt for 16.
  const dao::Value value(text);
  if (!value.IsNumeric()) return std::nullopt;
  try {
    // The size of T picks the conversion, so T has to be a 16-bit or a 32-bit integer.
    if constexpr (sizeof(T) == 2) return value.ToInt16();
    else return value.ToInt32();
  } catch (const dao::DbError&) {
    return std::nullopt;
  }
}

bool IsBlank(const std::string& text) { return modUtilities::TrimBlanks(text).empty(); }

}  // namespace

std::optional<OptionsRefusal> CheckOnLeaving(OptionsBox box, const std::string& text) {
  const std::string limit = std::to_string(kMaxTextTipDelay);
  switch (box) {
    case OptionsBox::TextTipDelay:
      // Blank text is told the range, 20001 is told the maximum, and 20000 itself passes. A
      // negative number also passes here and is refused on OK.
      if (IsBlank(text))
        return OptionsRefusal{box, kDelayTitle,
                              "Please enter a text tip delay between 0 and " + limit + " milliseconds!"};
      // Text that is no number can only be pasted; OK refuses it.
      if (dao::Value(text).DoubleOr(0) > kMaxTextTipDelay)
        return OptionsRefusal{box, kDelayTitle, "The maximum text tip delay allowed is " + limit + " milliseconds!"};
      return std::nullopt;
    case OptionsBox::MaxItems:
      // Blank text alone is stopped here; 0 or a number above the limit waits for OK.
      if (IsBlank(text)) return OptionsRefusal{box, kItemsTitle, kItemsAboveZero};
      return std::nullopt;
    case OptionsBox::MaxRows:
      if (IsBlank(text)) return OptionsRefusal{box, kRowsTitle, kRowsAboveZero};
      return std::nullopt;
    // The frequency and size boxes land here, so blank text in them is first met on OK.
    default:
      return std::nullopt;
  }
}

std::variant<OptionsNumbers, OptionsRefusal> CheckOnOK(const OptionsTexts& texts) {
  // Filled box by box but returned at the very end, so a refusal never comes with a half-filled
  // set.
  OptionsNumbers numbers;

  const auto delay = WholeNumber<std::int32_t>(texts.textTipDelay);
  if (!delay)
    return OptionsRefusal{OptionsBox::TextTipDelay, kTipValueTitle,
                          "Please enter a valid number for the text tip display!"};
  if (*delay < 0)
    return OptionsRefusal{OptionsBox::TextTipDelay, kTipValueTitle,
                          "Please enter a number greater than or equal to 0 for the text tip display!"};
  numbers.textTipDelay = *delay;

  const auto items = WholeNumber<std::int32_t>(texts.maxItems);
  if (!items)
    return OptionsRefusal{OptionsBox::MaxItems, kItemsTitle,
                          "Please enter a valid number for the 'Maximum Items to Select' value!"};
  // The test sees the rounded number: "0.4" has become 0 and is refused, "0.6" has become 1 and
  // passes.
  if (*items < 1) return OptionsRefusal{OptionsBox::MaxItems, kItemsTitle, kItemsAboveZero};
  if (*items > kMaxItemsToSelectLimit) {
    const std::string limit = std::to_string(kMaxItemsToSelectLimit);
    return OptionsRefusal{OptionsBox::MaxItems, kItemsTitle,
                          "ZORVEL has an absolute limit of " + limit + " for the 'Maximum Items to Select' value.\n" +
                              "Please enter a number less than or equal to " + limit + "!"};
  }
  numbers.maxItems = *items;

  const auto rows = WholeNumber<std::int32_t>(texts.maxRows);
  if (!rows)
    return OptionsRefusal{OptionsBox::MaxRows, kRowsTitle,
                          "Please enter a valid number for the 'Maximum Rows To Display' value!"};
  // Unlike the items, the rows have no upper limit besides that of the 32-bit type.
  if (*rows < 1) return OptionsRefusal{OptionsBox::MaxRows, kRowsTitle, kRowsAboveZero};
  numbers.maxRows = *rows;

  // Frequency and size are 16-bit numbers: 32767 passes, 32768 already fails the conversion and
  // gets the message about a valid number.
  const auto frequency = WholeNumber<std::int16_t>(texts.compactFrequency);
  if (!frequency)
    return OptionsRefusal{OptionsBox::CompactFrequency, kFrequencyTitle,
                          "Please enter a valid number of days for the Repair and Compact Database Frequency!"};
  if (*frequency < 0)
    return OptionsRefusal{
        OptionsBox::CompactFrequency, kFrequencyTitle,
        "Please enter a number greater than or equal to 0 for the Repair and Compact Database Frequency!"};
  numbers.compactFrequency = *frequency;

  const auto size = WholeNumber<std::int16_t>(texts.compactSize);
  if (!size)
    return OptionsRefusal{OptionsBox::CompactSize, kSizeTitle,
                          "Please enter a valid number for the Database Size (in MB)!"};
  if (*size < 0)
    return OptionsRefusal{OptionsBox::CompactSize, kSizeTitle,
                          "Please enter a number greater than or equal to 0 for the Database Size (in MB)!"};
  numbers.compactSize = *size;
  return numbers;
}

}  // namespace shell
