/*
 * Writes the results file line by line in random order while tallying what was written, so memory
 * use does not grow with the number of lines. Write fixes the quotas of comment, rejected, global
 * and regional lines first, then draws the kind of each line from what is left of them. The line
 * methods build their text in line_, and Put ends, writes and counts it. Accepted lines advance
 * the used counters in the caller's parameters, which the duplicates then draw on, so the
 * parameters must come in with these counters at zero.
 */
#include "results_file.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "number_text.h"
#include "platform/folders/file_writer.h"
#include "runs/results_lines.h"
#include "write_error.h"

namespace zotgen {

namespace {

class ResultsWriter {
 public:
  ResultsWriter(const Options& options, std::vector<Parameter>& parameters, Random& random)
      : o_(options), parameters_(parameters), random_(random), words_(7) {
    tally_.rows.assign(parameters.size(), 0);
    tally_.yearSums.assign(options.yearCount, 0.0);
    for (size_t i = 0; i < parameters.size(); ++i)
      for (const Space space : {kRegional, kGlobal})
        if (parameters[i].capacity[space] > 0) open_[space].push_back(i);
  }

  Tally Write(const std::filesystem::path& path) {
    // For 100 lines with a reject fraction of 0.1 and a global fraction of 0.25, 10 are rejected,
    // 90 accepted, and 22.5 rounds to 23 global lines, leaving 67 regional.
    const std::uint64_t rejected = std::llround(static_cast<double>(o_.lines) * o_.rejectFraction);
    std::uint64_t accepted = o_.lines - rejected;
    std::uint64_t global = std::llround(static_cast<double>(accepted) * o_.globalFraction);
    // Passing both checks also means that AcceptedLine finds a parameter with tuples left whenever
    // it is called.
    RefuseBeyondCapacity(accepted - global, kRegional);
    RefuseBeyondCapacity(global, kGlobal);

    folders::FileWriter out;
    std::string error;
    if (!out.Open(path.string(), error)) throw WriteError(error);
    std::uint64_t comments = o_.commentLines, data = o_.lines, rejects = rejected;
    // Throughout the loop left equals comments + data, and data equals rejects + accepted. Each
    // Pick takes its pool's size before the decrement, so every quota is used up exactly when its
    // pool runs out.
    for (std::uint64_t left = comments + data; left > 0; --left) {
      line_.clear();
      if (random_.Pick(comments, left)) {
        CommentLine(left);
        --comments;
      } else if (random_.Pick(rejects, data--)) {
        RejectedLine();
        --rejects;
      } else {
        const bool isGlobal = random_.Pick(global, accepted--);
        if (isGlobal) --global;
        AcceptedLine(isGlobal ? kGlobal : kRegional);
      }
      Put(out);
    }
    line_ = runs::kResultsEndLine;
    Put(out);
    if (!out.Commit(error)) throw WriteError(error);
    return tally_;
  }

 private:
  // Writes line_ with its line end.
  void Put(folders::FileWriter& out) {
    // The line end goes on before counting, so the tally's bytes include it.
    line_ += o_.crlf ? "\r\n" : "\n";
    out.Write(line_);
    ++tally_.lines;
    tally_.bytes += line_.size();
  }

  void RefuseBeyondCapacity(std::uint64_t lines, Space space) {
    std::uint64_t capacity = 0;
    // Both terms are at most kCountLimit, 2^62, so their sum fits in 64 bits before it is capped.
    for (const Parameter& p : parameters_) capacity = std::min(kCountLimit, capacity + p.capacity[space]);
    if (lines > capacity)
      throw UsageError(std::to_string(lines) + (space == kGlobal ? " global" : " regional") +
                       " lines are more than the " + std::to_string(capacity) +
                       " distinct result keys the parameters have: give more regions, items or parameters");
  }

  void CommentLine(std::uint64_t number) {
    static const char* const kHeads[] = {"* comment ", "*** comment ", "TABLE comment ", "", "   "};
    const char* head = kHeads[random_.Below(5)];
    line_ += head;
    // The empty and the blank head stay without a number, so they give lines with no words.
    if (*head && head[0] != ' ') line_ += std::to_string(number);
  }

  void AcceptedLine(Space space) {
    std::vector<size_t>& open = open_[space];
    const size_t slot = random_.Below(open.size());
    const size_t index = open[slot];
    Parameter& p = parameters_[index];
    const std::uint64_t counter = p.used[space]++;
    // True just once per parameter, at its first accepted line in either space, so usedParameters_
    // holds no index twice.
    if (p.used[space] == 1 && p.used[1 - space] == 0) usedParameters_.push_back(index);
    // A used-up parameter leaves the list by taking the last entry into its slot; the list's order
    // does not matter, as slots are drawn at random.
    if (p.used[space] == p.capacity[space]) {
      open[slot] = open.back();
      open.pop_back();
    }
    TupleWords(o_, p, space, counter, words_);
    Compose(p, true);
    ++tally_.accepted;
    ++tally_.rows[index];
  }

