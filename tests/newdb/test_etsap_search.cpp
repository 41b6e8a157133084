/*
 * Checks the fast search for period ending years against a slow one that is simple enough to trust
 * by reading. Each milestone year has to be the middle, rounded down, of a period that starts
 * right after the previous one ends, and the winner has the most even period lengths. The slow
 * search extends every partial sequence year by year and scores the finished ones, and the first
 * test compares winner, score and failure over many small sets. The second test uses a set too
 * long for that comparison and checks only the middle rule.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "newdb/milestone_rules.h"

namespace {

using YearNumbers = std::vector<long long>;

// The search as first written: every accepted sequence of ending years is kept as a candidate,
// the candidates of one step in the order they were made; the winner is the first candidate with
// the least score, compared exactly as n * sum(L^2) - (sum L)^2.
std::optional<newdb::EtsapSolution> LiteralSearch(long long firstB, const YearNumbers& m) {
  // With m = {2005, 2010} and firstB = 2003, the first period may end in 2007 or 2008, since (2003
  // + 2007) / 2 and (2003 + 2008) / 2 both round down to 2005. Both lead to a last end of 2012,
  // giving lengths 5, 5 with score 2 * 50 - 100 = 0 and lengths 6, 4 with score 2 * 52 - 100 = 4,
  // so {2007, 2012} wins.
  const size_t n = m.size();
  std::vector<YearNumbers> candidates;
  for (long long e : {2 * m[0] - firstB, 2 * m[0] - firstB + 1})
    if (e >= m[0] && (n == 1 || e + 1 <= m[1])) candidates.push_back({e});
  for (size_t t = 1; t < n && !candidates.empty(); ++t) {
    std::vector<YearNumbers> next;
    for (const YearNumbers& candidate : candidates) {
      const long long b = candidate.back() + 1, e0 = 2 * m[t] - b;
      YearNumbers tries = {e0, e0 + 1};
      // The last period has one ending year instead of two, chosen by where it begins. In the
      // example above, b = 2008 gives 4016 > 4016, which is false, so e0 = 2012 is kept, while b =
      // 2009 gives 4018 > 4016 and e0 + 1 = 2012.
      if (t + 1 == n) tries = {2 * b > m[t] + m[t - 1] + 1 ? e0 + 1 : e0};
      for (long long e : tries) {
        // A period may not end before its own milestone year, and the next one must begin no later
        // than the next milestone.
        if (e < m[t] || (t + 1 < n && e + 1 > m[t + 1])) continue;
        next.push_back(candidate);
        next.back().push_back(e);
      }
    }
    candidates = std::move(next);
  }
  if (candidates.empty()) return std::nullopt;
  std::optional<newdb::EtsapSolution> best;
  for (const YearNumbers& candidate : candidates) {
    long long squares = 0, previous = firstB - 1;
    for (long long e : candidate) {
      squares += (e - previous) * (e - previous);
      previous = e;
    }
    const long long total = candidate.back() - firstB + 1;
    const long long score = static_cast<long long>(n) * squares - total * total;
    // The strict comparison keeps the earlier candidate on a tie, so the order in which candidates
    // were made is part of the expected result. With a single year every score is 0 and the first
    // candidate wins.
    if (!best || score < best->scaledScore) best = newdb::EtsapSolution{candidate, score};
  }
  return best;
}

TEST(EtsapSearch, FindsTheLiteralSearchsWinnerOrItsFailureForEverySetOfYears) {
  const YearNumbers model = {2005, 2006, 2008, 2010, 2011, 2015, 2020, 2022, 2025, 2030, 2040, 2050};
  int solved = 0, unsolved = 0;
  // Each mask from 1 to 4095 picks one non-empty subset of the twelve years, and every subset is
  // tried with 15 first years.
  for (unsigned mask = 1; mask < (1u << model.size()); ++mask) {
    YearNumbers ticked;
    for (size_t i = 0; i < model.size(); ++i)
      if (mask & (1u << i)) ticked.push_back(model[i]);
    for (long long firstB = ticked[0] - 14; firstB <= ticked[0]; ++firstB) {
      const auto expected = LiteralSearch(firstB, ticked);
      const auto found = newdb::EtsapEndingYears(firstB, ticked);
      ASSERT_EQ(found.has_value(), expected.has_value()) << "mask " << mask << ", first B " << firstB;
      if (!expected) {
        ++unsolved;
        continue;
      }
      ++solved;
      ASSERT_EQ(found->endYears, expected->endYears) << "mask " << mask << ", first B " << firstB;
      ASSERT_EQ(found->scaledScore, expected->scaledScore) << "mask " << mask << ", first B " << firstB;
    }
  }
  // Both outcomes must occur, or one half of the comparison would have passed without testing
  // anything. Years 2005 and 2006 with a first year of 1991 fail, for example, because the first
  // period could end no earlier than 2019.
  EXPECT_GT(solved, 0);
  EXPECT_GT(unsolved, 0);
}

TEST(EtsapSearch, AHundredYearsAreSolvedAtOnce) {
  YearNumbers years = {2000};
  const long long gaps[] = {4, 6, 5, 10, 8};
  // The slow search can double its candidates at each step, so a hundred years are out of its
  // reach and the result is checked by the rule itself.
  for (size_t i = 1; i < 100; ++i) years.push_back(years.back() + gaps[i % 5]);
  const auto solution = newdb::EtsapEndingYears(1998, years);
  ASSERT_TRUE(solution);
  long long b = 1998;
  for (size_t t = 0; t < years.size(); ++t) {
    const long long e = solution->endYears[t];
    EXPECT_EQ((b + e) / 2, years[t]) << years[t];
    b = e + 1;
  }
}

}  // namespace
