// What `remont-tool --help` and `remont-tool COMMAND --help` print: the usage
// line of each command and a few lines on what it does. Kept apart from the
// commands so that a command without an entry still shows its usage.
#include <cstdio>
#include <cstring>
#include <string>

#include "tool/ToolCommand.h"

namespace remont::tool {
namespace {

// Pairs a command's name with the extra lines printed under its usage; PrintCommandHelp finds the
// pair by exact, case-sensitive name.
struct HelpText {
  const char* name;
  const char* text;
};

// Each text ends in its own newline because fputs adds none. A command with no entry here shows
// only its usage line, and a name listed twice would print both texts in table order.
constexpr HelpText kHelp[] = {
    {"pack",
     "Writes a new archive OUT holding every regular file below DIR, names lower-cased\n"
     "and converted to Windows-1251, in byte order of the names.\n"
     "  --scramble GLOB  store the matching files scrambled\n"
     "  --recode GLOB    convert the matching UTF-8 sources to Windows-1251\n"
     "Globs match the relative name without regard to case; * stays within one folder,\n"
     "** crosses folders.\n"},
    {"list", "Prints the archive's directory: name, size, offset and flag, one entry a line.\n"},
    {"cat", "Writes the bytes the viewer reads for NAME (archive entry, else loose file).\n"},
    {"extract", "Writes every entry of the archive as a file below DIR.\n"},
    {"command", "Prints how the viewer parses a command string: each command, its parameters.\n"},
    {"tree", "Prints the nodes a contents-tree file makes (--ex: a checkable-tree file).\n"},
    {"scan", "Prints the HTML text scanner's events for FILE, as the full-text search sees it.\n"},
    {"check",
     "Reads every description of the archive as the viewer builds from it and prints one\n"
     "line per problem: <file>: <section>: <problem>. --keys also reports keys that the\n"
     "section's type does not read. Exit status 1 when it reported anything.\n"},
    {"search", "Runs the full-text search over the pages of the archive's file.ind.\n"},
    {"send-page", "Asks the running viewer to show PATH on its reading page; prints 1690.\n"},
    {"print-picture", "Asks the running viewer to print the picture PATH; prints hide and show.\n"},
    {"sibling", "Listens as the sibling diagram program and prints each message it gets.\n"},
};

}  // namespace

// Only these two exact spellings count; "-H" or "-help" reach the command as ordinary arguments.
bool IsHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

void PrintHelp() {
  std::printf("usage: remont-tool COMMAND [ARGUMENTS]\n"
              "       remont-tool COMMAND --help\n"
              "       remont-tool --version\n"
              "The content author's tool: makes and inspects the viewer's archives.\n"
              "Arguments are UTF-8; exit status 0 success, 1 the job could not be done, 2 usage error.\n"
              "commands:\n");
  // Commands appear in registration order. Each command file registers from a static initializer,
  // and the standard leaves that order unspecified across translation units, so the list order can
  // change with the link.
  for (const auto& c : Commands()) std::printf("  remont-tool %s\n", c.usage);
}

void PrintCommandHelp(const CommandInfo& command) {
  std::printf("usage: remont-tool %s\n", command.usage);
  // Scans the whole table without stopping at the first match, and prints nothing more when no
  // name matches.
  for (const HelpText& h : kHelp)
    if (std::strcmp(h.name, command.name) == 0) std::fputs(h.text, stdout);
}

}  // namespace remont::tool
