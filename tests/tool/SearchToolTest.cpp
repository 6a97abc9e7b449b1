// remont-tool search, run as the real program on a small manual packed with
// the project's own packer: the results in the list's order ("ё" as "е",
// letter case aside), a phrase split by markup or a line break not found, a
// page the index names but nobody holds reported on standard error, and the
// usage errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "archive/PackWriter.h"
#include "common/Cp1251.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace remont {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // UTF-8 name and content

const Files kManual = {
    {"pages/a.htm", "<p>Замена тормозных <b>колодок</b>: снимите суппорт.</p>"},
    {"pages/b.htm", "<p>Износ КОЛОДОК   проверяют через окно суппорта.</p>"},
    {"pages/c.htm", "<p>Толщина накладок колодок\r\nне меньше 2 мм.</p>"},
    {"pages/d.htm", "<p>Ремень ГРМ меняют через 60 000 км.</p>"},
    // Titles chosen so that the order shows the folding: "Ежи" < "ёлка" < "Колодки".
    {"file.ind",
     "pages/a.htm#:#Колодки передние\n"
     "pages/b.htm#:#ёлка колодки\n"
     "pages/gone.htm#:#Пропавшая страница\n"
     "pages/c.htm#:#Ежи\n"
     "pages/d.htm#:#Ремень\n"
     "pages/c.htm#:#ЕЖИ\n"},
};

std::string Pack(const test::TempDir& dir) {
  for (const auto& [name, content] : kManual) dir.Write("src/" + name, content);
  PackOptions options;
  options.recode = {"**/*.ind", "**/*.htm"};
  std::string error;
  std::vector<std::string> warnings;
  EXPECT_TRUE(PackFolderToArchive(dir.Sub("manual.dat"), dir.Sub("src"), options, error, warnings)) << error;
  return dir.Sub("manual.dat");
}

TEST(SearchTool, PrintsTheResultsInTheListsOrder) {
  const test::TempDir dir;
  const std::string archive = Pack(dir);
  struct Case {
    const char* query;
    const char* out;  // UTF-8; the tool writes Windows-1251
  } cases[] = {
      // Found in three pages, case aside. The index is walked from its last
      // line, so of the two lines that differ only in letter case the last is kept.
      {"колодок", "ЕЖИ=pages/c.htm\nёлка колодки=pages/b.htm\nКолодки передние=pages/a.htm\n"},
      // Runs of spaces in the page count as one.
      {"износ колодок проверяют", "ёлка колодки=pages/b.htm\n"},
      // Split by markup, or by a line break that joins the two words: not found.
      {"тормозных колодок", ""},
      {"колодок не", ""},
      {"колодокне", "ЕЖИ=pages/c.htm\n"},
      {"шаровая опора", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const test::ToolResult r = test::RunTool({"search", archive, c.query}, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, Utf8ToCp1251(c.out));
    // The page that neither the archive nor its folder holds is named, as the viewer names it.
    EXPECT_NE(r.err.find("pages/gone.htm"), std::string::npos) << r.err;
  }
}

TEST(SearchTool, UsageAndMissingArchive) {
  const test::TempDir dir;
  const std::string archive = Pack(dir);
  EXPECT_EQ(test::RunTool({"search", archive}, dir).code, 2);
  EXPECT_EQ(test::RunTool({"search", archive, ""}, dir).code, 2);
  EXPECT_EQ(test::RunTool({"search", archive, "a", "b"}, dir).code, 2);
  const test::ToolResult missing = test::RunTool({"search", dir.Sub("none.dat"), "колодок"}, dir);
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace remont
