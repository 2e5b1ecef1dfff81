// SPDX-License-Identifier: GPL-3.0-or-later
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

// The names the drop batch is written in (render/drop_batch_body.inc), for either width.
using Dv = D2;
using Iv = I2;
constexpr int kW = 2;    // lanes a register
constexpr int kAll = 3;  // Bits of a mask true in every lane
QUILLON_LANE D2 LoadD(const double* p) { return Load(p); }
QUILLON_LANE D2 SplatD(double x) { return Splat(x); }

#else
constexpr bool kLanes = false;
#endif

}  // namespace quillon::lanes

// Four doubles at a time, on processors with AVX, chosen when the program runs: the same IEEE
// operation per lane as the two-lane code and the scalar code, so every width gives the same
// bits. Only functions that carry the target themselves may use these (the drop batch's wide
// copy): they are inlined there and nowhere else.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define QUILLON_WIDE_LANES 1
#define QUILLON_WIDE_TARGET __attribute__((target("avx")))
#define QUILLON_WIDE inline __attribute__((always_inline, target("avx")))

namespace quillon::wide {

struct D4 {
  __m256d v;
};
// Four 32-bit integers.
struct I4 {
  __m128i v;
};

using Dv = D4;
using Iv = I4;
constexpr int kW = 4;
constexpr int kAll = 15;

QUILLON_WIDE D4 LoadD(const double* p) { return {_mm256_loadu_pd(p)}; }
QUILLON_WIDE void Store(double* p, D4 a) { _mm256_storeu_pd(p, a.v); }
QUILLON_WIDE D4 SplatD(double x) { return {_mm256_set1_pd(x)}; }
QUILLON_WIDE D4 operator+(D4 a, D4 b) { return {_mm256_add_pd(a.v, b.v)}; }
QUILLON_WIDE D4 operator-(D4 a, D4 b) { return {_mm256_sub_pd(a.v, b.v)}; }
QUILLON_WIDE D4 operator*(D4 a, D4 b) { return {_mm256_mul_pd(a.v, b.v)}; }
QUILLON_WIDE D4 operator/(D4 a, D4 b) { return {_mm256_div_pd(a.v, b.v)}; }
QUILLON_WIDE D4 Abs(D4 a) { return {_mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v)}; }
QUILLON_WIDE D4 OneMinus(D4 a) {
  return {_mm256_add_pd(_mm256_xor_pd(a.v, _mm256_set1_pd(-0.0)), _mm256_set1_pd(1.0))};
}
// std::max and std::min as the two-lane forms: the second operand where they tie or are unordered.
QUILLON_WIDE D4 Max(D4 a, D4 b) { return {_mm256_max_pd(b.v, a.v)}; }
QUILLON_WIDE D4 Min(D4 a, D4 b) { return {_mm256_min_pd(b.v, a.v)}; }
QUILLON_WIDE D4 Sng(D4 a) { return {_mm256_cvtps_pd(_mm256_cvtpd_ps(a.v))}; }
QUILLON_WIDE I4 Round(D4 a) { return {_mm256_cvtpd_epi32(a.v)}; }
QUILLON_WIDE I4 Trunc(D4 a) { return {_mm256_cvttpd_epi32(a.v)}; }
QUILLON_WIDE D4 ToD(I4 a) { return {_mm256_cvtepi32_pd(a.v)}; }
QUILLON_WIDE I4 LoadI(const std::int32_t* p) { return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))}; }
QUILLON_WIDE void StoreI(std::int32_t* p, I4 a) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), a.v); }
// The predicates of the two-lane comparisons: less and less-or-equal signal on NaN, equal does not.
QUILLON_WIDE D4 Less(D4 a, D4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_LT_OS)}; }
QUILLON_WIDE D4 LessEq(D4 a, D4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_LE_OS)}; }
QUILLON_WIDE D4 Equal(D4 a, D4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ)}; }
QUILLON_WIDE D4 Or(D4 a, D4 b) { return {_mm256_or_pd(a.v, b.v)}; }
QUILLON_WIDE D4 And(D4 a, D4 b) { return {_mm256_and_pd(a.v, b.v)}; }
QUILLON_WIDE D4 Select(D4 mask, D4 a, D4 b) { return {_mm256_blendv_pd(b.v, a.v, mask.v)}; }
QUILLON_WIDE D4 OneIf(D4 mask) { return {_mm256_and_pd(mask.v, _mm256_set1_pd(1.0))}; }
QUILLON_WIDE int Bits(D4 mask) { return _mm256_movemask_pd(mask.v); }

}  // namespace quillon::wide
#endif
