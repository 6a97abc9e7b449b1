// The movie reader on arbitrary bytes. Byte 0, bit 0 clear: the rest is a
// whole file. Bit 0 set: the rest is the body of one tag (byte 1 picks the
// tag: shapes, placements, removals, background, DoAction, ShowFrame),
// written into a movie of its own, deflated when bit 1 is set; so every tag
// reader sees arbitrary bodies without first getting past the header.
// Checked: a refused movie holds no frames; a movie read has as many frames
// as its header says (one at least); every styled path names a style of its
// shape and holds edges; the display list at each frame, reached frame by
// frame and again from nothing, is the same; seeking never leaves the frames.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "elements/SwfMovie.h"
#include "elements/SwfWriter.h"

using namespace remont;

namespace {

constexpr uint16_t kTags[] = {2, 22, 32, 4, 26, 70, 5, 28, 9, 12, 1, 0};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckShape(const RSwfShape& shape) {
  for (const RSwfStyledPath& p : shape.paths) {
    Check(p.style < (p.line ? shape.lines.size() : shape.fills.size()));
    Check(!p.contours.empty());
    for (const RSwfContour& c : p.contours) Check(!c.segments.empty());
  }
}

bool SameList(const TSwfDisplayList& a, const TSwfDisplayList& b) {
  if (a.Frame() != b.Frame() || !(a.Background() == b.Background())) return false;
  if (a.Items().size() != b.Items().size()) return false;
  auto j = b.Items().begin();
  for (const auto& [depth, p] : a.Items()) {
    if (depth != j->first || p.character != j->second.character || !(p.matrix == j->second.matrix) ||
        !(p.color_transform == j->second.color_transform) || p.clip_depth != j->second.clip_depth)
      return false;
    ++j;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string bytes;
  if (data[0] & 1) {
    TSwfWriter w({0, 2000, 0, 2000}, 12, static_cast<uint8_t>(data[0] >> 2));
    w.Tag(kTags[data[1] % (sizeof kTags / sizeof kTags[0])], rest);
    w.ShowFrame();
    w.ShowFrame();
    bytes = w.Finish(data[0] & 2);
  } else {
    bytes = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  }

  RSwfMovie movie;
  if (ReadSwfMovie(bytes, movie) != ESwfRead::Ok) {
    Check(movie.frames.empty());
    return 0;
  }
  Check(movie.frames.size() == (movie.frame_count ? movie.frame_count : 1u));
  for (const auto& [id, shape] : movie.shapes) {
    Check(id == shape.id);
    CheckShape(shape);
  }

  // Forwards frame by frame, and each frame again from nothing.
  const int frames = static_cast<int>(movie.frames.size());
  TSwfDisplayList forward;
  for (int f = 0; f < frames && f < 64; ++f) {
    forward.Seek(movie, f);
    TSwfDisplayList fresh;
    fresh.Seek(movie, f);
    Check(SameList(forward, fresh));
    for (const auto& [depth, p] : forward.Items()) SwfDraws(movie, p);
  }
  forward.Seek(movie, frames + 5);
  Check(forward.Frame() == frames - 1);
  forward.Seek(movie, -7);
  Check(forward.Frame() == -1 && forward.Items().empty());
  return 0;
}
