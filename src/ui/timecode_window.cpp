// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timecode_window.h"

#include <cmath>

#include "ui/fountain.h"

namespace quillon {

namespace {
// Keeps the timecode settings, their controls and the project's keys in step, and ties the show to
// incoming and outgoing timecode. Control handlers write to the shared TimecodeState and save to
// the project; restore() goes the other way by setting the controls under restoring_, which blocks
// saving. In a tick, beforeTick() advances the chase and steers the sound track, and frameDone()
// later sends the label and refreshes the readout. Both depend on the source that applySource()
// last selected.
constexpr const char* kRateNames[kTcRates] = {"24", "25", "29.97 DF", "30"};
// Indexed by TcRate and stored in projects: the order must follow the enum, and a changed string
// would no longer be found by restore().
constexpr const char* kRateKeys[kTcRates] = {"24", "25", "29.97df", "30"};
// Indexed by TcSource, as are the names below and the optSource buttons, so all three must keep
// one order.
constexpr const char* kSourceKeys[4] = {"none", "ltc", "mtc", "artnet"};
constexpr const char* kSourceNames[4] = {"Нет", "LTC", "MTC", "Art-Net"};
constexpr char kNoSignal[] = "нет сигнала";
constexpr char kDefaultDevice[] = "По умолчанию";
// Dark enough to read at 4.5:1 on the window's grey.
constexpr std::int32_t kRed = 0x0000A0;
constexpr std::int32_t kReadoutColour = 0x006400;  // green on the window's grey
constexpr int kMaxFreewheel = 1000;

std::optional<int> ParseFrames(const std::string& text) {
  // Four characters at most keep v at 9999 or less, so the sum cannot overflow before the limit is
  // tested. "0010" gives 10, while "1001" and "-1" are refused.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > kMaxFreewheel) return std::nullopt;
  return v;
}

// Returns the position of v in keys. The caller picks the result for an unknown or missing key: -1
// lets restore() tell that no rate was stored, 0 selects no source.
template <size_t N>
int IndexOf(const char* const (&keys)[N], const std::string& v, int otherwise) {
  for (size_t k = 0; k < N; ++k)
    if (v == keys[k]) return static_cast<int>(k);
  return otherwise;
}
}  // namespace

bool RecordedAudioInput::load(const std::string& path, std::string& why) {
  // Read into locals first, so a failed load leaves the previous recording and its position as
  // they were.
  std::vector<float> s;
  int rate = 0;
  if (!ReadMonoSamples(path, s, rate, why)) return false;
  samples_ = std::move(s);
  rate_ = rate;
  at_ = 0;
  loaded_ = true;
  return true;
}

void RecordedAudioInput::take(std::vector<float>& out, double tickMs) {
  // The position keeps its fraction so that rounding does not add up: at 44100 Hz a 25 ms tick is
  // 1102.5 samples, so the first tick takes 1102 and the second 1103. A negative tick counts as
  // zero.
  const double next = at_ + rate_ * (tickMs > 0 ? tickMs : 0) / 1000.0;
  const auto from = static_cast<std::int64_t>(std::floor(at_));
  const auto to = static_cast<std::int64_t>(std::floor(next));
  at_ = next;
  const auto size = static_cast<std::int64_t>(samples_.size());
  for (std::int64_t k = from; k < to; ++k) out.push_back(k < size ? samples_[static_cast<size_t>(k)] : 0.0f);
}

TimecodeWindow::TimecodeWindow(Fountain& f) : Window(f, "frmTimecode", "  Тайм-код", 4680, 4440, RGB(192, 192, 192)) {
  setKeyPreview(true);
  build();
  // Comes after build(), so the starting values set there reach no handler and save nothing.
  wire();
  std::string why;
  if (!f.sv.timecode.midi)
    showMidi("нет порта");
  else if (f.sv.timecode.midi->open(why))
    showMidi("");
  else
    showMidi(why);
  showReadout();
}

void TimecodeWindow::build() {
  place(Label1, 120, 150, 1500, 255).setCaption("Частота кадров:");
  place(cboRate, 1680, 120, 1320, 315);
  for (const char* n : kRateNames) cboRate.AddItem(n);
  cboRate.setListIndex(static_cast<int>(f.ms.timecode.rate));
  place(Label2, 120, 570, 1500, 255).setCaption("Смещение:");
  place(txtOffset, 1680, 540, 1320, 315);
  txtOffset.setText(TimecodeText(offsetLabel_));

  place(Frame1, 120, 960, 2160, 1560).setCaption("Выход");
  place(chkArtNetTC, 240, 1200, 1920, 300).setCaption("Art-Net");
  place(chkMTC, 240, 1560, 1920, 300).setCaption("MIDI (MTC)");
  place(chkLTC, 240, 1920, 1920, 300).setCaption("LTC (звук)");
  place(cboLtcDevice, 240, 2220, 1920, 315);
  cboLtcDevice.AddItem(kDefaultDevice);
  // Devices follow the default entry, so index 0 means the default and real devices start at 1.
  if (AudioOutput* out = f.sv.timecode.audioOut)
    for (const std::string& d : out->devices()) cboLtcDevice.AddItem(d);
  cboLtcDevice.setListIndex(0);

  place(Frame2, 2400, 960, 2160, 1560).setCaption("Источник");
  for (int k = 0; k < 4; ++k) {
    optSource.add(this, "optSource", k);
    place(optSource(k), 2520, 1200 + 330 * k, 1920, 300).setCaption(kSourceNames[k]);
  }
  optSource(0).setValue(true);
  place(Label3, 120, 2670, 2820, 255).setCaption("Свободный ход, кадров:");
  place(txtFreewheel, 3000, 2640, 900, 315);
  txtFreewheel.setText(std::to_string(f.ms.timecode.freewheel));

  place(lblTimecode, 120, 3060, 4440, 600).setCaption("");
  lblTimecode.setAlignment(Align::Center);
  lblTimecode.setFontSize(24);
  lblTimecode.setFontBold(true);
  lblTimecode.setForeColor(kReadoutColour);
  place(lblMidi, 120, 3720, 4440, 255);
  place(lblStatus, 120, 4020, 4440, 255);
}

void TimecodeWindow::wire() {
  TimecodeState& t = f.ms.timecode;
  cboRate.Click = [this, &t] {
    const int k = cboRate.ListIndex();
    if (k < 0 || k >= kTcRates) return;
    // A pick by the user marks the rate as chosen. While restoring_ is set the mark keeps its
    // value, so an automatic rate is not turned into a choice.
    applyRate(static_cast<TcRate>(k), !restoring_ || t.rateChosen);
    save();
  };
  txtOffset.Change = [this, &t] {
    const auto tc = ParseTimecode(txtOffset.Text(), t.rate);
    // Half-typed text only shows the expected form; the last valid offset stays in force and
    // nothing is saved.
    if (!tc) {
      lblStatus.setCaption("Смещение: ЧЧ:ММ:СС:КК");
      return;
    }
    lblStatus.setCaption("");
    offsetLabel_ = *tc;
    t.offset = *FrameCount(*tc, t.rate);
    t.lastOut = -1;
    showReadout();
    save();
  };
  chkArtNetTC.Click = [this, &t] {
    t.artNetOut = chkArtNetTC.Value() == 1;
    t.lastOut = -1;
    save();
  };
  chkMTC.Click = [this, &t] {
    t.mtcOut = chkMTC.Value() == 1;
    t.lastOut = -1;
    std::string why;
    // A port that is already open is left alone, since the MTC source uses the same one.
    if (t.mtcOut && f.sv.timecode.midi && !f.sv.timecode.midi->isOpen() && !f.sv.timecode.midi->open(why)) showMidi(why);
    save();
  };
  chkLTC.Click = [this, &t] {
    t.ltcOut = chkLTC.Value() == 1;
    t.lastOut = -1;
    startLtcOut();
    save();
  };
  cboLtcDevice.Click = [this, &t] {
    // The default entry is stored as an empty name, so its caption is never taken for a device.
    t.ltcDevice = cboLtcDevice.ListIndex() > 0 ? cboLtcDevice.Text() : std::string();
    startLtcOut();
    save();
  };
  for (int k = 0; k < 4; ++k)
    optSource(k).Click = [this, k] {
      applySource(static_cast<TcSource>(k));
      save();
    };
  txtFreewheel.Change = [this, &t] {
    const auto v = ParseFrames(txtFreewheel.Text());
    if (!v) {
      lblStatus.setCaption("Свободный ход: целое число кадров от 0 до " + std::to_string(kMaxFreewheel));
      return;
    }
    lblStatus.setCaption("");
    t.freewheel = *v;
    save();
  };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

// Switches the rate and recomputes the offset's frame count from its label. t.rate is set before
// the list index, so if that fires Click, the nested call stops at the equality test.
void TimecodeWindow::applyRate(TcRate r, bool chosen) {
  TimecodeState& t = f.ms.timecode;
  t.rateChosen = chosen;
  if (t.rate == r && cboRate.ListIndex() == static_cast<int>(r)) return;
  t.rate = r;
  cboRate.setListIndex(static_cast<int>(r));
  // The offset keeps its label; a label the new rate drops moves to the next one it has.
  if (!FrameCount(offsetLabel_, r)) offsetLabel_.frames = 2;
  // By now a label such as 00:01:00:00, which 29.97 DF skips, has become 00:01:00:02. Frame 0 is
  // the last resort for a label still refused.
  if (!FrameCount(offsetLabel_, r)) offsetLabel_ = Timecode{offsetLabel_.hours, offsetLabel_.minutes, offsetLabel_.seconds, 0};
  t.offset = FrameCount(offsetLabel_, r).value_or(0);
  // The caller may already be restoring, so the flag is put back to its old value, not cleared.
  const bool was = restoring_;
  restoring_ = true;
  txtOffset.setText(TimecodeText(offsetLabel_));
  restoring_ = was;
  link_.reset(t);
  showReadout();
}

// A loaded recording takes precedence over the device. The result can be null, so callers test it.
AudioInput* TimecodeWindow::audioIn() { return recording_.loaded() ? &recording_ : f.sv.timecode.audioIn; }

void TimecodeWindow::applySource(TcSource s) {
  TimecodeState& t = f.ms.timecode;
  // Read before t.source changes, because showMs() picks its clock by source. The chase then
  // starts from the time now shown: frame 100 at 40 ms gives 4000 ms.
  const double now = showMs();
  const TimecodeIo& io = f.sv.timecode;
  if (t.source == TcSource::ArtNet && io.listener) io.listener->close();
  if (t.source == TcSource::Ltc && audioIn()) audioIn()->stop();
  t.source = s;
  t.status = ChaseStatus::NoSignal;
  t.everHeard = false;
  t.heard = 0;
  t.chaseMs = t.heardShowMs = now;
  t.trackRunning = false;
  link_.reset(t);
  std::string why;
  bool ok = true;
  if (s == TcSource::ArtNet)
    ok = io.listener ? io.listener->listen(kArtNetPort, why) : (why = "нет сети", false);
  else if (s == TcSource::Mtc) {
    ok = io.midi ? (io.midi->isOpen() || io.midi->open(why)) : (why = "нет порта", false);
    if (!ok) showMidi(why);
  } else if (s == TcSource::Ltc)
    ok = audioIn() ? audioIn()->start(why) : (why = "нет входа", false);
  lblStatus.setCaption(ok ? std::string() : std::string(kSourceNames[static_cast<int>(s)]) + ": " + why);
  showReadout();
}

void TimecodeWindow::startLtcOut() {
  AudioOutput* out = f.sv.timecode.audioOut;
  const TimecodeState& t = f.ms.timecode;
  if (!out) {
    if (t.ltcOut) lblStatus.setCaption("LTC: нет звукового выхода");
    return;
  }
  // Stopping first lets one call serve a changed device, switching on and switching off.
  out->stop();
  if (!t.ltcOut) return;
  std::string why;
  if (!out->start(t.ltcDevice, kLtcSampleRate, why)) lblStatus.setCaption("LTC: " + why);
}

void TimecodeWindow::showMidi(const std::string& why) {
  lblMidi.setCaption(why.empty() ? "MIDI: порт «Quillon Timecode»" : "MIDI недоступен: " + why);
  lblMidi.setForeColor(why.empty() ? 0 : kRed);
}

// A chased source outranks an open track, which outranks the program's frame position times the
// period.
double TimecodeWindow::showMs() const {
  const ModelState& m = f.ms;
  if (m.timecode.source != TcSource::None) return m.timecode.chaseMs;
  if (m.audio.FlagOpenWave) return m.audio.PositionWaveMsec;
  return static_cast<double>(m.playback.KadrPos) * f.period();
}

std::string TimecodeWindow::timecodeText() const {
  const TimecodeState& t = f.ms.timecode;
  return TimecodeText(TimecodeOf(ShowFrame(showMs(), t.offset, t.rate), t.rate));
}

void TimecodeWindow::beforeTick() {
  TimecodeState& t = f.ms.timecode;
  const double P = f.period();
  // Until a rate is chosen it follows the frame period, so a changed period is picked up at the
  // next tick.
  if (!t.rateChosen && DefaultRate(P) != t.rate) {
    const bool was = restoring_;
    restoring_ = true;  // a rate that follows the period is no choice of the user's
    applyRate(DefaultRate(P), false);
    restoring_ = was;
  }
  if (t.source == TcSource::None) return;
  ChaseStep(t, P, link_.gather(t, f.sv.timecode, audioIn(), P));
  SoundDevice* sound = f.sv.sound;
  // Clearing the flag here makes a track opened later get its play() call.
  if (!f.ms.audio.FlagOpenWave || !sound) {
    t.trackRunning = false;
    return;
  }
  // trackRunning limits the pause to the tick on which the signal is lost.
  if (t.status == ChaseStatus::NoSignal) {
    if (t.trackRunning) sound->pause();
    t.trackRunning = false;
    return;
  }
  // Drift of up to two frames is tolerated, 80 ms at 25 fps, so the sound is not repositioned for
  // small differences.
  if (std::fabs(sound->positionMs() - t.chaseMs) > 2 * FrameMs(t.rate)) sound->seek(t.chaseMs);
  if (!t.trackRunning) sound->play();
  t.trackRunning = true;
}

void TimecodeWindow::showReadout() {
  const TimecodeState& t = f.ms.timecode;
  // The status is also NoSignal after choosing no source, so the source must be tested too.
  const bool lost = t.source != TcSource::None && t.status == ChaseStatus::NoSignal;
  lblTimecode.setCaption(lost ? kNoSignal : timecodeText());
  lblTimecode.setForeColor(lost ? kRed : kReadoutColour);
}

void TimecodeWindow::frameDone(const FinishedFrame& frame) {
  TimecodeState& t = f.ms.timecode;
  const DmxLinkState& dmx = f.ms.link.dmx;
  TimecodeTargets to;
  to.sender = f.sv.datagrams;
  // The DMX link's address serves only when a protocol is on and it is not multicast; otherwise
  // the text in frmDmx is parsed.
  if (dmx.protocol != 0 && !dmx.multicast)
    to.artNetAddress = dmx.address;
  else
    to.artNetAddress = ParseIpv4(f.frmDmx.txtAddress.Text());
  to.midi = f.sv.timecode.midi;
  to.audio = f.sv.timecode.audioOut;
  link_.output(t, t.source != TcSource::None ? t.chaseMs : frame.showTimeMs, to);
  showReadout();
  // An output error outranks the chase status. With neither, the caption stays, so messages from
  // the handlers remain readable.
  if (!t.error.empty())
    lblStatus.setCaption(t.error);
  else if (t.source != TcSource::None)
    lblStatus.setCaption(t.status == ChaseStatus::Locked      ? "Синхронизация"
                         : t.status == ChaseStatus::Freewheel ? "Свободный ход"
                                                              : "");
}

bool TimecodeWindow::feedRecording(const std::string& path, std::string& why) {
  TimecodeState& t = f.ms.timecode;
  if (!recording_.load(path, why)) return false;
  // Selecting LTC again restarts the chase on the new recording. Under another source it just
  // waits until LTC is selected.
  if (t.source == TcSource::Ltc) applySource(TcSource::Ltc);
  return true;
}

std::string TimecodeWindow::writeLtcWav(FileWriter& writer, const std::string& path, double seconds) const {
  const TimecodeState& t = f.ms.timecode;
  std::string error;
  std::unique_ptr<SavedFile> file = writer.begin(path, error);
  if (!file) return error.empty() ? std::string("cannot create the file") : error;
  const std::int64_t first = ShowFrame(showMs(), t.offset, t.rate);
  // Rounded to whole frames: 10 s at 29.97 fps is 299.7, so 300 are written.
  const auto frames = static_cast<std::int64_t>(std::llround(seconds * RealFps(t.rate)));
  const bool ok = WriteLtcWav(first, frames, t.rate, kLtcSampleRate,
                              [&file](const std::string& part) { return file->write(part.data(), part.size()); });
  // commit() runs only after each part was written; a failure returns without it.
  if (!ok || !file->commit()) {
    error = file->error();
    return error.empty() ? std::string("cannot write the file") : error;
  }
  return std::string();
}

void TimecodeWindow::save() {
  // Handlers fired during a restore would otherwise write half-restored settings over the
  // project's keys.
  if (restoring_) return;
  const TimecodeState& t = f.ms.timecode;
  ProjectExtra& x = f.ms.extra;
  // A missing key means that the rate follows the period, so an unchosen rate is erased, not
  // stored.
  if (t.rateChosen)
    x.set("timecode.rate", kRateKeys[static_cast<int>(t.rate)]);
  else
    x.erase("timecode.rate");
  x.set("timecode.offset", TimecodeText(offsetLabel_));
  x.set("timecode.artnet", t.artNetOut ? "1" : "0");
  x.set("timecode.mtc", t.mtcOut ? "1" : "0");
  x.set("timecode.ltc", t.ltcOut ? "1" : "0");
  x.set("timecode.ltc_device", t.ltcDevice);
  x.set("timecode.source", kSourceKeys[static_cast<int>(t.source)]);
  x.set("timecode.freewheel", std::to_string(t.freewheel));
}

void TimecodeWindow::restore() {
  const ProjectExtra& x = f.ms.extra;
  TimecodeState& t = f.ms.timecode;
  restoring_ = true;
  // The rate goes first because the offset text below is parsed at t.rate.
  const int rate = IndexOf(kRateKeys, x.get("timecode.rate"), -1);
  if (rate >= 0) {
    t.rateChosen = true;
    applyRate(static_cast<TcRate>(rate), true);
  } else {
    applyRate(DefaultRate(f.period()), false);
  }
  txtOffset.setText(x.get("timecode.offset", "01:00:00:00"));
  chkArtNetTC.setValue(x.get("timecode.artnet") == "1" ? 1 : 0);
  chkMTC.setValue(x.get("timecode.mtc") == "1" ? 1 : 0);
  const std::string device = x.get("timecode.ltc_device");
  // A stored device that is not in the list falls back to the default entry. This is settled
  // before chkLTC is set, whose handler starts the output on t.ltcDevice.
  int d = 0;
  for (int k = 1; k < cboLtcDevice.ListCount(); ++k)
    if (cboLtcDevice.List(k) == device) d = k;
  cboLtcDevice.setListIndex(d);
  t.ltcDevice = d > 0 ? device : std::string();
  chkLTC.setValue(x.get("timecode.ltc") == "1" ? 1 : 0);
  optSource(IndexOf(kSourceKeys, x.get("timecode.source"), 0)).setValue(true);
  txtFreewheel.setText(x.get("timecode.freewheel", "10"));
  restoring_ = false;
}

}  // namespace quillon
