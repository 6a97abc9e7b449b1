/*
 * Parses and formats the bar diagram's numbers with a separator the caller chooses, turns
 * data-file lines into bars, and lays out one strip. ParseDiagramNumber rewrites its input into
 * the C form ('.' and 'e') before std::from_chars reads it, so the result does not depend on the
 * process locale. ParseDiagramLines sends each caption's first value text through it. LayoutBar
 * uses RoundHalfEven to place a bar's right edge.
 */
#include "elements/DiagramRules.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "common/Cp1251.h"
#include "common/Helpers.h"

namespace remont {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Blank(const std::string& line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

}  // namespace

std::optional<double> ParseDiagramNumber(const std::string& text, char decimal_separator) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string number;
  size_t i = b;
  // A leading '+' is dropped because std::from_chars refuses one; '-' is kept.
  if (i < e && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  int digits = 0;
  bool separator = false;
  // Digits are copied and the first separator becomes '.'. A second separator stops the scan, so
  // "1,2,3" with ',' leaves text unread and gives nullopt.
  for (; i < e; ++i) {
    if (IsDigit(text[i])) {
      number += text[i];
      ++digits;
    } else if (text[i] == decimal_separator && !separator) {
      number += '.';
      separator = true;
    } else {
      break;
    }
  }
  // A sign or separator with no digit, such as "-" or ",", is rejected here; ",5" passes and is
  // read as .5.
  if (digits == 0) return std::nullopt;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    number += 'e';
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) number += text[i++];
    if (i == e || !IsDigit(text[i])) return std::nullopt;
    while (i < e && IsDigit(text[i])) number += text[i++];
  }
  if (i != e) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value past double's range makes from_chars report an error, so "1e999" gives nullopt, not
  // infinity. Example: " -3,5E2 " with ',' becomes "-3.5e2" and yields -350.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatDiagramNumber(double value, char decimal_separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // 15 significant digits and the decimal exponent, rounded once.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string s = buffer;
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const size_t epos = s.find('e');
  const int exponent = std::atoi(s.c_str() + epos + 1);
  // The mantissa's digits without its point. Example: 0.1 + 0.2 prints as 3.00000000000000e-01,
  // leaving digits "3" and exponent -1, so the result is "0,3" with ','.
  std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exponent >= 15 || std::fabs(value) < 1e-5) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += decimal_separator + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    // Below 1 the separator is followed by -exponent - 1 zeros: 0.0123 (digits "123", exponent -2)
    // gives "0,0123".
    out = "0" + std::string(1, decimal_separator) + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    // whole counts the digits before the separator. 12.5 (digits "125", exponent 1) gives "12,5",
    // and 100 (digits "1", exponent 2) is padded to "100".
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out = digits + std::string(whole - digits.size(), '0');
    } else {
      out = digits.substr(0, whole) + decimal_separator + digits.substr(whole);
    }
  }
  return negative ? "-" + out : out;
}

std::vector<RDiagramBar> ParseDiagramLines(const std::vector<std::string>& lines, char decimal_separator) {
  // The value of a caption is that of its first line.
  std::unordered_map<std::string, double> first;
  std::vector<RDiagramBar> bars;
  for (const std::string& line : lines) {
    if (Blank(line)) continue;
    const size_t eq = line.find('=');
    RDiagramBar bar;
    // The caption is the text before the first '=' and is not trimmed, so "A =1" and "A=1" have
    // different captions. Without '=' the whole line is the caption and its value is 0.
    bar.caption = line.substr(0, eq);
    const std::string key = LowerCase(bar.caption);
    auto it = first.find(key);
    if (it == first.end()) {
      const std::string text = eq == std::string::npos ? "" : line.substr(eq + 1);
      it = first.emplace(key, ParseDiagramNumber(text, decimal_separator).value_or(0)).first;
    }
    bar.value = it->second;
    bars.push_back(std::move(bar));
  }
  return bars;
}

int RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  double whole = std::floor(x);
  const double rest = x - whole;
  // Ties go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3, odd) becomes
  // -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<int>(whole);
}

RBarLayout LayoutBar(int width, int height, double value, double maximum, int margin, int separator) {
  RBarLayout l;
  // Example: width 200, margin 10 and maximum 50 give scale 3.6, so value 20 puts the bar's right
  // edge at 72. With height 30 and separator 2, bar and text end at 18 and the separator spans 28
  // to 30.
  l.scale = maximum != 0 ? (width - 2.0 * margin) / maximum : 0;
  const int bottom = height - margin - separator;
  l.bar = {margin, margin, RoundHalfEven(l.scale * value), bottom};
  l.text = {margin + 5, margin, width - 2 * margin, bottom};
  l.separator = {0, height - separator, width, height};
  return l;
}

}  // namespace remont
