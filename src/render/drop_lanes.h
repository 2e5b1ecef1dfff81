#pragma once
// Two doubles at a time, for the drop loop's batches. Every operation is the one IEEE operation
// the scalar code does on each lane (add, multiply, conversion to single and back, rounding to a
// 32-bit integer in the default mode: to nearest, halves to even), so a lane's result is the
// scalar result bit for bit. With SSE2 (every x86-64) a pair is one register; elsewhere there are
// no lanes (kLanes is false) and the drop loop goes drop by drop.
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillon::lanes {

// Inlined even in an unoptimised build: the drop loop calls these some hundred times a drop, and
// as calls they would make a debug or sanitizer build's drops several times slower.
#if defined(__GNUC__)
#define QUILLON_LANE inline __attribute__((always_inline))
#else
#define QUILLON_LANE inline
#endif

#if defined(__SSE2__)
constexpr bool kLanes = true;

struct D2 {
  __m128d v;
};
// Two 32-bit integers, in the low half of the register.
struct I2 {
  __m128i v;
};

QUILLON_LANE D2 Load(const double* p) { return {_mm_loadu_pd(p)}; }
QUILLON_LANE void Store(double* p, D2 a) { _mm_storeu_pd(p, a.v); }
QUILLON_LANE D2 Splat(double x) { return {_mm_set1_pd(x)}; }
QUILLON_LANE D2 operator+(D2 a, D2 b) { return {_mm_add_pd(a.v, b.v)}; }
QUILLON_LANE D2 operator-(D2 a, D2 b) { return {_mm_sub_pd(a.v, b.v)}; }
QUILLON_LANE D2 operator*(D2 a, D2 b) { return {_mm_mul_pd(a.v, b.v)}; }
QUILLON_LANE D2 operator/(D2 a, D2 b) { return {_mm_div_pd(a.v, b.v)}; }
QUILLON_LANE D2 Abs(D2 a) { return {_mm_andnot_pd(_mm_set1_pd(-0.0), a.v)}; }
// 1 - a, as -a + 1: the same IEEE operation, written so that neither constant needs a register
// of its own (the two-operand forms destroy their first operand).
QUILLON_LANE D2 OneMinus(D2 a) { return {_mm_add_pd(_mm_xor_pd(a.v, _mm_set1_pd(-0.0)), _mm_set1_pd(1.0))}; }
// std::max(a, b): b when a < b, else a.
QUILLON_LANE D2 Max(D2 a, D2 b) { return {_mm_max_pd(b.v, a.v)}; }
// std::min(a, b): b when b < a, else a.
QUILLON_LANE D2 Min(D2 a, D2 b) { return {_mm_min_pd(b.v, a.v)}; }
// The double nearest to a as a single: CSng(a) read back.
QUILLON_LANE D2 Sng(D2 a) { return {_mm_cvtps_pd(_mm_cvtpd_ps(a.v))}; }
// Rounded to nearest, halves to even: the values must fit (the caller has proved them in range).
QUILLON_LANE I2 Round(D2 a) { return {_mm_cvtpd_epi32(a.v)}; }
// Truncated towards zero.
QUILLON_LANE I2 Trunc(D2 a) { return {_mm_cvttpd_epi32(a.v)}; }
QUILLON_LANE D2 ToD(I2 a) { return {_mm_cvtepi32_pd(a.v)}; }
QUILLON_LANE I2 LoadI(const std::int32_t* p) { return {_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))}; }
QUILLON_LANE void StoreI(std::int32_t* p, I2 a) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), a.v); }
// Lane masks of comparisons, all ones where true.
QUILLON_LANE D2 Less(D2 a, D2 b) { return {_mm_cmplt_pd(a.v, b.v)}; }
QUILLON_LANE D2 LessEq(D2 a, D2 b) { return {_mm_cmple_pd(a.v, b.v)}; }
QUILLON_LANE D2 Equal(D2 a, D2 b) { return {_mm_cmpeq_pd(a.v, b.v)}; }
QUILLON_LANE D2 Or(D2 a, D2 b) { return {_mm_or_pd(a.v, b.v)}; }
QUILLON_LANE D2 And(D2 a, D2 b) { return {_mm_and_pd(a.v, b.v)}; }
// Where mask: a; else b.
QUILLON_LANE D2 Select(D2 mask, D2 a, D2 b) { return {_mm_or_pd(_mm_and_pd(mask.v, a.v), _mm_andnot_pd(mask.v, b.v))}; }
// 1.0 where mask, else +0.0.
QUILLON_LANE D2 OneIf(D2 mask) { return {_mm_and_pd(mask.v, _mm_set1_pd(1.0))}; }
// Bit 0 for lane 0, bit 1 for lane 1.
QUILLON_LANE int Bits(D2 mask) { return _mm_movemask_pd(mask.v); }

#else
constexpr bool kLanes = false;
#endif

}  // namespace quillon::lanes
