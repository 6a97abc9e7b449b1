#include "gif_writer.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>

namespace {

constexpr int kPaletteSize = 256;
constexpr int kMinCodeSize = 8;  // 256 colours
constexpr int kMaxCode = 4095;   // codes are at most 12 bits

using Bytes = std::string;

void Put16(Bytes& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// The palette: the most frequent colours of all frames.
std::vector<QRgb> MakePalette(const std::vector<QImage>& frames) {
  std::map<QRgb, long> counts;
  for (const QImage& f : frames)
    for (int y = 0; y < f.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
      for (int x = 0; x < f.width(); ++x) ++counts[line[x] | 0xFF000000u];
    }
  std::vector<std::pair<long, QRgb>> byCount;
  for (const auto& [colour, n] : counts) byCount.emplace_back(n, colour);
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<QRgb> palette;
  for (size_t i = 0; i < byCount.size() && palette.size() < kPaletteSize; ++i) palette.push_back(byCount[i].second);
  palette.resize(kPaletteSize, qRgb(0, 0, 0));
  return palette;
}

// Each pixel's palette index, the nearest colour by squared distance.
std::vector<uint8_t> MapToPalette(const QImage& frame, const std::vector<QRgb>& palette,
                                  std::unordered_map<QRgb, uint8_t>& cache) {
  std::vector<uint8_t> indices;
  indices.reserve(static_cast<size_t>(frame.width()) * frame.height());
  for (int y = 0; y < frame.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb c = line[x] | 0xFF000000u;
      auto it = cache.find(c);
      if (it == cache.end()) {
        int best = 0;
        long best_distance = -1;
        for (int i = 0; i < kPaletteSize; ++i) {
          const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]), db = qBlue(c) - qBlue(palette[i]);
          const long d = dr * dr + dg * dg + db * db;
          if (best_distance < 0 || d < best_distance) {
            best_distance = d;
            best = i;
          }
        }
        it = cache.emplace(c, static_cast<uint8_t>(best)).first;
      }
      indices.push_back(it->second);
    }
  }
  return indices;
}

// Codes packed from the lowest bit up, handed out in sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  void Write(int code, int size) {
    bits_ |= static_cast<uint32_t>(code) << count_;
    count_ += size;
    while (count_ >= 8) {
      data_ += static_cast<char>(bits_ & 0xFF);
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  Bytes Blocks() {
    if (count_ > 0) data_ += static_cast<char>(bits_ & 0xFF);
    Bytes out;
    for (size_t at = 0; at < data_.size(); at += 255) {
      const size_t n = std::min<size_t>(255, data_.size() - at);
      out += static_cast<char>(n);
      out += data_.substr(at, n);
    }
    out += '\0';
    return out;
  }

 private:
  Bytes data_;
  uint32_t bits_ = 0;
  int count_ = 0;
};

// LZW as GIF wants it: a clear code first, the code size growing with the
// table, a clear code when the table is full, the end code last.
Bytes Compress(const std::vector<uint8_t>& pixels) {
  const int clear = 1 << kMinCodeSize;
  const int end = clear + 1;
  CodeWriter out;
  std::unordered_map<uint32_t, int> table;  // prefix code << 8 | next index -> code
  int size = kMinCodeSize + 1;
  int last = end;  // the highest code in the table
  out.Write(clear, size);
  if (pixels.empty()) {
    out.Write(end, size);
    return out.Blocks();
  }
  int prefix = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const uint32_t key = static_cast<uint32_t>(prefix) << 8 | pixels[i];
    if (const auto it = table.find(key); it != table.end()) {
      prefix = it->second;
      continue;
    }
    out.Write(prefix, size);
    table.emplace(key, ++last);
    if (last >= (1 << size) && size < 12) ++size;
    if (last == kMaxCode) {
      out.Write(clear, size);
      table.clear();
      size = kMinCodeSize + 1;
      last = end;
    }
    prefix = pixels[i];
  }
  out.Write(prefix, size);
  out.Write(clear, size);
  out.Write(end, kMinCodeSize + 1);
  return out.Blocks();
}

}  // namespace

bool WriteAnimatedGif(const QString& path, const std::vector<QImage>& frames_in, int delay_cs) {
  if (frames_in.empty()) return false;
  std::vector<QImage> frames;
  for (const QImage& f : frames_in) frames.push_back(f.convertToFormat(QImage::Format_RGB32));
  const int w = frames[0].width(), h = frames[0].height();
  const std::vector<QRgb> palette = MakePalette(frames);

  Bytes gif = "GIF89a";
  Put16(gif, w);
  Put16(gif, h);
  gif += static_cast<char>(0xF7);  // a global palette of 256 colours, 8 bits each
  gif += '\0';                     // background colour
  gif += '\0';                     // square pixels
  for (QRgb c : palette) gif += {static_cast<char>(qRed(c)), static_cast<char>(qGreen(c)), static_cast<char>(qBlue(c))};
  if (frames.size() > 1) {
    // Loop for ever.
    gif += Bytes("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
  }
  std::unordered_map<QRgb, uint8_t> cache;
  for (const QImage& f : frames) {
    if (f.size() != frames[0].size()) {
      std::fprintf(stderr, "draw_pictures: frames of %s differ in size\n", qPrintable(path));
      return false;
    }
    // Each frame replaces the one before, shown for the delay.
    gif += Bytes("\x21\xF9\x04\x04", 4);
    Put16(gif, delay_cs);
    gif += Bytes("\x00\x00", 2);
    gif += '\x2C';
    Put16(gif, 0);
    Put16(gif, 0);
    Put16(gif, w);
    Put16(gif, h);
    gif += '\0';  // no palette of its own, not interlaced
    gif += static_cast<char>(kMinCodeSize);
    gif += Compress(MapToPalette(f, palette, cache));
  }
  gif += '\x3B';

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(gif.data(), static_cast<qint64>(gif.size())) != static_cast<qint64>(gif.size())) {
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}
