// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live jets: every frame each jet throws a new portion of water with a slightly randomised speed
// and direction, and every portion of the last 100 frames is drawn where it now flies, as drops
// spread between it and the next younger portion, with splashes where water meets the mirror.
//
// A jet is drawn in two halves. Computing its drops (flight, projection, colour, shape) reads
// only the jet's own values, the histories and the camera, and writes a list of fragments: any
// thread may do it, for many jets at once. Applying the list (depth test, mixing with the
// picture, painting) then runs on the drawing thread in the order of the jets, so the picture is
// the one a single thread draws.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "app/model_state.h"
#include "render/camera.h"
#include "render/jets.h"
#include "render/trajectory.h"

namespace quillon {

class Raster;

// Start values of the live-jet histories (speed and angles of the first nozzle's jets 1.0, turn
// angles 0); the tip histories and the speeds of further nozzles keep what they hold.
void InitLiveStreams(ModelState& m);

// One jet of a frame as the tick set it up: its place, the jet values of its setup and stub tip,
// its light, and the portion it threw this frame.
struct JetJob {
  int g = 0;                 // group
  Integer stchet = 0;        // nozzle
  Integer NumStrui = 0;      // jet of the nozzle
  Integer slot = 0;          // phase slot i of the frame
  std::uint32_t index = 0;   // the jet's place among the frame's live jets: its random stream
  bool live = false;         // draw its drops
  bool trajectory = false;   // draw its trajectory
  bool plan = false;         // the stub's pen: plan view
  bool liveIn3D = false;     // the stub's shift of even widths
  Long Into = 1;             // the drawing Into after the jet setup
  Long Xstrui = 0, Ystrui = 0, Zstrui = 0;
  Single UgolA = 0, UgolB = 0, SinAz = 0, CosAz = 1;
  Long Xend = 0, Yend = 0, Zend = 0;
  Single AzNasadki = 0, ViCor = 0;
  Single colorR = 1, colorG = 1, colorB = 1;
  Single V0 = 0, A0 = 0, B0 = 0;  // the new portion: speed, angle A, 99 minus angle B
};

// The jet in hand (m.render, m.ViCor, the light factors) as a job.
JetJob JetOf(const ModelState& m);
// Puts a job's jet values back into the jet in hand, as the jet setup and the stub left them.
void LoadJet(ModelState& m, const JetJob& job);

// Throws the jet's new portion into slot i of the histories and into the job, taking the jet's
// random stream (the next of the frame).
void ThrowPortion(ModelState& m, JetJob& job);

// What a drop does to the picture, kept for the drawing thread. Sixteen bytes: the lists are
// written on the computing threads and read on the applying one, and every byte of them crosses
// between the cores, so the box every drop of the jet shares is kept once, in the list. No
// member is a byte: a byte store may alias anything, and the drop loop would reload all its
// values after each one. Aligned, so that a fragment is one store.
struct alignas(16) DropFragment {
  enum Kind : std::uint32_t {
    kDrop,     // depth test at (X, Y); mixed with the pixel there; the box painted
    kSplash,   // depth test at (X, Y); mixed half and half; one pixel
    kAgain,    // a point behind the camera: the last projection's pixel and verdict, kDrop's work
    kAgainSplash,
    kOutside,  // the last projection of the jet fell off the picture: the verdict is false
  };
  Long key;           // depth key
  std::int16_t X, Y;  // pixel
  // The colour in the low 24 bits, the kind in the next three, and above them a streak: 0 for
  // the list's drop box, else 1 + the tail of the streak's box (see boxFrom).
  std::uint32_t colourKind;
  Single c;  // the mixing factor

  Kind kind() const { return static_cast<Kind>((colourKind >> 24) & 7u); }
  std::uint32_t colour() const { return colourKind & 0xFFFFFFu; }
  void setKind(Kind k) { colourKind = (colourKind & ~(7u << 24)) | (static_cast<std::uint32_t>(k) << 24); }
  void setColour(std::uint32_t colour) { colourKind = (colourKind & 0xFF000000u) | (colour & 0xFFFFFFu); }
  // A streak's box: from (X - 1, Y - 1) to (X + 1, Y + 1 + tail), tail 0 to 30.
  void setStreak(int tail) { colourKind = (colourKind & 0x07FFFFFFu) | static_cast<std::uint32_t>(tail + 1) << 27; }
  // The drop's box, given the jet's.
  std::uint32_t boxFrom(std::uint32_t jetBox) const {
    const std::uint32_t streak = colourKind >> 27;
    return streak == 0 ? jetBox : Box(1, 1, 1, static_cast<int>(streak));
  }

