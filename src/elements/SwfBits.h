// The reader under the movie format: little-endian bytes and the bit fields
// that SWF packs most significant bit first. It never reads past its bytes:
// a read beyond the end gives 0 (or what was there) and marks the reader
// failed, so a parser checks Failed() once after a record instead of before
// every field. The records that tags share are read here too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/SwfMovie.h"

namespace remont {

class TSwfBits {
 public:
  explicit TSwfBits(std::string_view data) : data_(data) {}

  // Byte fields start at a byte boundary: a bit field in progress is closed.
  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  // A zero-terminated string; without its zero the reader fails.
  std::string String();
  // The next n bytes (fewer, and failed, at the end).
  std::string_view Bytes(size_t n);
  void Skip(size_t n) { Bytes(n); }

  // Bit fields of n bits (0..32): unsigned, signed, and signed 16.16 fixed.
  uint32_t UB(int n);
  int32_t SB(int n);
  double FB(int n);
  // Closes a bit field: the next field starts at the next byte.
  void Align();

  size_t Pos() const { return pos_ + (bit_ ? 1 : 0); }
  size_t Left() const { return data_.size() - Pos(); }
  bool AtEnd() const { return Pos() >= data_.size(); }
  bool Failed() const { return failed_; }

 private:
  std::string_view data_;
  size_t pos_ = 0;  // the byte that holds the next bit
  int bit_ = 0;     // bits of data_[pos_] already read
  bool failed_ = false;
};

// The records that tags share. Each starts at a byte boundary.
RSwfRect ReadSwfRect(TSwfBits& in);
RSwfMatrix ReadSwfMatrix(TSwfBits& in);
// RGB, or RGBA with alpha.
RSwfColor ReadSwfColor(TSwfBits& in, bool alpha);
// CXFORM, or CXFORMWITHALPHA with alpha.
RSwfColorTransform ReadSwfColorTransform(TSwfBits& in, bool alpha);

}  // namespace remont
