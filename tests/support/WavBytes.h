// A PCM WAV clip made in the test: 16-bit mono, a tone of the given length.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace remont::test {

inline std::string WavBytes(int milliseconds, int rate = 8000, double hertz = 440) {
  const uint32_t samples = static_cast<uint32_t>(static_cast<int64_t>(rate) * milliseconds / 1000);
  std::string out;
  const auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto u16 = [&out](uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  };
  out += "RIFF";
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(6000 * std::sin(2 * M_PI * hertz * i / rate))));
  return out;
}

}  // namespace remont::test