  // The reaches of a box around (X, Y): left, up, right, down, 8 bits each.
  static int Left(std::uint32_t box) { return static_cast<int>(box & 255u); }
  static int Up(std::uint32_t box) { return static_cast<int>((box >> 8) & 255u); }
  static int Right(std::uint32_t box) { return static_cast<int>((box >> 16) & 255u); }
  static int Down(std::uint32_t box) { return static_cast<int>(box >> 24); }
  static std::uint32_t Box(int left, int up, int right, int down) {
    return static_cast<std::uint32_t>(left & 255) | static_cast<std::uint32_t>(up & 255) << 8 |
           static_cast<std::uint32_t>(right & 255) << 16 | static_cast<std::uint32_t>(down & 255) << 24;
  }
};
static_assert(sizeof(DropFragment) == 16, "a fragment's size is what the lists cost between the cores");

// A jet's fragments: a growing array like a vector's, whose new places are left unwritten for
// the drop loop to fill (a vector writes every new element first, and a store that is not the
// loop's own would fetch each line of them), and whose appends are inlined into the loop.
class DropFragments {
 public:
  DropFragments() = default;
  DropFragments(const DropFragments& o) { *this = o; }
  DropFragments& operator=(const DropFragments& o) {
    if (this != &o) {
      clear();
      std::memcpy(grow(o.size_), o.data(), o.size_ * sizeof(DropFragment));
    }
    return *this;
  }
  DropFragments(DropFragments&& o) noexcept
      : data_(std::move(o.data_)), size_(std::exchange(o.size_, 0)), cap_(std::exchange(o.cap_, 0)) {}
  DropFragments& operator=(DropFragments&& o) noexcept {
    data_ = std::move(o.data_);
    size_ = std::exchange(o.size_, 0);
    cap_ = std::exchange(o.cap_, 0);
    return *this;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const DropFragment* data() const { return data_.get(); }
  const DropFragment* begin() const { return data_.get(); }
  const DropFragment* end() const { return data_.get() + size_; }
  const DropFragment& operator[](size_t k) const { return data_[k]; }
  const DropFragment& back() const { return data_[size_ - 1]; }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  void push_back(const DropFragment& f) { *grow(1) = f; }
  // The last n places given back, unwritten or no longer wanted.
  void giveBack(size_t n) { size_ -= n; }
  // n more places at the end, unwritten, for the caller to fill.
  DropFragment* grow(size_t n) {
    if (n > cap_ - size_) reserve(size_ + n);
    DropFragment* at = data_.get() + size_;
    size_ += n;
    return at;
  }

 private:
  void reserve(size_t least) {
    const size_t cap = std::max<size_t>({least + least / 8, cap_ + cap_ / 4, 64});
    std::unique_ptr<DropFragment[]> bigger(new DropFragment[cap]);
    if (size_) std::memcpy(bigger.get(), data_.get(), size_ * sizeof(DropFragment));
    data_ = std::move(bigger);
    cap_ = cap;
  }
  std::unique_ptr<DropFragment[]> data_;
  size_t size_ = 0, cap_ = 0;
};

struct DropList {
  DropFragments frags;
  std::uint32_t box = 0;    // the box of the jet's drops that are not streaks
  ProjectedStub stub;       // the jet's stub, when its list begins the jet
  long long drops = 0;      // drops evaluated (of a thinned frame, its share)
  bool hidPicture = false;  // a point fell at or behind the camera plane
};

// The frame's values every jet's drops read; taken once, after the scenery.
struct DropFrame {
  Projection proj;  // with the pixel tables of tables
  std::shared_ptr<const PixelTables> tables;
  double H = 0;     // picture height
  double dt = 0;    // A, the time step
  Long SmZscr = 0;  // mirror height
  // A thinned frame draws the drops of every jet whose place in the jet is a multiple of thin.
  std::uint32_t thin = 1;
  // The lists are applied on another core than the one that computes them. Their fragments are
  // then stored past this core's cache, which would only have to give the lines up again, and a
  // drop behind the one before it at its pixel is left out (see LastLanding in
  // render/live_streams.cpp), so that the applying core reads fewer of them. On one core the list
  // is read next where it was written, and holds every drop.
  bool appliedElsewhere = false;
};
DropFrame DropFrameOf(const ModelState& m);

// The drops of one jet into out (cleared first): those of the portions k0 up to k1, thrown k0
// to k1 - 1 frames ago. Reads the histories and TabStrui of m, which nothing writes while drops
// are being computed. The lists of a jet's consecutive ranges, applied one after the other,
// draw what the list of the whole jet draws.
void ComputeJetDrops(const ModelState& m, const DropFrame& frame, const DrawGroup& dg, const JetJob& job,
                     DropList& out, int k0 = 0, int k1 = kHistSlots);
// Applies a jet's fragments to the picture and the depth buffer in their order.
void ApplyJetDrops(ModelState& m, Raster& gr, const DropList& list);
// The depth test of a drop or splash at its pixel, which lies inside the picture: true, and the
// cell taken, when it is nearer than what the cell holds; always true without a depth buffer
// (zbuf null), whose picture is W wide.
inline bool DropInFront(CameraState& cam, Long* zbuf, Long W, const DropFragment& f) {
  if (!zbuf) return true;
  Long& cell = zbuf[static_cast<size_t>(f.X) + static_cast<size_t>(f.Y) * static_cast<size_t>(W)];
  if (!(f.key < cell)) return false;
  cell = f.key;
  TouchZbuf(cam, f.X, f.Y);
  return true;
}

// Draws jet NumStrui of nozzle stchet of group Ngr for the slot i of the frame, after writing
// that slot's portion. Draws into gr with the depth test of the projection.
void DrawLiveStream(ModelState& m, Raster& gr);

namespace live_detail {

// The splash angle factor: the same steps of 1/1.1 degree with the finer half turn.
constexpr double kSplashStep = kHalfTurnFine / 1.1 / 180;

// Sine and cosine of a random angle, to about 3e-8: the angle itself is random, so the drop
// loop does not pay for the last digits.
inline void SinCosCoarse(double x, double& s, double& c) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00, kPio2Lo = 6.07710050650619224932e-11;
  const Long q = CLng(x * kTwoOverPi);
  const double r = (x - q * kPio2Hi) - q * kPio2Lo;
  const double z = r * r;
  const double sr = r + r * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
  const double cr = 1.0 - 0.5 * z + z * z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320)));
  const double v[2] = {sr, cr};
  s = v[q & 1] * (1.0 - (q & 2));
  c = v[(q & 1) ^ 1] * (1.0 - ((q + 1) & 2));
}

