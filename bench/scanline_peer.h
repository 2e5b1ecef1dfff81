// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A competent developer's plain renderer of the same drops, written apart from the program: the
// jets' portions as the model keeps them are its input, and everything after is its own: float
// arithmetic, its own random numbers, projection, depth buffer and mixing, the drops' boxes of 1
// to 3 pixels written by scan lines, and the jets split over T threads, each drawing into a
// picture and depth buffer of its own that are merged by depth at the end. It draws the same
// number of drops with the same spread and falls as the program's, not the same pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "app/model_state.h"
#include "render/jets.h"

namespace quillon::bench {

// One jet as the model holds it after the frame's set-up: its portions' histories and where
// it stands.
struct PeerJet {
  const float* v;  // 100 slots: speed of the portion thrown in that slot, cm/s
  const float* a;  // angle A of the portion, steps
  const float* b;  // 99 minus angle B, steps
  int slot;        // the newest portion's slot
  float x0, y0, z0, cosAz, sinAz, into, azNozzle;
  float kv2, ka2, dop;
  int fill;  // TypeZapoln
  int left, right, up, down;
  float r, g, bl;  // light factors 0..1
};

// The camera as the view panel left it, for the peer's own projection.
struct PeerCamera {
  float cr, sr, t, c, size, ort, camY, camH, posX, posY;
  int W, H;
  float mirror;  // the water mirror's height, cm
  float dt;      // the frame period, s
};

class ScanLinePeer {
 public:
  // Draws every jet on threads threads into the merged picture (red in the low byte).
  void draw(const std::vector<PeerJet>& jets, const PeerCamera& cam, int threads) {
    threads = std::max(1, threads);
    const size_t cells = static_cast<size_t>(cam.W) * static_cast<size_t>(cam.H);
    parts_.resize(static_cast<size_t>(threads));
    std::vector<std::thread> pool;
    for (int k = 0; k < threads; ++k) {
      pool.emplace_back([&, k] {
        Part& p = parts_[static_cast<size_t>(k)];
        p.pixels.assign(cells, 0u);
        p.depth.assign(cells, 0.f);
        p.drops = 0;
        std::uint32_t rnd = 0x9E3779B9u ^ static_cast<std::uint32_t>(k * 7919 + 1);
        for (size_t j = static_cast<size_t>(k); j < jets.size(); j += static_cast<size_t>(threads))
          jet(jets[j], cam, p, rnd);
      });
    }
    for (std::thread& t : pool) t.join();
    drops = 0;
    for (const Part& p : parts_) drops += p.drops;
    picture.assign(cells, 0u);
    std::vector<float> nearest(cells, 0.f);
    for (const Part& p : parts_)
      for (size_t i = 0; i < cells; ++i)
        if (p.depth[i] < nearest[i]) {
          nearest[i] = p.depth[i];
          picture[i] = p.pixels[i];
        }
  }
  std::vector<std::uint32_t> picture;
  long long drops = 0;  // drops the last draw computed

