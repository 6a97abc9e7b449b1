// Arbitrary bytes as a table file, then rendered as an html_grid table. Traps
// when a table taken does not hold its counts, or its HTML lines do not match
// its size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Helpers.h"
#include "elements/GridHtml.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto table = remont::ParseTableFile(bytes);
  remont::TGridHtml grid;
  Check(grid.LoadTable(bytes) == table.has_value());
  if (!table) {
    Check(grid.RowCount() == 0 && grid.RenderTable().empty());
    return 0;
  }
  const size_t lines = remont::SplitLines(bytes).size();
  Check(table->rows >= 0 && table->columns >= 0);
  Check(static_cast<size_t>(table->rows) < lines);
  Check(table->cells.size() == static_cast<size_t>(table->rows));
  for (const auto& row : table->cells) {
    Check(row.size() == static_cast<size_t>(table->columns));
    for (const auto& cell : row) Check(cell.find_first_of("\r\n") == std::string::npos);
  }
  const auto& out = grid.RenderTable();
  if (table->rows == 0 || table->columns == 0) {
    Check(out.empty());
  } else {
    Check(out.size() == 2 + static_cast<size_t>(table->rows) * (static_cast<size_t>(table->columns) + 2));
    Check(out.front() == grid.TableOpenTag() && out.back() == "</table>");
  }
  return 0;
}
