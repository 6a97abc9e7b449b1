// The viewer as the start-up benchmark launches it: the program's own run,
// ended once the main window has been painted. It lies in the build's bin/
// folder, so it opens the demo manual's interface.dat there.
#include <cstdlib>

#include "shell/qt/ViewerMain.h"

int main(int argc, char** argv) {
  return remont::RunViewer(argc, argv, [] { std::_Exit(0); });
}
