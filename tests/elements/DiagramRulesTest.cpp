// The bar diagram without a screen: its data lines, numbers read and written
// with the locale's separator, and the layout of a strip.
#include "elements/DiagramRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/Cp1251.h"

namespace remont {
namespace {

// With margin 2 the usable width is 300 − 2 × 2 = 296, so the scale is 296 / 10 = 29.6. Bar a ends
// at 10 × 29.6 = 296 and bar b at 5 × 29.6 = 148. The bar's lower edge is 20 − 2 − 2 = 16, and the
// separator takes the strip's last 2 pixels, 18 to 20.
TEST(DiagramLayout, OneScaleForAllStripsFromTheMaximum) {
  // a=10, b=5 in a diagram 300 wide, margin and separator 2, strips 20 high.
  const RBarLayout a = LayoutBar(300, 20, 10, 10, 2, 2);
  const RBarLayout b = LayoutBar(300, 20, 5, 10, 2, 2);
  EXPECT_DOUBLE_EQ(a.scale, 29.6);
  EXPECT_EQ(a.bar, (RBarRect{2, 2, 296, 16}));
  EXPECT_EQ(b.bar.right, 148);
  // The text starts 5 pixels after the bar's start, at 2 + 5 = 7, and stops at the usable width
  // 296 whatever the value.
  EXPECT_EQ(a.text, (RBarRect{7, 2, 296, 16}));
  EXPECT_EQ(a.separator, (RBarRect{0, 18, 300, 20}));
  // A maximum raised to 20 halves the bars.
  EXPECT_EQ(LayoutBar(300, 20, 10, 20, 2, 2).bar.right, 148);
  // Other margins and separators.
  const RBarLayout c = LayoutBar(200, 24, 3, 4, 5, 3);
  // Here the scale is (200 − 2 × 5) / 4 = 47.5, the bar ends at 3 × 47.5 = 142.5, its lower edge
  // is 24 − 3 − 5 = 16, and the separator starts at 24 − 3 = 21.
  EXPECT_DOUBLE_EQ(c.scale, 47.5);
  EXPECT_EQ(c.bar, (RBarRect{5, 5, 142, 16}));  // 142.5, to the even 142
  EXPECT_EQ(c.text, (RBarRect{10, 5, 190, 16}));
  EXPECT_EQ(c.separator, (RBarRect{0, 21, 200, 24}));
}

TEST(DiagramLayout, NoMaximumGivesNoScaleAndANegativeValueEndsLeftOfTheStart) {
  // A maximum of zero yields scale 0 instead of a division by zero, so the bar ends at 0.
  const RBarLayout zero = LayoutBar(300, 20, 0, 0, 2, 2);
  EXPECT_EQ(zero.scale, 0);
  EXPECT_EQ(zero.bar.right, 0);
  const RBarLayout negative = LayoutBar(300, 20, -3, 10, 2, 2);
  EXPECT_EQ(negative.bar.right, -89);  // -88.8
  // The negative end lies before the bar's start of 2, so the bar runs backwards from where it
  // begins.
  EXPECT_LT(negative.bar.right, negative.bar.left);
  // A value far below the maximum stays within int.
  EXPECT_EQ(LayoutBar(300, 20, -1e300, 10, 2, 2).bar.right, INT_MIN);
}

TEST(DiagramLayout, RoundsHalvesToEven) {
  const std::pair<double, int> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {147.99999999999997, 148}, {1e12, INT_MAX},
  };
  // Exact halves go to the even neighbour and anything off the half goes to the nearer integer. A
  // result past int's range saturates at INT_MAX, just as -1e300 above saturates at INT_MIN.
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << x;
}

TEST(DiagramNumbers, ReadWithTheLocaleSeparator) {
  struct Case {
    const char* text;
    char separator;
    std::optional<double> value;
  };
  // Only the separator passed counts: the other one makes the text no number. Surrounding blanks,
  // a sign, an exponent and a missing integer or fraction part are accepted. Inner blanks,
  // infinity, NaN, an overflowing exponent, a doubled sign and a second separator give no value.
  const Case cases[] = {
      {"12,5", ',', 12.5},  {"12.5", '.', 12.5},   {" 13 ", ',', 13},      {"-0,75", ',', -0.75},
      {"+4", ',', 4},       {"1,5E2", ',', 150},   {"2e-1", '.', 0.2},     {",5", ',', 0.5},
      {"7,", ',', 7},       {"12.5", ',', {}},     {"12,5", '.', {}},      {"", ',', {}},
      {"abc", ',', {}},     {"1 000", ',', {}},    {"1e", ',', {}},        {"inf", '.', {}},
      {"nan", '.', {}},     {"1e999", '.', {}},    {"--1", '.', {}},       {"1,2,3", ',', {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDiagramNumber(c.text, c.separator), c.value) << c.text;
}

TEST(DiagramNumbers, WrittenWithFifteenSignificantDigits) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  // Fifteen significant digits turn 0.1 + 0.2 into 0.3. A value needing a sixteenth digit, or one
  // below 1E-5, switches to exponent form with a capital E and no padding in the exponent.
  const Case cases[] = {
      {12.5, '.', "12.5"},
      {12.5, ',', "12,5"},
      {100, ',', "100"},
      {0, ',', "0"},
      {-2.25, ',', "-2,25"},
      {0.1 + 0.2, '.', "0.3"},
      {1.0 / 3, '.', "0.333333333333333"},
      {123456789012345.0, '.', "123456789012345"},
      {1234567890123456.0, '.', "1.23456789012346E15"},
      {1e20, '.', "1E20"},
      {0.00001, ',', "0,00001"},
      {0.000001, ',', "1E-6"},
      {-1.5e-7, ',', "-1,5E-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDiagramNumber(c.value, c.separator), c.text) << c.text;
}

TEST(DiagramData, OneBarPerLineValuedByTheFirstLineOfItsCaption) {
  // Captions are compared with the Windows-1251 letter case folded.
  std::vector<std::string> lines;
  for (const char* l : {"Цилиндр 1=12,8", "Цилиндр 2=12,5", "", "нет данных=н/д", "Цилиндр 1=3", "ЦИЛИНДР 2=1",
                        "без знака", "  ", "a=b=4"})
    lines.push_back(Ru(l));
  // Nine lines give seven bars because the empty line and the blank one are skipped. A line with
  // no '=' becomes a caption with value 0. 'a=b=4' splits at its first '=', so 'b=4' is no number
  // and gives 0.
  const std::vector<RDiagramBar> bars = ParseDiagramLines(lines, ',');
  ASSERT_EQ(bars.size(), 7u);
  const std::pair<const char*, double> expected[] = {
      {"Цилиндр 1", 12.8}, {"Цилиндр 2", 12.5}, {"нет данных", 0}, {"Цилиндр 1", 12.8},
      {"ЦИЛИНДР 2", 12.5},    {"без знака", 0},    {"a", 0},
  };
  // A repeated caption, in any letter case, takes the value of its first line: the second 'Цилиндр
  // 1' shows 12.8, not 3.
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].caption, Ru(expected[i].first)) << i;
    EXPECT_DOUBLE_EQ(bars[i].value, expected[i].second) << i;
  }
}

}  // namespace
}  // namespace remont
