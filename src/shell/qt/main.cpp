// The viewer's entry: the two informative options, else the viewer's run.
#include <cstdio>
#include <cstring>

#include "shell/qt/ViewerMain.h"

int main(int argc, char** argv) {
  // The manual is the whole configuration: the only arguments are these two.
  if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    if (argv[1][2] == 'v')
      std::printf("remont %s\n", REMONT_VERSION);
    else
      std::printf("usage: remont [--version | --help]\n"
                  "Opens interface.dat beside the program and builds the viewer's windows from it.\n");
    return 0;
  }
  return remont::RunViewer(argc, argv);
}
