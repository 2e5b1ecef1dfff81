// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "engine/frame_sink.h"
#include "link/timecode_link.h"
#include "ui/window.h"

namespace quillon {

// A recording fed as the LTC input at the pace of the ticks: each tick takes as many samples as
// the tick lasts, then silence once the recording has run out.
class RecordedAudioInput : public AudioInput {
 public:
  bool load(const std::string& path, std::string& why);
  bool start(std::string& why) override { return loaded_ || (why = "нет записи", false); }
  void stop() override {}
  int sampleRate() const override { return rate_; }
  void take(std::vector<float>& out, double tickMs) override;
  bool loaded() const { return loaded_; }

 private:
  std::vector<float> samples_;
  double at_ = 0;  // samples handed so far, with the fraction a tick leaves
  int rate_ = kLtcSampleRate;
  bool loaded_ = false;
};

// frmTimecode: the show's timecode out (Art-Net, MIDI Time Code, LTC audio) and the chase of a
// timecode source, at one rate and under one offset, with a large readout of the label.
class TimecodeWindow : public Window, public FrameSink {
 public:
  explicit TimecodeWindow(Fountain& f);

  Label Label1{this, "Label1"};  // "Частота кадров:"
  ComboBox cboRate{this, "cboRate"};
  Label Label2{this, "Label2"};  // "Смещение:"
  TextBox txtOffset{this, "txtOffset"};
  Frame Frame1{this, "Frame1"};  // "Выход"
  CheckBox chkArtNetTC{this, "chkArtNetTC"};
  CheckBox chkMTC{this, "chkMTC"};
  CheckBox chkLTC{this, "chkLTC"};
  ComboBox cboLtcDevice{this, "cboLtcDevice"};
  Frame Frame2{this, "Frame2"};  // "Источник"
  ControlArray<OptionButton> optSource;  // (0) none, (1) LTC, (2) MTC, (3) Art-Net
  Label Label3{this, "Label3"};          // "Свободный ход, кадров:"
  TextBox txtFreewheel{this, "txtFreewheel"};
  Label lblTimecode{this, "lblTimecode"};
  Label lblMidi{this, "lblMidi"};
  Label lblStatus{this, "lblStatus"};
  CommandButton cmdLtcWav{this, "cmdLtcWav"};  // the music with the LTC beside it as a WAV file

  // The chase's part of a tick, before the show step: the source's labels, the show time they
  // give and an open sound track set to follow it.
  void beforeTick();
  // The output's part, a sink of the finished frame: the label of its show time out (the chased
  // time while chasing), and the readout.
  void frameDone(const FinishedFrame& frame) override;
  // `ltc-in`: a recording as the LTC input from now on.
  bool feedRecording(const std::string& path, std::string& why);
  // `ltc-out`: the LTC of `seconds` s of show from its current position into a WAV file, a part
  // at a time; the reason when it fails, else empty.
  std::string writeLtcWav(FileWriter& writer, const std::string& path, double seconds) const;
  // "Записать WAV с LTC...": the whole track's music (or the program's length of silence) on
  // channel 1 and the LTC on channel 2 into the file the dialog names, the outcome in lblStatus.
  void exportLtcWav();
  // The show time the timecode stands for now, ms.
  double showMs() const;
  // The label of the current show time.
  std::string timecodeText() const;
  // Settings and controls from the project's timecode keys, after a load or an undo.
  void restore();

 private:
  void build();
  void wire();
  void save();
  void applyRate(TcRate r, bool chosen);
  void applySource(TcSource s);
  void startLtcOut();
  void showMidi(const std::string& why);
  // The readout: the current label, or "нет сигнала" in red while a chase hears nothing.
  void showReadout();
  AudioInput* audioIn();
  bool restoring_ = false;
  Timecode offsetLabel_{1, 0, 0, 0};
  TimecodeLink link_;
  RecordedAudioInput recording_;
};

}  // namespace quillon
