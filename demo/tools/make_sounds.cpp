// Writes the demo manual's sound clips (16-bit mono PCM WAV) into the given
// folder: an engine at idle with a sound timing belt, and the same engine
// with a worn tensioner roller whining and ticking. Synthesised, so the
// repository keeps no recordings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
  std::string out = "RIFF";
  Put32(out, 36 + static_cast<uint32_t>(samples.size()) * 2);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, static_cast<uint32_t>(samples.size()) * 2);
  for (double s : samples) {
    const double clipped = s > 1 ? 1 : (s < -1 ? -1 : s);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(clipped * 30000)));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

// Four cylinders at 850 rpm: a firing pulse about 28 times a second over a low hum.
std::vector<double> Idle(double seconds, uint32_t seed) {
  std::vector<double> s(static_cast<size_t>(seconds * kRate));
  const double firing = 850.0 / 60 * 2;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double phase = std::fmod(t * firing, 1.0);
    const double pulse = std::exp(-phase * 9) * std::sin(2 * kPi * 95 * t);
    seed = seed * 1664525u + 1013904223u;
    const double noise = (static_cast<double>(seed >> 8) / (1u << 24) - 0.5) * 0.05;
    s[i] = 0.28 * std::sin(2 * kPi * firing * t) + 0.22 * pulse + 0.08 * std::sin(2 * kPi * firing * 3 * t) + noise;
    // Fade in and out, so the clip starts and ends without a click.
    const double edge = std::min(t, seconds - t);
    if (edge < 0.05) s[i] *= edge / 0.05;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const double seconds = 4;
  std::vector<double> sound = Idle(seconds, 7);
  std::vector<double> worn = Idle(seconds, 7);
  for (size_t i = 0; i < worn.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The roller's bearing: a whine that wavers with the belt, and a tick each turn.
    const double whine = 0.12 * std::sin(2 * kPi * (2650 + 40 * std::sin(2 * kPi * 3 * t)) * t);
    const double turn = std::fmod(t * 11.5, 1.0);
    const double tick = turn < 0.004 ? 0.5 * std::sin(2 * kPi * 4200 * t) : 0;
    worn[i] += whine + tick;
    const double edge = std::min(t, seconds - t);
    if (edge < 0.05) worn[i] *= edge / 0.05;
  }
  if (!WriteWav(folder + "/belt_sound.wav", sound) || !WriteWav(folder + "/belt_worn_roller.wav", worn)) {
    std::fprintf(stderr, "make_sounds: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
