// DefineShape 1-3: the style arrays, then shape records packed in bits:
//   style change: 0, five flags (new styles, line, fill 1, fill 0, move),
//                 then the move (5-bit size, x, y), the style indices and,
//                 with new styles, new arrays and index sizes;
//                 five zero flags end the shape;
//   straight edge: 1 1, size - 2 (4 bits), then dx and dy, or one of them
//                 behind a vertical flag;
//   curved edge:  1 0, size - 2 (4 bits), control dx, dy, anchor dx, dy.
// Every edge carries the fill on its left (fill 0), the fill on its right
// (fill 1) and a line style. A fill's outline is gathered from its edges,
// those that have it on the left turned round, and chained into contours.
#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "elements/SwfBits.h"
#include "elements/SwfMovie.h"

namespace remont {
namespace {

// Coordinates stay well inside 32 bits whatever the deltas add up to.
constexpr int64_t kCoordinateLimit = int64_t{1} << 30;

int32_t Add(int32_t a, int32_t delta) {
  const int64_t v = std::clamp<int64_t>(int64_t{a} + delta, -kCoordinateLimit, kCoordinateLimit);
  return static_cast<int32_t>(v);
}

size_t ReadCount(TSwfBits& in, int version) {
  size_t n = in.U8();
  if (n == 0xFF && version >= 2) n = in.U16();
  return n;
}

bool ReadFillStyles(TSwfBits& in, int version, std::vector<RSwfFillStyle>& out) {
  const bool alpha = version >= 3;
  const size_t count = ReadCount(in, version);
  for (size_t i = 0; i < count && !in.Failed(); ++i) {
    RSwfFillStyle f;
    const uint8_t type = in.U8();
    switch (type) {
      case 0x00:
        f.color = ReadSwfColor(in, alpha);
        break;
      case 0x10:
      case 0x12:
      case 0x13: {
        f.kind = type == 0x10 ? ESwfFill::Linear : ESwfFill::Radial;
        f.matrix = ReadSwfMatrix(in);
        // Spread and interpolation modes (4 bits) are not drawn; 4 bits of count.
        const int stops = in.U8() & 0x0F;
        for (int s = 0; s < stops; ++s) {
          RSwfGradientStop stop;
          stop.ratio = in.U8();
          stop.color = ReadSwfColor(in, alpha);
          f.stops.push_back(stop);
        }
        if (type == 0x13) in.U16();  // the focal point: drawn as a plain radial gradient
        break;
      }
      case 0x40:
      case 0x41:
      case 0x42:
      case 0x43:
        f.kind = ESwfFill::Unsupported;  // a bitmap
        in.U16();
        ReadSwfMatrix(in);
        break;
      default:
        return false;  // the size of an unknown style is not known
    }
    out.push_back(std::move(f));
  }
  return !in.Failed();
}

bool ReadLineStyles(TSwfBits& in, int version, std::vector<RSwfLineStyle>& out) {
  const size_t count = ReadCount(in, version);
  for (size_t i = 0; i < count && !in.Failed(); ++i) {
    RSwfLineStyle l;
    l.width = in.U16();
    l.color = ReadSwfColor(in, version >= 3);
    out.push_back(l);
  }
  return !in.Failed();
}

// An index of the current style array as an index of the shape's whole list
// plus one; 0 (none) for 0 and for an index past the array.
size_t StyleOf(uint32_t index, size_t base, size_t count) {
  if (index == 0 || index > count) return 0;
  return base + index;
}

struct REdge {
  RSwfPoint from;
  RSwfSegment segment;
};

REdge Reversed(const REdge& e) { return {e.segment.to, {e.segment.curve, e.segment.control, e.from}}; }

struct RPointHash {
  size_t operator()(const RSwfPoint& p) const {
    return std::hash<uint64_t>()((uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y));
  }
};

// Chains a fill's edges into contours: from each edge not yet used, on
// through edges that begin where the contour ends, until it closes or
// nothing follows.
std::vector<RSwfContour> ChainFill(const std::vector<REdge>& edges) {
  std::unordered_map<RSwfPoint, std::vector<size_t>, RPointHash> starting;
  for (size_t i = edges.size(); i-- > 0;) starting[edges[i].from].push_back(i);
  std::vector<bool> used(edges.size(), false);
  std::vector<RSwfContour> contours;
  for (size_t i = 0; i < edges.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    RSwfContour c;
    c.start = edges[i].from;
    c.segments.push_back(edges[i].segment);
    while (c.End() != c.start) {
      auto it = starting.find(c.End());
      if (it == starting.end()) break;
      std::vector<size_t>& next = it->second;
      while (!next.empty() && used[next.back()]) next.pop_back();
      if (next.empty()) break;
      const size_t j = next.back();
      next.pop_back();
      used[j] = true;
      c.segments.push_back(edges[j].segment);
    }
    contours.push_back(std::move(c));
  }
  return contours;
}

// A line style's edges in their order, joined where one begins at the end
// of the one before.
std::vector<RSwfContour> ChainLine(const std::vector<REdge>& edges) {
  std::vector<RSwfContour> contours;
  for (const REdge& e : edges) {
    if (contours.empty() || contours.back().End() != e.from) contours.push_back({e.from, {}});
    contours.back().segments.push_back(e.segment);
  }
  return contours;
}

}  // namespace

bool ReadSwfShape(std::string_view body, int shape_version, RSwfShape& shape) {
  TSwfBits in(body);
  shape.id = in.U16();
  shape.bounds = ReadSwfRect(in);
  size_t fill_base = 0, line_base = 0;
  bool ok = ReadFillStyles(in, shape_version, shape.fills) && ReadLineStyles(in, shape_version, shape.lines);
  size_t fill_count = shape.fills.size(), line_count = shape.lines.size();
  int fill_bits = static_cast<int>(in.UB(4));
  int line_bits = static_cast<int>(in.UB(4));

  // Edges by style (the shape's whole lists, from 1), in the order read.
  std::map<size_t, std::vector<REdge>> fill_edges, line_edges;
  RSwfPoint pen;
  size_t fill0 = 0, fill1 = 0, line = 0;
  while (ok && !in.Failed()) {
    if (in.UB(1) == 0) {
      const uint32_t flags = in.UB(5);
      if (flags == 0) break;  // the end of the shape
      if (flags & 0x01) {
        const int n = static_cast<int>(in.UB(5));
        const int32_t x = in.SB(n);
        pen = {Add(0, x), Add(0, in.SB(n))};
      }
      // Indices come before new arrays in the record but refer to them.
      const uint32_t raw_fill0 = (flags & 0x02) ? in.UB(fill_bits) : 0;
      const uint32_t raw_fill1 = (flags & 0x04) ? in.UB(fill_bits) : 0;
      const uint32_t raw_line = (flags & 0x08) ? in.UB(line_bits) : 0;
      if (flags & 0x10) {
        fill_base = shape.fills.size();
        line_base = shape.lines.size();
        ok = ReadFillStyles(in, shape_version, shape.fills) && ReadLineStyles(in, shape_version, shape.lines);
        fill_count = shape.fills.size() - fill_base;
        line_count = shape.lines.size() - line_base;
        fill_bits = static_cast<int>(in.UB(4));
        line_bits = static_cast<int>(in.UB(4));
        // New arrays leave no style selected that the record does not select.
        fill0 = fill1 = line = 0;
      }
      if (flags & 0x02) fill0 = StyleOf(raw_fill0, fill_base, fill_count);
      if (flags & 0x04) fill1 = StyleOf(raw_fill1, fill_base, fill_count);
      if (flags & 0x08) line = StyleOf(raw_line, line_base, line_count);
      continue;
    }
    REdge e{pen, {}};
    const bool straight = in.UB(1);
    const int n = static_cast<int>(in.UB(4)) + 2;
    if (straight) {
      int32_t dx = 0, dy = 0;
      if (in.UB(1)) {
        dx = in.SB(n);
        dy = in.SB(n);
      } else if (in.UB(1)) {
        dy = in.SB(n);
      } else {
        dx = in.SB(n);
      }
      e.segment.to = {Add(pen.x, dx), Add(pen.y, dy)};
    } else {
      const int32_t cx = in.SB(n), cy = in.SB(n), ax = in.SB(n), ay = in.SB(n);
      e.segment.curve = true;
      e.segment.control = {Add(pen.x, cx), Add(pen.y, cy)};
      e.segment.to = {Add(e.segment.control.x, ax), Add(e.segment.control.y, ay)};
    }
    if (in.Failed()) break;
    pen = e.segment.to;
    // An edge with the same fill on both sides lies inside it: no outline.
    if (fill1 && fill1 != fill0) fill_edges[fill1].push_back(e);
    if (fill0 && fill0 != fill1) fill_edges[fill0].push_back(Reversed(e));
    if (line) line_edges[line].push_back(e);
  }

  for (const auto& [style, edges] : fill_edges) shape.paths.push_back({false, style - 1, ChainFill(edges)});
  for (const auto& [style, edges] : line_edges) shape.paths.push_back({true, style - 1, ChainLine(edges)});
  return ok && !in.Failed();
}

}  // namespace remont
