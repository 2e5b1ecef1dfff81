// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number conventions shared by every subsystem: the integer widths of the model, rounding to
// nearest with halves to even, Boolean True = -1 and the inexact turn constants whose results
// the stored shows depend on.
#include <cmath>
#include <cstdint>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Nearest integer, halves to even, saturated so that a hostile value cannot overflow. The
// projection rounds eight times a drop, so the conversion is one instruction where the processor
// has it (it rounds as the default mode does: to nearest, halves to even).
inline Long CLng(double x) {
  if (!(x > -2147483648.5 && x < 2147483647.5)) {
    if (x != x) return 0;
    return x > 0 ? std::numeric_limits<Long>::max() : std::numeric_limits<Long>::min();
  }
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(x));
#else
  return static_cast<Long>(std::nearbyint(x));
#endif
}

inline Integer CInt(double x) {
  const Long r = CLng(x);
  return static_cast<Integer>(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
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
constexpr Long RGB(int r, int g, int b) { return static_cast<Long>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16)); }

}  // namespace quillon
