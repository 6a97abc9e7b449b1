// Start-up: the viewer launched until its main window is painted (the demo
// manual: archive opened, the main, show and search windows built), against
// the smallest Qt program that paints a window of the same size, launched the
// same way. Both run on the offscreen platform with a fresh settings folder
// and runtime folder, taking turns, and end at once after the first paint.
// Usage: startup_bench [ignored archive argument of bench/run.sh]
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTable.h"

extern char** environ;

namespace {

std::vector<std::string> g_env;

// Runs the program to its end; false when it did not end with status 0.
bool Launch(const std::string& program) {
  std::vector<char*> envp;
  for (std::string& e : g_env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string viewer = (bin / "startup_viewer").string();
  const std::string minimal = (bin / "startup_minimal").string();
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;

  std::string tmpl = (std::filesystem::temp_directory_path() / "remont-startup-XXXXXX").string();
  const std::string root = mkdtemp(tmpl.data());
  std::filesystem::create_directories(root + "/config");
  std::filesystem::create_directories(root + "/runtime");
  std::filesystem::permissions(root + "/runtime", std::filesystem::perms::owner_all);
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("QT_QPA_PLATFORM=", 0) && v.rfind("XDG_CONFIG_HOME=", 0) && v.rfind("XDG_RUNTIME_DIR=", 0))
      g_env.push_back(v);
  }
  g_env.push_back("QT_QPA_PLATFORM=offscreen");
  g_env.push_back("XDG_CONFIG_HOME=" + root + "/config");
  g_env.push_back("XDG_RUNTIME_DIR=" + root + "/runtime");

  // One launch each first: the libraries come into the page cache.
  if (!Launch(viewer) || !Launch(minimal)) {
    std::fprintf(stderr, "startup_bench: %s or %s did not end cleanly\n", viewer.c_str(), minimal.c_str());
    return 1;
  }
  bench::Pairs start;
  for (int i = 0; i < rounds; ++i) {
    bool ok = true;
    double v = 0, m = 0;
    // Alternate which one goes first.
    if (i % 2) {
      m = bench::Seconds([&] { ok = Launch(minimal) && ok; });
      v = bench::Seconds([&] { ok = Launch(viewer) && ok; });
    } else {
      v = bench::Seconds([&] { ok = Launch(viewer) && ok; });
      m = bench::Seconds([&] { ok = Launch(minimal) && ok; });
    }
    if (!ok) {
      std::fprintf(stderr, "startup_bench: a launch failed\n");
      return 1;
    }
    start.Add(v, m);
  }
  std::printf("start-up: launch to the main window painted, %d rounds (offscreen)\n", rounds);
  bench::PrintRow("start-up: launch to main window painted", "ms", 1e3, start, "minimal Qt window program", "-");
  std::filesystem::remove_all(root);
  return 0;
}
