// One row of the benchmark table that bench/run.sh gathers from every
// benchmark: a figure measured in several rounds, each round taking turns with
// its reference, and the target it is held to. Printed as one tab-separated
// line beginning "row", which bench/table.py lays out:
//   row  figure  unit  median  best  reference  reference-median  ratio-median  ratio-best  target
// The ratio is figure / reference, round by round ("x" lower is better), or
// reference / figure for a speed-up (target ">= N"), then the median and the
// best of the rounds. A target on the figure itself is written "< 30 ms".
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

template <typename F>
double Seconds(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// A figure and its reference, one pair per round.
struct Pairs {
  std::vector<double> figure, reference;
  void Add(double f, double r) {
    figure.push_back(f);
    reference.push_back(r);
  }
};

enum class Sense { kSlower, kSpeedUp };

// scale turns seconds into the unit shown (1e3 for ms).
inline void PrintRow(const std::string& figure, const std::string& unit, double scale, const Pairs& p,
                     const std::string& reference, const std::string& target, Sense sense = Sense::kSlower) {
  std::vector<double> ratios;
  for (size_t i = 0; i < p.figure.size(); ++i)
    ratios.push_back(sense == Sense::kSlower ? p.figure[i] / p.reference[i] : p.reference[i] / p.figure[i]);
  const double best_ratio = sense == Sense::kSlower ? Best(ratios) : *std::max_element(ratios.begin(), ratios.end());
  // A speed-up says so beside its reference, so that no ratio reads the wrong way.
  const std::string shown = sense == Sense::kSlower ? reference : "speed-up over " + reference;
  std::printf("row\t%s\t%s\t%.4g\t%.4g\t%s\t%.4g\t%.3g\t%.3g\t%s\n", figure.c_str(), unit.c_str(),
              Median(p.figure) * scale, Best(p.figure) * scale, shown.c_str(), Median(p.reference) * scale,
              Median(ratios), best_ratio, target.c_str());
  std::fflush(stdout);
}

}  // namespace bench
