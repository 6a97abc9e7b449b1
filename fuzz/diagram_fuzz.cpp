// Arbitrary bytes as a diagram data file. Traps when a bar is not one line's
// caption, or when a value written with 15 significant digits does not read
// back as nearly the same number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Helpers.h"
#include "elements/DiagramRules.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = remont::SplitLines(bytes);
  for (const char separator : {',', '.'}) {
    const auto bars = remont::ParseDiagramLines(lines, separator);
    Check(bars.size() <= lines.size());
    for (const auto& bar : bars) {
      Check(bar.caption.find_first_of("=\r\n") == std::string::npos);
      Check(std::isfinite(bar.value));
      const auto back = remont::ParseDiagramNumber(remont::FormatDiagramNumber(bar.value, separator), separator);
      Check(back.has_value());
      Check(std::fabs(*back - bar.value) <= std::fabs(bar.value) * 1e-14);
      const auto layout = remont::LayoutBar(300, 20, bar.value, std::fabs(bar.value), 2, 2);
      Check(layout.bar.right <= 296);
    }
  }
  return 0;
}
