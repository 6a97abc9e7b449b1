/*
 * Reads little-endian bytes and most-significant-bit-first bit fields from a string_view, and
 * builds the RECT, MATRIX, RGB(A) and CXFORM records out of those reads. pos_ and bit_ together
 * mark the next bit. Every byte read calls Align first, so the unread rest of a half-used byte is
 * dropped. A read past the end sets failed_, and pos_ never passes the end, so any later read
 * gives zero or an empty value instead of going out of bounds.
 */
#include "elements/SwfBits.h"

namespace remont {

void TSwfBits::Align() {
  if (bit_ == 0) return;
  bit_ = 0;
  ++pos_;
}

uint8_t TSwfBits::U8() {
  Align();
  if (pos_ >= data_.size()) {
    failed_ = true;
    return 0;
  }
  return static_cast<uint8_t>(data_[pos_++]);
}

uint16_t TSwfBits::U16() {
  const uint16_t lo = U8();
  // lo is read in its own statement because the order of two U8 calls inside one expression is
  // unspecified; bytes 0x34 0x12 give 0x1234.
  return static_cast<uint16_t>(lo | (U8() << 8));
}

uint32_t TSwfBits::U32() {
  const uint32_t lo = U16();
  return lo | (static_cast<uint32_t>(U16()) << 16);
}

std::string TSwfBits::String() {
  Align();
  // The search starts at pos_, so the string ends at its first zero and pos_ then moves past that
  // zero.
  const size_t end = data_.find('\0', pos_);
  if (end == std::string_view::npos) {
    failed_ = true;
    std::string s(data_.substr(pos_));
    pos_ = data_.size();
    return s;
  }
  std::string s(data_.substr(pos_, end - pos_));
  pos_ = end + 1;
  return s;
}

std::string_view TSwfBits::Bytes(size_t n) {
  Align();
  // pos_ never passes data_.size(), so left cannot wrap.
  const size_t left = data_.size() - pos_;
  if (n > left) {
    failed_ = true;
    n = left;
  }
  const std::string_view s = data_.substr(pos_, n);
  pos_ += n;
  return s;
}

uint32_t TSwfBits::UB(int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) {
    if (pos_ >= data_.size()) {
      failed_ = true;
      return 0;
    }
    // Bit 7 - bit_ takes the bits from the top down: reading 3 bits of 0xA0 gives binary 101,
    // which is 5.
    const int bit = (static_cast<uint8_t>(data_[pos_]) >> (7 - bit_)) & 1;
    v = (v << 1) | static_cast<uint32_t>(bit);
    if (++bit_ == 8) {
      bit_ = 0;
      ++pos_;
    }
  }
  return v;
}

int32_t TSwfBits::SB(int n) {
  if (n <= 0) return 0;
  const uint32_t v = UB(n);
  // Sign extension: for n = 5 and v = 30 (11110), bit 4 is set, so the result is 30 - 32 = -2. For
  // n = 32 the cast alone already gives the sign.
  if (n < 32 && (v >> (n - 1)) & 1) return static_cast<int32_t>(static_cast<int64_t>(v) - (int64_t{1} << n));
  return static_cast<int32_t>(v);
}

// A 16.16 fixed value: 98304 read this way gives 1.5.
double TSwfBits::FB(int n) { return SB(n) / 65536.0; }

}  // namespace remont

namespace remont {

RSwfRect ReadSwfRect(TSwfBits& in) {
  in.Align();
  // Five bits allow a field width of 0 to 31.
  const int n = static_cast<int>(in.UB(5));
  RSwfRect r;
  r.xmin = in.SB(n);
  r.xmax = in.SB(n);
  r.ymin = in.SB(n);
  r.ymax = in.SB(n);
  in.Align();
  return r;
}

RSwfMatrix ReadSwfMatrix(TSwfBits& in) {
  in.Align();
  RSwfMatrix m;
  // When a scale or rotate group is absent, a and d stay 1 and b and c stay 0, which is the
  // identity.
  if (in.UB(1)) {
    const int n = static_cast<int>(in.UB(5));
    m.a = in.FB(n);
    m.d = in.FB(n);
  }
  if (in.UB(1)) {
    const int n = static_cast<int>(in.UB(5));
    m.b = in.FB(n);
    m.c = in.FB(n);
  }
  // The translate pair has no flag and is always present.
  const int n = static_cast<int>(in.UB(5));
  m.tx = in.SB(n);
  m.ty = in.SB(n);
  in.Align();
  return m;
}

RSwfColor ReadSwfColor(TSwfBits& in, bool alpha) {
  RSwfColor c;
  c.r = in.U8();
  c.g = in.U8();
  c.b = in.U8();
  // Without alpha, a keeps its default of 255.
  if (alpha) c.a = in.U8();
  return c;
}

RSwfColorTransform ReadSwfColorTransform(TSwfBits& in, bool alpha) {
  in.Align();
  RSwfColorTransform t;
  const bool has_add = in.UB(1);
  const bool has_mult = in.UB(1);
  const int n = static_cast<int>(in.UB(4));
  const int channels = alpha ? 4 : 3;
  // Four bits of width keep every term within 16 bits.
  if (has_mult)
    for (int i = 0; i < channels; ++i) t.mult[i] = static_cast<int16_t>(in.SB(n));
  // The multiply terms come before the add terms in the stream, even though the add flag is read
  // first. With three channels, the alpha terms keep 256 and 0.
  if (has_add)
    for (int i = 0; i < channels; ++i) t.add[i] = static_cast<int16_t>(in.SB(n));
  in.Align();
  return t;
}

}  // namespace remont
