// A Flash movie as the flash element plays it: the header, the frames with
// the changes each makes to the display list and the fscommand calls of its
// scripts, and the vector shapes the display list places.
//
// File layout (integers little-endian, sizes and coordinates in twips, 1/20
// of a pixel):
//   0  3  signature: "FWS" plain, "CWS" the rest deflated with zlib
//   3  1  version
//   4  4  length of the whole file once inflated, these 8 bytes included
//   8  …  stage rectangle (bit-packed RECT), frame rate (8.8 fixed, u16),
//         frame count (u16), then tags to the End tag
// A tag is a u16 (code << 6 | length, length 63 meaning a u32 follows) and
// its body. Read: ShowFrame (1) ends a frame; DefineShape 1-3 (2, 22, 32);
// PlaceObject (4), PlaceObject2 (26), PlaceObject3 (70, its common part);
// RemoveObject (5), RemoveObject2 (28); SetBackgroundColor (9); DoAction
// (12), of whose actions only fscommand calls count: GetURL with a URL
// "FSCommand:name", and GetURL2 over two strings pushed before it.
// Everything else (bitmaps, fonts and text, sprites, morphs, sounds, other
// scripts) is skipped by its length.
//
// Damaged movies are read as far as they make sense: a tag cut short ends the
// walk with the frames read so far, a shape record cut short keeps the edges
// before it, and nothing is ever read outside the bytes given.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace remont {

struct RSwfRect {
  int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int32_t Width() const { return xmax - xmin; }
  int32_t Height() const { return ymax - ymin; }
};

struct RSwfColor {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const RSwfColor&) const = default;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty (SWF's ScaleX, RotateSkew0,
// RotateSkew1, ScaleY, TranslateX, TranslateY).
struct RSwfMatrix {
  double a = 1, b = 0, c = 0, d = 1;
  int32_t tx = 0, ty = 0;
  bool operator==(const RSwfMatrix&) const = default;
};

// Each channel becomes channel × mult ÷ 256 + add, kept within 0..255.
struct RSwfColorTransform {
  int16_t mult[4] = {256, 256, 256, 256};  // red, green, blue, alpha
  int16_t add[4] = {0, 0, 0, 0};
  RSwfColor Apply(RSwfColor c) const;
  bool operator==(const RSwfColorTransform&) const = default;
};

struct RSwfPoint {
  int32_t x = 0, y = 0;
  bool operator==(const RSwfPoint&) const = default;
};

// An edge to `to`: straight, or a quadratic curve through `control`.
struct RSwfSegment {
  bool curve = false;
  RSwfPoint control;
  RSwfPoint to;
  bool operator==(const RSwfSegment&) const = default;
};

struct RSwfContour {
  RSwfPoint start;
  std::vector<RSwfSegment> segments;
  RSwfPoint End() const { return segments.empty() ? start : segments.back().to; }
};

enum class ESwfFill { Solid, Linear, Radial, Unsupported };

struct RSwfGradientStop {
  uint8_t ratio = 0;  // 0..255 along the gradient
  RSwfColor color;
};

// Gradients are drawn in a square of -16384..16384 twips that `matrix` maps
// onto the shape: a linear one runs left to right across it, a radial one
// from its centre to the circle inscribed in it.
struct RSwfFillStyle {
  ESwfFill kind = ESwfFill::Solid;
  RSwfColor color;  // solid fills
  RSwfMatrix matrix;
  std::vector<RSwfGradientStop> stops;
};

struct RSwfLineStyle {
  uint16_t width = 0;  // twips; 0 is the thinnest line the screen draws
  RSwfColor color;
};

// The outline of one style: for a fill, closed contours with the inside on
// the right of their direction (holes run the other way), filled even-odd;
// for a line, the edges drawn in that style, joined where one ends where the
// next begins.
struct RSwfStyledPath {
  bool line = false;
  size_t style = 0;  // index into the shape's fills or lines
  std::vector<RSwfContour> contours;
};

struct RSwfShape {
  uint16_t id = 0;
  RSwfRect bounds;
  std::vector<RSwfFillStyle> fills;
  std::vector<RSwfLineStyle> lines;
  // Fills first, then lines, each in the order of their styles.
  std::vector<RSwfStyledPath> paths;
};

// A change to the display list. A placement either puts a character at a
// depth (`character` set, `move` off), replaces the character at a depth
// keeping what is not given (`character` and `move`), or changes what is
// there (`move` only).
struct RSwfDisplayOp {
  enum EKind { Place, Remove, Background } kind = Place;
  uint16_t depth = 0;
  bool move = false;
  std::optional<uint16_t> character;
  std::optional<RSwfMatrix> matrix;
  std::optional<RSwfColorTransform> color_transform;
  std::optional<uint16_t> clip_depth;
  RSwfColor background;  // kind Background
};

// fscommand(command, arguments), as the movie's scripts raise it; texts in
// Windows-1251 (movies of version 6 on write UTF-8, older ones the system's
// code page).
struct RSwfFsCommand {
  std::string command;
  std::string arguments;
  bool operator==(const RSwfFsCommand&) const = default;
};

struct RSwfFrame {
  std::vector<RSwfDisplayOp> ops;
  std::vector<RSwfFsCommand> commands;
};

struct RSwfMovie {
  bool compressed = false;
  uint8_t version = 0;
  uint32_t file_length = 0;  // as the header gives it
  RSwfRect stage;
  double frame_rate = 0;     // frames per second
  uint16_t frame_count = 0;  // as the header gives it
  // One per frame of the header's count (at least one); frames the tags do
  // not reach change nothing.
  std::vector<RSwfFrame> frames;
  std::map<uint16_t, RSwfShape> shapes;
  // The tags ended early: cut short, a length past the end, no End tag.
  bool truncated = false;
};

enum class ESwfRead {
  Ok,
  BadSignature,   // neither FWS nor CWS
  Unsupported,    // a known signature this player does not read (ZWS, LZMA)
  Truncated,      // the header itself is incomplete
  BadCompression  // the zlib stream gives no header
};

// Inflated movies above this size are cut there (and marked truncated).
constexpr size_t kSwfMaxInflated = 64u << 20;

ESwfRead ReadSwfMovie(std::string_view bytes, RSwfMovie& movie);

// Reads a DefineShape tag's body (tag 2, 22 or 32: version 1, 2 or 3) into
// shape; false when the body is cut short or malformed (what was read is
// kept).
bool ReadSwfShape(std::string_view body, int shape_version, RSwfShape& shape);

// One entry of the display list.
struct RSwfPlacement {
  uint16_t character = 0;
  RSwfMatrix matrix;
  RSwfColorTransform color_transform;
  std::optional<uint16_t> clip_depth;  // a mask, not drawn
};

// Whether a placement shows anything this player draws: a shape (not a mask)
// with an outline in a style it draws.
bool SwfDraws(const RSwfMovie& movie, const RSwfPlacement& placement);

// The display list as it stands at one frame: ops applied frame by frame
// from the first; going back replays from the first frame.
class TSwfDisplayList {
 public:
  // Shows frame (clamped to the movie's frames); -1 before the first.
  void Seek(const RSwfMovie& movie, int frame);
  int Frame() const { return frame_; }
  // By depth, bottom first.
  const std::map<uint16_t, RSwfPlacement>& Items() const { return items_; }
  RSwfColor Background() const { return background_; }

 private:
  void Apply(const RSwfDisplayOp& op);

  int frame_ = -1;
  std::map<uint16_t, RSwfPlacement> items_;
  RSwfColor background_{255, 255, 255, 255};
};

}  // namespace remont
