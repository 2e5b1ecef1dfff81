#pragma once
// Number conventions shared by every subsystem: the integer widths of the model, rounding to
// nearest with halves to even, Boolean True = -1 and the inexact turn constants whose results
// the stored shows depend on.
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillon {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Boolean = std::int16_t;
using Byte = std::uint8_t;
using Double = double;

constexpr Boolean True = -1;
constexpr Boolean False = 0;

// Full and half turns as the model computes them; not pi. Changing them changes every show.
constexpr double kTurn = 6.28;
constexpr double kTurnFine = 6.28318;
constexpr double kHalfTurnFine = 3.14159;
constexpr double kHalfTurn = 3.14;
constexpr double kQuarterTurnFine = 1.570795;

// Nearest integer, halves to even, saturated so that a hostile value cannot overflow.
inline Long CLng(double x) {
  if (std::isnan(x)) return 0;
  double r = std::nearbyint(x);
  if (r >= 2147483647.0) return std::numeric_limits<Long>::max();
  if (r <= -2147483648.0) return std::numeric_limits<Long>::min();
  return static_cast<Long>(r);
}

inline Integer CInt(double x) {
  if (std::isnan(x)) return 0;
  double r = std::nearbyint(x);
  if (r >= 32767.0) return 32767;
  if (r <= -32768.0) return -32768;
  return static_cast<Integer>(r);
}

// Floor to an integer, saturated.
inline Long FloorL(double x) {
  if (std::isnan(x)) return 0;
  return CLng(std::floor(x));
}

// A value stored as Single: one rounding to 32-bit float.
inline Single CSng(double x) { return static_cast<Single>(x); }

inline Boolean CBool(bool b) { return b ? True : False; }

// Clamp an outside value before it is used as an index or a count.
template <class T>
constexpr T Clamp(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Packed colour red + 256 green + 65536 blue.
constexpr Long RGB(int r, int g, int b) {
  return static_cast<Long>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

}  // namespace quillon
