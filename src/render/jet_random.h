// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random numbers of one jet's drops. Each jet of a frame has a stream of its own, keyed by the
// frame's seed and the jet's place in the frame, and a number is a hash of the key and its
// position in the stream: no state passes from one jet to the next, so the jets can be computed
// on any thread in any order and still draw the same numbers.
#include <cstdint>

namespace quillon {

// The finaliser of SplitMix64: a bijection of 64 bits whose outputs for consecutive inputs pass
// the usual batteries of tests.
inline std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

struct JetRandom {
  static constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;
  std::uint64_t key = 0;
  std::uint64_t counter = 0;

  JetRandom() = default;
  JetRandom(std::uint64_t frameSeed, std::uint64_t jetIndex)
      : key(Mix64(frameSeed ^ Mix64(jetIndex * kGamma + 0x632BE59BD9B4E019ull))) {}

  // 64 random bits: the hash of the next position of the stream.
  std::uint64_t bits() {
    ++counter;
    return Mix64(key + counter * kGamma);
  }
  // Uniform in [0, 1) with 24 bits, exactly representable as floats. The bits go through a
  // signed 32-bit integer: the conversion of an unsigned 64-bit one takes a branch and a dozen
  // instructions, of a signed 32-bit one a single instruction, to the same float.
  static float Unit(std::uint64_t b24) {
    return static_cast<float>(static_cast<std::int32_t>(b24 & 0xFFFFFFu)) * (1.0f / 16777216.0f);
  }
  // The hash of position pos of the stream, whatever the counter holds.
  std::uint64_t at(std::uint64_t pos) const { return Mix64(key + pos * kGamma); }
  float next() { return Unit(bits() >> 40); }
  // Two numbers from one position.
  void next2(float& a, float& b) {
    const std::uint64_t z = bits();
    a = Unit(z >> 40);
    b = Unit((z >> 8) & 0xFFFFFFu);
  }
};

}  // namespace quillon
