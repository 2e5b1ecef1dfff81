// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nozzle_bank.h"

#include <cmath>

namespace quillon {

namespace {

// Fills a group's TabStrui block with the jets of its nozzle type. Slots 0..2 of a row take the
// exit point, 3 the azimuth, 4 and 5 the two angles and 7 the velocity factor; the jet count sits
// in slot 6 of row 0. StruiGroupe picks the layout from the working TypeNasadki and builds it from
// the ring, crown and fan helpers, which write through Jets. StruiAllGroupes has to load Ngr and
// TypeNasadki before each call.
struct Jets {
  ModelState& m;
  int g;
  void count(int n) { m.stores.Strui(g, 0, 6) = static_cast<Single>(n); }
  void exit(int j, double x, double y) {
    m.stores.Strui(g, j, 0) = static_cast<Single>(CLng(x));
    m.stores.Strui(g, j, 1) = static_cast<Single>(CLng(y));
    m.stores.Strui(g, j, 2) = 0;
  }
  // Jet j on a circle of radius r at azimuth a.
  void onRing(int j, Single a, double r) {
    exit(j, static_cast<double>(CSng(std::cos(a))) * r, static_cast<double>(CSng(std::sin(a))) * r);
    m.stores.Strui(g, j, 3) = a;
  }
  // Sets the exit and azimuth only; the angles and velocity factor still have to be written by the
  // caller.
  void centre(int j) {
    exit(j, 0, 0);
    m.stores.Strui(g, j, 3) = 0;
  }
  void angles(int j, double angleA, double angleB, double velocity) {
    m.stores.Strui(g, j, 4) = CSng(angleA);
    m.stores.Strui(g, j, 5) = CSng(angleB);
    m.stores.Strui(g, j, 7) = CSng(velocity);
  }
};

// Rotating heads: n jets evenly round a 15 cm ring, leaning back by 10 steps.
void Rotating(Jets& s, int n) {
  s.count(n);
  for (int j = 0; j < n; ++j) {
    s.onRing(j, CSng(kTurn / n * j), 15);
    s.angles(j, 99, -10, 1);
  }
}

// Twelve jets round a ring, a quarter spacing off the axes.
void Crown(Jets& s, int first, double r, double angleA, double angleB, double velocity) {
  // Leaves the jet count to the caller, since types 4 and 5 add more jets after these twelve.
  for (int j = 0; j < 12; ++j) {
    // An axis would need j + 0.25 to be 0, 3, 6 or 9, which no whole j gives; jet 0 stands at 7.5
    // degrees.
    s.onRing(first + j, CSng((j + 0.25) * kTurn / 12), r);
    s.angles(first + j, angleA, angleB, velocity);
  }
}

// n jets on a line of half-length L across the nozzle; B and the velocity factor as functions
// of t = j / (n - 1).
template <class B, class V>
void Fan(Jets& s, int n, double L, Single azimuth, B beta, V velocity) {
  s.count(n);
  for (int j = 0; j < n; ++j) {
    // Needs n of at least 2, or the divisor is 0.
    const double t = static_cast<double>(j) / (n - 1);
    // Runs from -L to L: with n = 7 and L = 50, jet 0 is at -50, jet 1 at -33.3 (stored as -33),
    // jet 3 at 0.
    s.exit(j, (2.0 * j / (n - 1) - 1) * L, 0);
    s.m.stores.Strui(s.g, j, 3) = azimuth;
    s.angles(j, 99, beta(t), velocity(j, t));
  }
}

}  // namespace

const std::vector<std::string>& NozzleTypeNames() {
  static const std::vector<std::string> names = {"00-Форсунка",
                                                 "01-Rotating(3 струи)",
                                                 "02-Rotating(5 струй)",
                                                 "03-Rotating(7 струй)",
                                                 "04-Bouquet(13 струй)",
                                                 "05-FDeLis(19 струй)",
                                                 "06-Lily(12 струй)",
                                                 "07-Hourglass(12 струй)",
                                                 "08-Round1(d=0.5/12 струй/угол=90 )",
                                                 "09-Pika1(L=1м/7 струй/ вертикал)",
                                                 "10-Pika2(L=0.15м/13 струй/ параболы)",
                                                 "11-Finger RA110",
                                                 "12-Finger1(23 струи)",
                                                 "13-3 струи вправо",
                                                 "14-3 струи влево"};
  return names;
}

void StruiGroupe(ModelState& m) {
  const int g = m.group.Ngr;
  if (g < 0 || g >= kGroups) return;
  Jets s{m, g};
  const Single across = CSng(kQuarterTurnFine);
  const double f65 = static_cast<double>(0.65f), f75 = static_cast<double>(0.75f), f8 = static_cast<double>(0.8f);
  auto one = [](int, double) { return 1.0; };
  // Rises up to jet last, then falls, so last must be the middle jet for an even shape. With n = 7
  // and last = 3 the ends get 0.5, jets 2 and 4 get 0.833 and jet 3 gets 1.
  auto peak = [](int last) { return [last](int j, double t) { return j <= last ? t + 0.5 : 1.5 - t; }; };
  switch (m.group.TypeNasadki) {
    case 0:
      // Slot 5 stays as it was: the single jet takes the group's own angle B.
      s.count(1);
      s.centre(0);
      m.stores.Strui(g, 0, 4) = 99;
      m.stores.Strui(g, 0, 7) = 1;
      break;
    case 1:
      Rotating(s, 3);
      break;
    case 2:
      Rotating(s, 5);
      break;
    case 3:
      Rotating(s, 7);
      break;
    case 4:
      s.count(13);
      Crown(s, 0, 5, 90, 0, f75);
      s.centre(12);
      s.angles(12, 99, 0, 1);
      break;
    case 5:
      s.count(19);
      Crown(s, 0, 10, 85, 0, f65);
      for (int j = 12; j < 18; ++j) {
        // The first inner jet stands at 22.5 degrees, halfway between the outer jets at 7.5 and
        // 37.5; the other five keep the same gap.
        s.onRing(j, CSng((j - 12 + 0.375) * kTurn / 6), 5);
        s.angles(j, 95, 0, f8);
      }
      s.centre(18);
      s.angles(18, 99, 0, 1);
      break;
    case 6:
      s.count(12);
      Crown(s, 0, 10, 90, 0, 1);
      break;
    case 7:
      s.count(12);
      Crown(s, 0, 25, 105, 5, 1);
      break;
    case 8:
      s.count(12);
      Crown(s, 0, 25, 99, 0, 1);
      break;
    case 9:
      Fan(
          s, 7, 50, 0, [](double) { return 0.0; }, peak(3));
      break;
    case 10:
      // Angle B falls from 25 at jet 0 to -25 at jet 12, while the velocity peaks at jet 6.
      Fan(
          s, 13, 7.5, across, [](double t) { return -(t - 0.5) * 50; }, peak(6));
      break;
    case 11:
      Fan(
          s, 13, 10, across, [](double t) { return -(t - 0.5) * 50; }, one);
      break;
    case 12:
      Fan(
          s, 23, 50, across, [](double t) { return -(t - 0.5) * 150; }, one);
      break;
    case 13:
      Fan(
          s, 3, 7.5, across, [](double t) { return -10 - t * 5; }, [](int, double t) { return 1 - t * 0.25; });
      break;
    case 14:
      // Mirrors type 13 end for end: B runs 15, 12.5, 10 against -10, -12.5, -15, and the factor
      // 0.75, 0.875, 1 against 1, 0.875, 0.75.
      Fan(
          s, 3, 7.5, across, [](double t) { return 15 - t * 5; }, [](int, double t) { return 0.75 + t * 0.25; });
      break;
    default:
      break;  // a type no list offers: the block stays as it was
  }
}

void StruiAllGroupes(ModelState& m) {
  // Keeps the loop within the table whatever NgrMax holds; -1 visits no group.
  const Long last = Clamp<Long>(m.group.NgrMax, -1, kGroups - 1);
  for (Long g = 0; g <= last; ++g) {
    m.group.Ngr = g;
    // StruiGroupe reads the type from the working copy only. After the loop TypeNasadki still
    // holds the last visited group's type, although Ngr is back at 0.
    m.group.TypeNasadki = CInt(m.stores.GR(g, grp::TypeNasadki));
    StruiGroupe(m);
  }
  m.group.Ngr = 0;
}

}  // namespace quillon
