// Archive reader against plain references, each round taking turns with its
// reference in this process (the order alternating from round to round):
//   open      OpenPack + ClosePack   vs  one pread() of the directory bytes into
//                                        a new buffer (not filled beforehand)
//   open + first lookup  the same with a lookup of a name the archive holds
//   lookup    IndexOfPackFile        vs  a scan of the directory from the last entry
//   read      every entry after a fresh open (the open included), and again
//             while open             vs  `cat ARCHIVE` to /dev/null (spawned
//                                        without a shell)
// Usage: archive_bench ARCHIVE [ROUNDS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchTable.h"
#include "archive/Pack.h"
#include "common/Cp1251.h"
#include "common/Helpers.h"

extern char** environ;

namespace {

volatile size_t g_sink;

int32_t DirectoryOffset(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  unsigned char h[15] = {};
  const ssize_t n = pread(fd, h, sizeof h, 0);
  close(fd);
  if (n != 15) return -1;
  return static_cast<int32_t>(h[7] | h[8] << 8 | h[9] << 16 | static_cast<uint32_t>(h[10]) << 24);
}

// What any reader of the directory must do: open, one read into fresh memory.
void RawRead(const std::string& path, int64_t offset, size_t bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::unique_ptr<char[]> buf(new char[bytes]);
  size_t done = 0;
  while (done < bytes) {
    const ssize_t n = pread(fd, buf.get() + done, bytes - done, offset + static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  g_sink = g_sink + static_cast<unsigned char>(buf[done / 2]) + static_cast<unsigned char>(buf[done - 1]);
}

// The reference lookup: from the last entry towards the first.
int Scan(const std::vector<std::string>& names, const std::string& request) {
  std::string key = remont::LowerCase(request);
  for (char& c : key)
    if (c == '\\') c = '/';
  for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
    if (names[static_cast<size_t>(i)] == key) return i;
  return -1;
}

bool Cat(const std::string& path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string prog = "cat", file = path;
  char* argv[] = {prog.data(), file.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a then b, or b then a on odd rounds, and adds the pair (a, b).
template <typename A, typename B>
void Turns(bench::Pairs& p, int round, A&& a, B&& b) {
  double ta = 0, tb = 0;
  if (round % 2) {
    tb = bench::Seconds(b);
    ta = bench::Seconds(a);
  } else {
    ta = bench::Seconds(a);
    tb = bench::Seconds(b);
  }
  p.Add(ta, tb);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: archive_bench ARCHIVE [ROUNDS]\n");
    return 2;
  }
  const std::string path = argv[1];
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 31;
  remont::SetProgramDir(remont::ExtractFilePath(path));
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 1;
  const int32_t dir_offset = DirectoryOffset(path);
  if (dir_offset < 0 || !remont::OpenPack(path)) {
    std::fprintf(stderr, "archive_bench: cannot open %s\n", path.c_str());
    return 1;
  }
  std::vector<std::string> stored;
  for (const auto& e : remont::PackDirectory()) {
    std::string n = e.name;
    for (char& c : n)
      if (c == '\\') c = '/';
    stored.push_back(n);
  }
  const size_t entries = stored.size();
  const size_t dir_bytes = static_cast<size_t>(st.st_size - dir_offset);
  std::printf("archive: %zu entries, %.1f MB, directory %.2f MB, %d rounds\n", entries, st.st_size / 1e6,
              dir_bytes / 1e6, rounds);
  remont::ClosePack();

  // Open, and open with a first lookup of a name that is there (the first
  // entry, the last one a scan from the end would reach).
  const std::string first = remont::UpperCase(stored.front());
  bench::Pairs open_pairs, lookup_pairs;
  bool found = true;
  for (int i = 0; i < rounds; ++i) {
    Turns(open_pairs, i, [&] {
      remont::OpenPack(path);
      remont::ClosePack();
    }, [&] { RawRead(path, dir_offset, dir_bytes); });
    Turns(lookup_pairs, i, [&] {
      remont::OpenPack(path);
      found = found && remont::IndexOfPackFile(first) == 0;
      remont::ClosePack();
    }, [&] { RawRead(path, dir_offset, dir_bytes); });
  }
  if (!found) {
    std::fprintf(stderr, "archive_bench: the first lookup found nothing\n");
    return 1;
  }
  bench::PrintRow("archive: open", "ms", 1e3, open_pairs, "raw read of the directory bytes", "<= 3");
  bench::PrintRow("archive: open + first lookup", "ms", 1e3, lookup_pairs, "raw read of the directory bytes", "-");

  // Lookup: names that are there in upper case, one in ten missing.
  remont::OpenPack(path);
  std::vector<std::string> requests;
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    std::string n = stored[rng() % stored.size()];
    requests.push_back(i % 10 == 0 ? n + ".missing" : remont::UpperCase(n));
  }
  for (const auto& r : requests)
    if (remont::IndexOfPackFile(r) != Scan(stored, r)) {
      std::fprintf(stderr, "archive_bench: index and scan disagree on %s\n", r.c_str());
      return 1;
    }
  bench::Pairs lookups;
  const int lookup_rounds = rounds < 7 ? rounds : 7;
  for (int i = 0; i < lookup_rounds; ++i) {
    double index = 0, scan = 0;
    auto indexed = [&] {
      size_t s = 0;
      for (int k = 0; k < 50; ++k)
        for (const auto& r : requests) s += static_cast<size_t>(remont::IndexOfPackFile(r) + 1);
      g_sink = g_sink + s;
    };
    auto scanned = [&] {
      size_t s = 0;
      for (size_t k = 0; k < 200; ++k) s += static_cast<size_t>(Scan(stored, requests[k]) + 1);
      g_sink = g_sink + s;
    };
    if (i % 2) {
      scan = bench::Seconds(scanned) / 200;
      index = bench::Seconds(indexed) / (50.0 * requests.size());
    } else {
      index = bench::Seconds(indexed) / (50.0 * requests.size());
      scan = bench::Seconds(scanned) / 200;
    }
    lookups.Add(index, scan);
  }
  bench::PrintRow("archive: lookup", "us", 1e6, lookups, "scan from the last entry", ">= 100", bench::Sense::kSpeedUp);

  // Reading everything.
  auto read_all = [&] {
    size_t total = 0;
    std::string bytes;
    for (size_t i = 0; i < entries; ++i) {
      remont::ReadPackEntry(static_cast<int>(i), bytes);
      total += bytes.size();
    }
    g_sink = g_sink + total;
  };
  remont::ClosePack();
  bool cat_ok = true;
  const int read_rounds = rounds < 7 ? rounds : 7;
  bench::Pairs fresh, again;
  for (int i = 0; i < read_rounds; ++i) {
    Turns(fresh, i, [&] {
      remont::OpenPack(path);
      read_all();
      remont::ClosePack();
    }, [&] { cat_ok = Cat(path) && cat_ok; });
    remont::OpenPack(path);
    Turns(again, i, read_all, [&] { cat_ok = Cat(path) && cat_ok; });
    remont::ClosePack();
  }
  if (!cat_ok) {
    std::fprintf(stderr, "archive_bench: cat failed\n");
    return 1;
  }
  bench::PrintRow("archive: read every entry after open", "ms", 1e3, fresh, "cat of the archive", "<= 1.5");
  bench::PrintRow("archive: read every entry, open already", "ms", 1e3, again, "cat of the archive", "-");
  return 0;
}