  void RejectedLine() {
    RejectKind kind = o_.rejectKinds[random_.Below(o_.rejectKinds.size())];
    // A duplicate needs an accepted line before it.
    if (kind == RejectKind::Duplicate && usedParameters_.empty()) kind = RejectKind::Unknown;
    // Counted after the fallback above, so the tally shows the kind really written.
    ++tally_.rejected[static_cast<int>(kind)];
    if (kind == RejectKind::Duplicate) {
      const Parameter& p = parameters_[usedParameters_[random_.Below(usedParameters_.size())]];
      const Space space = p.used[kRegional] == 0 ? kGlobal
                          : p.used[kGlobal] == 0 ? kRegional
                                                 : static_cast<Space>(random_.Below(2));
      // Any number below used belongs to a tuple already written, so the index words repeat an
      // accepted line while the values are drawn anew.
      TupleWords(o_, p, space, random_.Below(p.used[space]), words_);
      Compose(p, false);
      return;
    }
    const Parameter& p = parameters_[random_.Below(parameters_.size())];
    // The tuple is not marked as used: a rejected line takes nothing from the capacity of the
    // accepted ones.
    TupleWords(o_, p, kRegional, random_.Below(p.capacity[kRegional]), words_);
    if (kind == RejectKind::Unknown) {
      line_ += "NOMAP_";
      Compose(p, false);
    } else if (random_.Below(2) == 0) {
      Compose(p, false);
      // Cuts the last word together with the blank before it. A line with 3 index words and 3
      // years has 7 words with its name; it ends up with 6 here, or 8 in the branch below.
      line_.resize(line_.rfind(' '));
    } else {
      Compose(p, false);
      line_ += " 1";
    }
  }

  // The line of the parameter with the index words in words_ and fresh values; the values count
  // in the sums when the line is accepted.
  void Compose(const Parameter& p, bool accepted) {
    // Appends, because RejectedLine may already have put a prefix into line_.
    line_ += p.gamsName;
    for (int position = 0; position < p.Positions(); ++position) {
      line_ += ' ';
      line_ += words_[position];
    }
    if (!p.timeSeries) {
      const double value = ValueWord();
      if (accepted) tally_.valueSum += value;
      return;
    }
    double total = 0;
    for (int year = 0; year < o_.yearCount; ++year) {
      const double value = ValueWord();
      total += value;
      // Each value is rounded to single precision before it is added; the total word and the
      // time-independent sum keep double precision.
      if (accepted) tally_.yearSums[year] += static_cast<double>(static_cast<float>(value));
    }
    if (p.total) {
      line_ += ' ';
      AppendNumber(line_, total);
    }
  }

  // Appends a blank and a value word; returns the number the import reads from it.
  double ValueWord() {
    line_ += ' ';
    const size_t start = line_.size();
    // Ranges from 0 to 9999.999 in steps of 0.001, and is drawn even when the word chosen below
    // does not use it.
    const double plain = static_cast<double>(random_.Below(10000000)) / 1000;
    switch (o_.mixedValues ? random_.Below(8) : 0) {
      case 2: AppendNumber(line_, -plain); break;
      case 3: {  // an exponent: 1.5E+03, 2.25E-04
        AppendNumber(line_, static_cast<double>(1000 + random_.Below(9000)) / 1000);
        const int exponent = static_cast<int>(random_.Below(13)) - 6;
        line_ += exponent < 0 ? "E-" : "E+";
        line_ += std::to_string(std::abs(exponent));
        break;
      }
      case 4: line_ += "0"; break;
      case 5: line_ += "EPS"; break;
      case 6: line_ += "-"; break;
      default: AppendNumber(line_, plain); break;
    }
    // Reading the word back makes the sums follow the text in the file, not the number it was made
    // from.
    return ReadNumber(line_.data() + start, line_.data() + line_.size());
  }

  const Options& o_;
  std::vector<Parameter>& parameters_;
  Random& random_;
  Tally tally_;
  std::array<std::vector<size_t>, 2> open_;  // parameters with tuples left, per space
  std::vector<size_t> usedParameters_;       // parameters with an accepted line
  std::vector<std::string> words_;
  std::string line_;
};

}  // namespace

Tally WriteResultsFile(const Options& options, std::vector<Parameter>& parameters, Random& random,
                       const std::filesystem::path& path) {
  return ResultsWriter(options, parameters, random).Write(path);
}

}  // namespace zotgen
