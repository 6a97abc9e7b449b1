// The bar diagram's rules that do not need a screen: its data file, the
// numbers in it and on the bars, and the layout of one strip.
//
// Data file: Windows-1251 lines caption=value, one bar per line in order. A
// value is looked up by its caption (letter case aside), so of two lines with
// the same caption both bars show the first line's value. A value is a decimal
// number with the locale's decimal separator; anything else counts as 0.
//
// A strip w × h with margin m and separator height s, showing value of maximum:
//   scale      (w − 2m) ÷ maximum, 0 when the maximum is 0
//   bar        left m, top m, right scale × value rounded (halves to even),
//              bottom h − m − s
//   text       left m + 5, top m, right w − 2m, bottom h − m − s
//   separator  left 0, top h − s, right w, bottom h
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace remont {

struct RDiagramBar {
  std::string caption;
  double value = 0;
};

// The bars of a data file's lines; blank lines give none.
std::vector<RDiagramBar> ParseDiagramLines(const std::vector<std::string>& lines, char decimal_separator);

// A decimal number: blanks around it, an optional sign, digits with at most
// one decimal separator, an optional exponent. Anything else: nullopt.
std::optional<double> ParseDiagramNumber(const std::string& text, char decimal_separator);
// The platform's general format with 15 significant digits: 12.5, 100,
// 1E20, 1E-6 (the separator in place of ".").
std::string FormatDiagramNumber(double value, char decimal_separator);

// Rounding to the nearest integer, halves to the even one, held within int.
int RoundHalfEven(double x);

struct RBarRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const RBarRect&) const = default;
};

struct RBarLayout {
  double scale = 0;
  RBarRect bar, text, separator;
};

RBarLayout LayoutBar(int width, int height, double value, double maximum, int margin, int separator);

}  // namespace remont
