// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timecode out and in: the settings of the timecode window and what the output and the chase
// keep from tick to tick.
#include <cstdint>
#include <string>

#include "show/timecode.h"

namespace quillon {

enum class TcSource : int { None = 0, Ltc = 1, Mtc = 2, ArtNet = 3 };

// Where a chase stands.
enum class ChaseStatus : int {
  NoSignal = 0,   // nothing heard yet, or lost for longer than the freewheel: the show stands
  Locked = 1,     // labels arrive
  Freewheel = 2,  // labels missing for a while: the show runs on at its own pace
};

struct TimecodeState {
  TcRate rate = TcRate::Fps25;  // the rate of every output and of the chase
  bool rateChosen = false;      // false: the rate follows the frame period
  std::int64_t offset = 25 * 3600;  // frame count of the label of show time 0 (01:00:00:00 at 25)
  bool artNetOut = false;           // Art-Net OpTimeCode to the DMX target
  bool mtcOut = false;              // MIDI Time Code to the program's sequencer port
  bool ltcOut = false;              // LTC audio to the chosen output device
  std::string ltcDevice;            // that device, empty for the system's default
  TcSource source = TcSource::None;
  std::int32_t freewheel = 10;  // frames a chase runs on without labels before the show stops, 0..1000

  // Output.
  std::int64_t shown = 0;        // frame count of the current label (the readout)
  std::int64_t lastOut = -1;     // frame count of the label last sent; -1 after a (re)start
  int mtcPiece = 0;              // next quarter frame, 0 or 4
  Timecode mtcLabel;             // the label the quarter frames in flight describe
  long long artNetPackets = 0;   // OpTimeCode datagrams sent
  long long mtcMessages = 0;     // quarter frames and full frames sent
  std::string error;             // the last output's failure, empty while all goes out

  // Chase.
  ChaseStatus status = ChaseStatus::NoSignal;
  double clockMs = 0;      // the chase's own clock: the ticks' lengths summed, ms
  double heardAtMs = 0;    // clockMs when the last label was heard
  double heardShowMs = 0;  // the show time that label stood for at that moment, ms
  double chaseMs = 0;      // the show time the chase puts the show at this tick, ms
  bool everHeard = false;  // a label arrived since the source was chosen
  bool trackRunning = false;  // the chase set the open sound track playing
  long long heard = 0;        // labels heard since the source was chosen
};

}  // namespace quillon
