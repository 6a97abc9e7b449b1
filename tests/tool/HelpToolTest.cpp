// remont-tool --help, COMMAND --help and --version, run as the real program.
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace remont {
namespace {

// Each test runs the real tool through RunTool and hands it a fresh temporary folder.
class HelpToolTest : public ::testing::Test {
 protected:
  test::ToolResult Tool(const std::vector<std::string>& args) { return test::RunTool(args, dir); }
  test::TempDir dir;
};

TEST_F(HelpToolTest, HelpListsEveryCommandOnStandardOutput) {
  const auto r = Tool({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // Each usage must appear as a whole line, starting with two spaces and the program name, so a
  // mention inside other text does not count.
  for (const char* usage : {"pack [--scramble GLOB]... [--recode GLOB]... OUT DIR", "list ARCHIVE",
                            "cat ARCHIVE NAME", "extract ARCHIVE DIR", "check [--keys] ARCHIVE", "search ARCHIVE QUERY"})
    EXPECT_NE(r.out.find(std::string("  remont-tool ") + usage + "\n"), std::string::npos) << usage;
}

TEST_F(HelpToolTest, CommandHelpShowsItsUsageAndDoesNothingElse) {
  auto r = Tool({"check", "--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.rfind("usage: remont-tool check [--keys] ARCHIVE\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("--keys also reports keys"), std::string::npos);

  r = Tool({"pack", "--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.rfind("usage: remont-tool pack ", 0), 0u) << r.out;
  // With --help, pack must not treat the word as a path: no file named --help may appear in the
  // folder.
  EXPECT_FALSE(std::filesystem::exists(dir.Sub("--help")));

  // --help among other arguments is an argument like any other.
  r = Tool({"list", "--help", "x"});
  // Here --help is not the only argument, so list gets two arguments, fails with usage code 2 and
  // writes nothing to standard output.
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
}

TEST_F(HelpToolTest, VersionIsTheProjectVersion) {
  const auto r = Tool({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, std::string("remont-tool ") + REMONT_VERSION + "\n");
}

TEST_F(HelpToolTest, NoCommandIsStillAUsageError) {
  const auto r = Tool({});
  // Unlike --help, a missing command sends the usage to standard error.
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("remont-tool list ARCHIVE"), std::string::npos);
}

}  // namespace
}  // namespace remont
