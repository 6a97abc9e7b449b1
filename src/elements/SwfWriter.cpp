/*
 * Builds SWF movie files in memory. TSwfBitWriter appends little-endian integers, strings and
 * MSB-first bit fields to one byte string, and rectangles, matrices, colour transforms and shape
 * bodies are encoded through it. TSwfWriter wraps each record body in a tag header and appends it
 * to tags_ in call order, counting ShowFrame calls. Finish, called last, prepends the stage, frame
 * rate and frame count, appends the End tag, and adds either the FWS header or a CWS one over
 * zlib-deflated data.
 */
#include "elements/SwfWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Cp1251.h"

namespace remont {
namespace {

constexpr uint16_t kTagEnd = 0, kTagShowFrame = 1, kTagPlaceObject = 4, kTagSetBackgroundColor = 9,
                   kTagDoAction = 12, kTagPlaceObject2 = 26, kTagRemoveObject2 = 28;

// Significant bits of v: 0 gives 0, and 5 (binary 101) gives 3.
int UnsignedBits(uint64_t v) {
  int n = 0;
  while (v) {
    ++n;
    v >>= 1;
  }
  return n;
}

// 16.16 fixed point, rounded: 1.5 becomes 98304.
int32_t Fixed(double v) { return static_cast<int32_t>(std::llround(v * 65536.0)); }

// Twice the signed area of the contour's polygon (controls as corners): above
// 0 when it runs clockwise on the screen, its inside on the right.
int64_t Area2(const RSwfContour& c) {
  int64_t sum = 0;
  RSwfPoint p = c.start;
  const auto step = [&](RSwfPoint q) {
    sum += int64_t{p.x} * q.y - int64_t{q.x} * p.y;
    p = q;
  };
  for (const RSwfSegment& s : c.segments) {
    if (s.curve) step(s.control);
    step(s.to);
  }
  step(c.start);
  return sum;
}

// Edge records store the width less 2 in four bits, so 17 is the widest width that fits.
void CheckEdgeBits(int n) {
  if (n > 17) throw std::out_of_range("an edge too long for one shape record");
}

// From shape version 2, a count of 255 or more is written as the 0xFF escape and a 16-bit count;
// from version 3, every colour carries alpha.
void FillStyles(TSwfBitWriter& w, const std::vector<RSwfFillStyle>& fills, int version) {
  if (fills.size() >= 0xFF && version >= 2) {
    w.U8(0xFF);
    w.U16(static_cast<uint16_t>(fills.size()));
  } else {
    w.U8(static_cast<uint8_t>(fills.size()));
  }
  for (const RSwfFillStyle& f : fills) {
    switch (f.kind) {
      case ESwfFill::Solid:
        w.U8(0x00);
        w.Color(f.color, version >= 3);
        break;
      case ESwfFill::Linear:
      case ESwfFill::Radial:
        w.U8(f.kind == ESwfFill::Linear ? 0x10 : 0x12);
        w.Matrix(f.matrix);
        // At most 15 gradient stops are written; later ones are dropped.
        w.U8(static_cast<uint8_t>(std::min<size_t>(f.stops.size(), 15)));
        for (size_t i = 0; i < f.stops.size() && i < 15; ++i) {
          w.U8(f.stops[i].ratio);
          w.Color(f.stops[i].color, version >= 3);
        }
        break;
      case ESwfFill::Unsupported:
        w.U8(0x41);  // a bitmap that no tag defines
        w.U16(0xFFFF);
        w.Matrix({});
        break;
    }
  }
}

void LineStyles(TSwfBitWriter& w, const std::vector<RSwfLineStyle>& lines, int version) {
  if (lines.size() >= 0xFF && version >= 2) {
    w.U8(0xFF);
    w.U16(static_cast<uint16_t>(lines.size()));
  } else {
    w.U8(static_cast<uint8_t>(lines.size()));
  }
  for (const RSwfLineStyle& l : lines) {
    w.U16(l.width);
    w.Color(l.color, version >= 3);
  }
}

// Coordinates are deltas from the pen, so the caller advances the pen to s.to after each edge; one
// width, at least 2 bits, serves every delta of the record.
void Edge(TSwfBitWriter& w, RSwfPoint from, const RSwfSegment& s) {
  w.UB(1, 1);
  if (!s.curve) {
    const int32_t dx = s.to.x - from.x, dy = s.to.y - from.y;
    const int n = std::max({TSwfBitWriter::SignedBits(dx), TSwfBitWriter::SignedBits(dy), 2});
    CheckEdgeBits(n);
    w.UB(1, 1);
    w.UB(4, static_cast<uint32_t>(n - 2));
    // When both deltas are nonzero the edge is a general line; otherwise only the nonzero delta is
    // written, after a vertical flag. Example: dx=5, dy=0 gives n=4 and the bits
    // 1,1,0010,0,0,0101.
    if (dx != 0 && dy != 0) {
      w.UB(1, 1);
      w.SB(n, dx);
      w.SB(n, dy);
    } else {
      w.UB(1, 0);
      w.UB(1, dx == 0 ? 1 : 0);  // vertical
      w.SB(n, dx == 0 ? dy : dx);
    }
    return;
  }
  const int32_t cx = s.control.x - from.x, cy = s.control.y - from.y;
  const int32_t ax = s.to.x - s.control.x, ay = s.to.y - s.control.y;
  const int n = std::max({TSwfBitWriter::SignedBits(cx), TSwfBitWriter::SignedBits(cy), TSwfBitWriter::SignedBits(ax),
                          TSwfBitWriter::SignedBits(ay), 2});
  CheckEdgeBits(n);
  w.UB(1, 0);
  w.UB(4, static_cast<uint32_t>(n - 2));
  w.SB(n, cx);
  w.SB(n, cy);
  w.SB(n, ax);
  w.SB(n, ay);
}

std::string Text(const std::string& cp1251, uint8_t version) {
  return version >= 6 ? Cp1251ToUtf8(cp1251) : cp1251;
}

}  // namespace

void TSwfBitWriter::Align() { bits_ = 0; }

void TSwfBitWriter::U8(uint8_t v) {
  Align();
  data_.push_back(static_cast<char>(v));
}

void TSwfBitWriter::U16(uint16_t v) {
  U8(static_cast<uint8_t>(v & 0xFF));
  U8(static_cast<uint8_t>(v >> 8));
}

void TSwfBitWriter::U32(uint32_t v) {
  U16(static_cast<uint16_t>(v & 0xFFFF));
  U16(static_cast<uint16_t>(v >> 16));
}

void TSwfBitWriter::String(const std::string& s) {
  Bytes(s);
  U8(0);
}

void TSwfBitWriter::Bytes(const std::string& s) {
  Align();
  data_ += s;
}

// Writes the low n bits of v, highest first, from the top bit of each byte down, and appends a
// zero byte when the last byte is full or aligned: UB(3, 5) on an empty writer gives 0xA0 with
// bits_ at 3.
void TSwfBitWriter::UB(int n, uint32_t v) {
  for (int i = n - 1; i >= 0; --i) {
    if (bits_ == 0) data_.push_back(0);
    if ((v >> i) & 1) data_.back() = static_cast<char>(data_.back() | (0x80 >> bits_));
    bits_ = (bits_ + 1) % 8;
  }
}

void TSwfBitWriter::SB(int n, int32_t v) { UB(n, static_cast<uint32_t>(v)); }

void TSwfBitWriter::FB(int n, double v) { SB(n, Fixed(v)); }

// A negative value needs the bits of its complement plus a sign bit: -3 gives ~(-3)=2, which is
// two bits, so 3. Zero needs none, so an all-zero rectangle writes only its 5-bit width.
int TSwfBitWriter::SignedBits(int64_t v) {
  if (v == 0) return 0;
  return UnsignedBits(static_cast<uint64_t>(v < 0 ? ~v : v)) + 1;
}

int TSwfBitWriter::FixedBits(double v) { return SignedBits(Fixed(v)); }

void TSwfBitWriter::Rect(const RSwfRect& r) {
  Align();
  const int n = std::max({SignedBits(r.xmin), SignedBits(r.xmax), SignedBits(r.ymin), SignedBits(r.ymax)});
  UB(5, static_cast<uint32_t>(n));
  SB(n, r.xmin);
  SB(n, r.xmax);
  SB(n, r.ymin);
  SB(n, r.ymax);
  Align();
}

// Scale and rotate are omitted when they are the identity, and each pair is written as 16.16 at
// its own width; the translation is always written, at width 0 when both terms are 0.
void TSwfBitWriter::Matrix(const RSwfMatrix& m) {
  Align();
  const bool scale = m.a != 1 || m.d != 1;
  UB(1, scale);
  if (scale) {
    const int n = std::max(FixedBits(m.a), FixedBits(m.d));
    UB(5, static_cast<uint32_t>(n));
    FB(n, m.a);
    FB(n, m.d);
  }
  const bool rotate = m.b != 0 || m.c != 0;
  UB(1, rotate);
  if (rotate) {
    const int n = std::max(FixedBits(m.b), FixedBits(m.c));
    UB(5, static_cast<uint32_t>(n));
    FB(n, m.b);
    FB(n, m.c);
  }
  const int n = std::max(SignedBits(m.tx), SignedBits(m.ty));
  UB(5, static_cast<uint32_t>(n));
  SB(n, m.tx);
  SB(n, m.ty);
  Align();
}

void TSwfBitWriter::Color(const RSwfColor& c, bool alpha) {
  U8(c.r);
  U8(c.g);
  U8(c.b);
  if (alpha) U8(c.a);
}

// A multiplier of 256 counts as unchanged and an add term of 0 as none, and each half is written
// only when a checked channel differs. One width, at most 15 since it is stored in four bits,
// covers every written term: adding 10 to red alone gives n=5.
void TSwfBitWriter::ColorTransform(const RSwfColorTransform& t, bool alpha) {
  Align();
  const int channels = alpha ? 4 : 3;
  bool has_mult = false, has_add = false;
  int n = 0;
  for (int i = 0; i < channels; ++i) {
    has_mult = has_mult || t.mult[i] != 256;
    has_add = has_add || t.add[i] != 0;
  }
  for (int i = 0; i < channels; ++i) {
    if (has_mult) n = std::max(n, SignedBits(t.mult[i]));
    if (has_add) n = std::max(n, SignedBits(t.add[i]));
  }
  if (n > 15) throw std::out_of_range("a colour transform term beyond 15 bits");
  UB(1, has_add);
  UB(1, has_mult);
  UB(4, static_cast<uint32_t>(n));
  if (has_mult)
    for (int i = 0; i < channels; ++i) SB(n, t.mult[i]);
  if (has_add)
    for (int i = 0; i < channels; ++i) SB(n, t.add[i]);
  Align();
}

std::string SwfShapeBody(uint16_t id, const RSwfShapeDraft& draft, int version) {
  TSwfBitWriter w;
  w.U16(id);
  w.Rect(draft.bounds);
  FillStyles(w, draft.fills, version);
  LineStyles(w, draft.lines, version);
  // The index widths come from the table sizes: 3 fills make indices 0 to 3, which take 2 bits.
  const int fill_bits = UnsignedBits(draft.fills.size());
  const int line_bits = UnsignedBits(draft.lines.size());
  w.UB(4, static_cast<uint32_t>(fill_bits));
  w.UB(4, static_cast<uint32_t>(line_bits));
  for (const RSwfShapeDraft::ROutline& o : draft.outlines) {
    // The winding picks the side: clockwise, with the inside on the right, puts the fill in the
    // second slot (fill 1) and leaves fill 0 empty; the other winding swaps them.
    const bool inside_right = Area2(o.contour) > 0;
    const RSwfPoint start = o.contour.start;
    const int n = std::max(TSwfBitWriter::SignedBits(start.x), TSwfBitWriter::SignedBits(start.y));
    // Each outline opens with a style change record that moves the pen to its start, in absolute
    // coordinates, and sets both fills and the line.
    w.UB(1, 0);
    w.UB(5, 0x0F);  // line, fill 1, fill 0, move
    w.UB(5, static_cast<uint32_t>(n));
    w.SB(n, start.x);
    w.SB(n, start.y);
    w.UB(fill_bits, inside_right ? 0 : static_cast<uint32_t>(o.fill));
    w.UB(fill_bits, inside_right ? static_cast<uint32_t>(o.fill) : 0);
    w.UB(line_bits, static_cast<uint32_t>(o.line));
    RSwfPoint pen = start;
    for (const RSwfSegment& s : o.contour.segments) {
      Edge(w, pen, s);
      pen = s.to;
    }
  }
  // The end record: a non-edge flag with all five state flags clear.
  w.UB(1, 0);
  w.UB(5, 0);
  return w.Data();
}

TSwfWriter::TSwfWriter(const RSwfRect& stage, double frame_rate, uint8_t version)
    : stage_(stage), frame_rate_(frame_rate), version_(version) {}

void TSwfWriter::Tag(uint16_t code, const std::string& body) {
  TSwfBitWriter w;
  // Bodies under 63 bytes put their length into the code word's low six bits; longer ones set
  // those bits to 0x3F and add a 32-bit length. A 3-byte colour under code 9 gives 9<<6|3 = 579.
  if (body.size() < 0x3F) {
    w.U16(static_cast<uint16_t>(code << 6 | body.size()));
  } else {
    w.U16(static_cast<uint16_t>(code << 6 | 0x3F));
    w.U32(static_cast<uint32_t>(body.size()));
  }
  w.Bytes(body);
  tags_ += w.Data();
}

void TSwfWriter::SetBackgroundColor(const RSwfColor& c) {
  TSwfBitWriter w;
  w.Color(c, false);
  Tag(kTagSetBackgroundColor, w.Data());
}

void TSwfWriter::DefineShape(uint16_t id, const RSwfShapeDraft& draft, int version) {
  static constexpr uint16_t kCodes[] = {2, 22, 32};
  // Versions 1 to 3 map to codes 2, 22 and 32; any other version is clamped for the code only, and
  // SwfShapeBody gets it unchanged.
  Tag(kCodes[std::clamp(version, 1, 3) - 1], SwfShapeBody(id, draft, version));
}

void TSwfWriter::PlaceObject(uint16_t character, uint16_t depth, const RSwfMatrix& m) {
  TSwfBitWriter w;
  w.U16(character);
  w.U16(depth);
  w.Matrix(m);
  Tag(kTagPlaceObject, w.Data());
}

void TSwfWriter::PlaceObject2(const RSwfDisplayOp& op) {
  TSwfBitWriter w;
  // Each present field sets its flag bit and follows the depth in this order; the colour transform
  // always carries alpha.
  uint8_t flags = op.move ? 0x01 : 0;
  if (op.character) flags |= 0x02;
  if (op.matrix) flags |= 0x04;
  if (op.color_transform) flags |= 0x08;
  if (op.clip_depth) flags |= 0x40;
  w.U8(flags);
  w.U16(op.depth);
  if (op.character) w.U16(*op.character);
  if (op.matrix) w.Matrix(*op.matrix);
  if (op.color_transform) w.ColorTransform(*op.color_transform, true);
  if (op.clip_depth) w.U16(*op.clip_depth);
  Tag(kTagPlaceObject2, w.Data());
}

void TSwfWriter::RemoveObject2(uint16_t depth) {
  TSwfBitWriter w;
  w.U16(depth);
  Tag(kTagRemoveObject2, w.Data());
}

void TSwfWriter::FsCommand(const std::string& command, const std::string& arguments) {
  TSwfBitWriter data;
  // A GetURL record whose length covers both zero-terminated strings, then the 0 byte that ends
  // the action list.
  data.String(Text("FSCommand:" + command, version_));
  data.String(Text(arguments, version_));
  TSwfBitWriter w;
  w.U8(0x83);  // GetURL
  w.U16(static_cast<uint16_t>(data.Data().size()));
  w.Bytes(data.Data());
  w.U8(0);
  Tag(kTagDoAction, w.Data());
}

void TSwfWriter::FsCommandPushed(const std::string& command, const std::string& arguments) {
  TSwfBitWriter push;
  // A Push record of two string entries (type byte 0), then GetURL2 with its one-byte argument 0
  // and the closing 0.
  push.U8(0);  // string
  push.String(Text("FSCommand:" + command, version_));
  push.U8(0);
  push.String(Text(arguments, version_));
  TSwfBitWriter w;
  w.U8(0x96);  // Push
  w.U16(static_cast<uint16_t>(push.Data().size()));
  w.Bytes(push.Data());
  w.U8(0x9A);  // GetURL2
  w.U16(1);
  w.U8(0);
  w.U8(0);
  Tag(kTagDoAction, w.Data());
}

void TSwfWriter::ShowFrame() {
  Tag(kTagShowFrame, "");
  ++frames_;
}

std::string TSwfWriter::Finish(bool compressed) {
  TSwfBitWriter body;
  body.Rect(stage_);
  // The frame rate as 8.8 fixed point: 12 fps gives 3072.
  body.U16(static_cast<uint16_t>(std::lround(frame_rate_ * 256)));
  body.U16(static_cast<uint16_t>(frames_));
  body.Bytes(tags_);
  body.U16(kTagEnd << 6);
  const std::string& plain = body.Data();

  TSwfBitWriter head;
  head.Bytes(compressed ? "CWS" : "FWS");
  head.U8(version_);
  // The length counts the 8 header bytes and the uncompressed body, even for CWS.
  head.U32(static_cast<uint32_t>(plain.size() + 8));
  if (!compressed) return head.Data() + plain;
  // compress2 replaces size, which starts as compressBound's worst case, with the packed length,
  // and the string is cut to that length.
  uLongf size = compressBound(static_cast<uLong>(plain.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
            static_cast<uLong>(plain.size()), Z_BEST_COMPRESSION);
  packed.resize(size);
  return head.Data() + packed;
}

}  // namespace remont
