// The viewer's whole run, from the single-instance lock to the end of the
// message loop: the program's entry and the start-up benchmark share it.
#pragma once

#include <functional>

namespace remont {

// first_paint, when given, is called once after the main window's first paint.
int RunViewer(int argc, char** argv, std::function<void()> first_paint = {});

}  // namespace remont
