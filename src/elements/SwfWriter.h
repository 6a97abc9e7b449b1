// Writes the simple movies the flash element plays (SwfMovie.h has the
// layout): the demo manual's animation is made with it at build time, and
// tests make their movies with it. Tags are written in the order called; the
// header's frame count is the number of frames shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elements/SwfMovie.h"

namespace remont {

// Bytes and bit fields as the reader takes them, for the writer and for
// tests that build records by hand.
class TSwfBitWriter {
 public:
  void U8(uint8_t v);
  void U16(uint16_t v);
  void U32(uint32_t v);
  void String(const std::string& s);  // with its terminating zero
  void Bytes(const std::string& s);
  void UB(int n, uint32_t v);
  void SB(int n, int32_t v);
  void FB(int n, double v);
  // Pads a bit field to its byte.
  void Align();

  void Rect(const RSwfRect& r);
  void Matrix(const RSwfMatrix& m);
  void Color(const RSwfColor& c, bool alpha);
  void ColorTransform(const RSwfColorTransform& t, bool alpha);

  const std::string& Data() {
    Align();
    return data_;
  }

  // The bits a signed field needs for v (at least 1), and for fixed 16.16.
  static int SignedBits(int64_t v);
  static int FixedBits(double v);

 private:
  std::string data_;
  int bits_ = 0;  // bits used in the last byte
};

// A shape to write: its styles and outlines, each outline with the fill
// (1-based into fills, 0 none) it encloses and the line (1-based, 0 none) it
// is drawn with.
struct RSwfShapeDraft {
  struct ROutline {
    size_t fill = 0;
    size_t line = 0;
    RSwfContour contour;
  };
  RSwfRect bounds;
  std::vector<RSwfFillStyle> fills;
  std::vector<RSwfLineStyle> lines;
  std::vector<ROutline> outlines;
};

// The tag of a DefineShape body of version 1, 2 or 3 (colours with alpha).
std::string SwfShapeBody(uint16_t id, const RSwfShapeDraft& draft, int version);

class TSwfWriter {
 public:
  TSwfWriter(const RSwfRect& stage, double frame_rate, uint8_t version = 6);

  void Tag(uint16_t code, const std::string& body);
  void SetBackgroundColor(const RSwfColor& c);
  void DefineShape(uint16_t id, const RSwfShapeDraft& draft, int version = 3);
  void PlaceObject(uint16_t character, uint16_t depth, const RSwfMatrix& m);
  // PlaceObject2 from an op of kind Place.
  void PlaceObject2(const RSwfDisplayOp& op);
  void RemoveObject2(uint16_t depth);
  // fscommand as GetURL with constant strings, or as GetURL2 over two pushed
  // strings (what a script computes at run time).
  void FsCommand(const std::string& command, const std::string& arguments);
  void FsCommandPushed(const std::string& command, const std::string& arguments);
  void ShowFrame();

  int Frames() const { return frames_; }
  // The End tag and the header: FWS, or CWS deflated.
  std::string Finish(bool compressed);

 private:
  RSwfRect stage_;
  double frame_rate_;
  uint8_t version_;
  int frames_ = 0;
  std::string tags_;
};

}  // namespace remont