 private:
  struct Part {
    std::vector<std::uint32_t> pixels;
    std::vector<float> depth;  // smaller is nearer, 0 empty
    long long drops = 0;
  };
  static float Uniform(std::uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s >> 8) * (1.0f / 16777216.0f);
  }
  static std::uint32_t Mix(std::uint32_t drop, std::uint32_t under, float c) {
    if (c >= 0) return drop;
    const float a = c + 1, b = -c;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const float v = a * static_cast<float>((drop >> shift) & 255u) + b * static_cast<float>((under >> shift) & 255u);
      out |= static_cast<std::uint32_t>(std::min(255.f, std::max(0.f, v + 0.5f))) << shift;
    }
    return out;
  }
  // The picture's pixel of a point, and its depth key; false off the picture or behind.
  static bool Project(const PeerCamera& k, float x, float y, float z, int& X, int& Y, float& key) {
    const float xr = k.cr * x - k.sr * y, yr = k.sr * x + k.cr * y;
    const float D = yr * k.c - k.t * z - k.ort;
    if (D <= 0) return false;
    const float v = k.t * yr + z * k.c - k.t * k.camY - k.camH * k.c;
    const float m = 1 - k.size / D;
    const float px = xr - m * xr, py = v - m * v;
    X = static_cast<int>(std::lround(px / 5000.f * k.H + k.W / 2.f + k.posX));
    Y = static_cast<int>(std::lround((0.5f - py / 5000.f) * k.H - k.posY));
    key = yr - 1000000.f;
    return X >= 1 && X <= k.W - 2 && Y >= 1 && Y <= k.H - 2;
  }
  void box(Part& p, const PeerCamera& k, int X, int Y, int l, int u, int r, int d, std::uint32_t colour, float c) {
    const size_t W = static_cast<size_t>(k.W);
    const std::uint32_t fill = Mix(colour, p.pixels[static_cast<size_t>(Y) * W + static_cast<size_t>(X)], c);
    const int y0 = std::max(0, Y - u), y1 = std::min(k.H - 1, Y + d);
    const int x0 = std::max(0, X - l), x1 = std::min(k.W - 1, X + r);
    for (int y = y0; y <= y1; ++y) std::fill_n(p.pixels.data() + static_cast<size_t>(y) * W + static_cast<size_t>(x0), x1 - x0 + 1, fill);
  }
  void jet(const PeerJet& j, const PeerCamera& k, Part& p, std::uint32_t& rnd) {
    constexpr float kTwoPi = 6.2831853f, kStep = static_cast<float>(kAngleStep);
    const size_t W = static_cast<size_t>(k.W);
    float Vp = j.v[j.slot], Ap = j.a[j.slot], Bp = j.b[j.slot];
    int s = j.slot;
    long long n = 0;
    for (int slot = 0; slot < kHistSlots; ++slot) {
      const float V = j.v[s], A = j.a[s], B = j.b[s];
      const float t0 = slot * k.dt;
      const float c = std::clamp((V - 981.f * t0 + 0.001f) / (V + 0.001f), -1.f, 1.f);
      int count = j.fill == 1   ? static_cast<int>(std::lround(k.H * ((c * 0.9f + 1) * (j.dop - 1) + 1) / 600))
                  : j.fill == 2 ? static_cast<int>(std::lround(k.H * (j.dop * (1 - c * 0.9f) / 600)))
                                : static_cast<int>(std::lround(j.dop / 600 * k.H));
      if (count < 1 || std::fabs(V - Vp) > 100) count = 1;
      n += count;
      const float spread = (std::fabs(c) + 0.3f) * j.ka2 * std::clamp(1 - c * 1.4f, 0.f, 1.f);
      const float growth = std::fabs(c) * (V - Vp);
      for (int q = 0; q < count; ++q) {
        const float share = static_cast<float>(q) / static_cast<float>(count);
        const float speed = (Uniform(rnd) * j.kv2 + 1) * (Vp + growth * share);
        const float phi = Uniform(rnd) * kTwoPi;
        const float sA = Uniform(rnd) < 0.5f ? 1.f : -1.f, sB = Uniform(rnd) < 0.5f ? 1.f : -1.f;
        const float dA = spread * std::cos(phi) * sA + Ap, dB = spread * std::sin(phi) * sB + Bp;
        const float t = (share + static_cast<float>(slot)) * k.dt;
        const float sa = std::sin(dB * kStep), ca = std::cos(dB * kStep);
        const float sb = std::sin(dA * kStep), cb = std::cos(dA * kStep);
        const float vz = speed * sa * sb;
        const float h = t * vz - t * t * 981.f / 2;
        const float L = t * speed * sa * cb, O = t * speed * ca;
        const float x = j.cosAz * L * j.into + j.x0 - j.sinAz * O;
        const float y = j.sinAz * L * j.into + j.y0 + j.cosAz * O;
        int X, Y;
        float key;
        if (vz == 0 || h <= k.mirror - j.z0) {
          // On the mirror: a few pixels half mixed around the landing point.
          if (!Project(k, x, y, k.mirror, X, Y, key)) continue;
          float& cell = p.depth[static_cast<size_t>(Y) * W + static_cast<size_t>(X)];
          if (!(key < cell)) continue;
          cell = key;
          const std::uint32_t colour = Colour(j, 1);
          for (int e = 0; e < 6; ++e) {
            const int ex = std::clamp(X + static_cast<int>(Uniform(rnd) * 5) - 2, 0, k.W - 1);
            const int ey = std::clamp(Y + static_cast<int>(Uniform(rnd) * 3) - 1, 0, k.H - 1);
            std::uint32_t& px = p.pixels[static_cast<size_t>(ey) * W + static_cast<size_t>(ex)];
            px = Mix(colour, px, -0.5f);
          }
          continue;
        }
        if (!Project(k, x, y, j.z0 + h, X, Y, key)) continue;
        float& cell = p.depth[static_cast<size_t>(Y) * W + static_cast<size_t>(X)];
        if (!(key < cell)) continue;
        cell = key;
        const float cz = std::cos(phi + j.azNozzle);
        float w = 1 - cz * cz * 0.4f;
        if (Uniform(rnd) * 0.7f > c && -Uniform(rnd) * 0.7f < c) w = 1;
        const bool streak = c < 0 && -Uniform(rnd) > c;
        const int tail = static_cast<int>(std::fabs(std::max((sb * sa - 0.7f) * 3.33f, 0.f) * c) * 3);
        if (streak)
          box(p, k, X, Y, 1, 1, 1, 1 + tail, Colour(j, w), c);
        else
          box(p, k, X, Y, j.left, j.up, j.right, j.down, Colour(j, w), c);
      }
      Vp = V;
      Ap = A;
      Bp = B;
      s = s == 0 ? kHistSlots - 1 : s - 1;
    }
    p.drops += n;
  }
  static std::uint32_t Colour(const PeerJet& j, float w) {
    auto ch = [w](float f) { return static_cast<std::uint32_t>(std::clamp(f * 255.f * w + 0.5f, 0.f, 255.f)); };
    return ch(j.r) | ch(j.g) << 8 | ch(j.bl) << 16;
  }
  std::vector<Part> parts_;
};

}  // namespace quillon::bench