// Cosine and sine of phi = u x 6.28 for a random u in [0, 1), from a table of 4096 steps with
// linear interpolation (to about 3e-7): the scatter direction of a drop.
struct TurnTable {
  static constexpr int kSteps = 4096;
  double cs[kSteps + 1][2];
  TurnTable() {
    for (int k = 0; k <= kSteps; ++k) {
      const double phi = kTurn * k / kSteps;
      cs[k][0] = std::cos(phi);
      cs[k][1] = std::sin(phi);
    }
  }
  void at(float u, double& c, double& s) const {
    const double x = static_cast<double>(u) * kSteps;
    int k = static_cast<int>(x);
    k = k < 0 ? 0 : (k >= kSteps ? kSteps - 1 : k);
    const double f = x - k;
    c = cs[k][0] + (cs[k + 1][0] - cs[k][0]) * f;
    s = cs[k][1] + (cs[k + 1][1] - cs[k][1]) * f;
  }
};
const TurnTable& Turns();

// Sine and cosine of a small angle (|d| < 0.05) by their series, to a few parts in 1e17.
inline void SinCosSmall(double d, double& s, double& c) {
  const double z = d * d;
  s = d * (1 - z * (1.0 / 6) * (1 - z * (1.0 / 20) * (1 - z * (1.0 / 42))));
  c = 1 - z * 0.5 * (1 - z * (1.0 / 12) * (1 - z * (1.0 / 30) * (1 - z * (1.0 / 56))));
}

// The sine and cosine of base + d from those of base: the drop angles scatter by a fraction of
// a degree around their portion's, so the drop loop turns the portion's values instead of
// evaluating the angle afresh.
inline void TurnBy(double base, double sb, double cb, double d, double& s, double& c) {
  if (d == 0) {
    s = sb;
    c = cb;
  } else if (std::fabs(d) < 0.005) {
    // The usual scatter, well under a degree: two terms of each series reach 1e-20.
    const double z = d * d;
    const double sd = d * (1 - z * (1.0 / 6) * (1 - z * (1.0 / 20)));
    const double cd = 1 - z * 0.5 * (1 - z * (1.0 / 12) * (1 - z * (1.0 / 30)));
    s = sb * cd + cb * sd;
    c = cb * cd - sb * sd;
  } else if (std::fabs(d) < 0.05) {
    double sd, cd;
    SinCosSmall(d, sd, cd);
    s = sb * cd + cb * sd;
    c = cb * cd - sb * sd;
  } else {
    SinCos(base + d, s, c);
  }
}

// ComputeJetDrops drop by drop with every rounding checked, as a jet whose values cannot be
// proved in range is drawn: the plain form of the loop, which the batches must match exactly.
void ComputeJetDropsOneByOne(const ModelState& m, const DropFrame& frame, const DrawGroup& dg, const JetJob& job,
                             DropList& out, int k0 = 0, int k1 = kHistSlots);

// Whether no drop of a portion can show (speeds within vb, flight times within [t0, t1]), and the
// same for portions k0 up to kEnd of a jet, several at a time, into sunk[k]: portion k flies
// from k dt to (k + 1) dt, widened by a part in a million. The drop loop skips sunk portions.
bool PortionSunkOne(double vb, double t0, double t1, Long mirror);
void PortionsSunk(const double* vb, int k0, int kEnd, double dt, Long mirror, bool* sunk);

// The decisions below are taken on random numbers, so they are written without branches: a
// branch on a coin toss is mispredicted every other drop.
inline double Sign(double v) { return static_cast<double>(static_cast<int>(v > 0) - static_cast<int>(v < 0)); }

// Whether the drop batches go four lanes at a time: on when the processor has AVX. Tests turn it
// off to hold the two-lane batches to the same fragments; turning it on where the processor
// lacks AVX leaves it off. Answers whether the wide lanes are in use afterwards.
bool WideLanes();
bool UseWideLanes(bool on);

}  // namespace live_detail

}  // namespace quillon
