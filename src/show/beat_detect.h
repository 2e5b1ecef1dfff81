// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beats of a sound track: aubio's beat tracker finds them, the onset strengths of the low
// band decide which of a beat and its off-beat is the beat, and each mark is moved onto the
// onset it stands for. The result is a beat grid: a tempo, the first beat and every beat.
#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

struct BeatGrid {
  double tempoMs = 0;          // ms per beat: the least-squares slope of the marks over their index
  double firstMs = 0;          // the first mark, ms
  std::vector<double> marks;   // beat marks, ms from the start of the track, ascending
  double confidence = 0;       // 0..1: the share of low-band onset strength on the marks rather
                               // than half-way between them
  bool empty() const { return marks.empty(); }
  bool operator==(const BeatGrid& o) const {
    return tempoMs == o.tempoMs && firstMs == o.firstMs && marks == o.marks && confidence == o.confidence;
  }
};

// What the detection saw beside its result, for the accuracy figures: the tracker's own beats
// and the two tempo estimates, so that the choice between them can be measured.
struct BeatDetectReport {
  double trackerBpm = 0;     // aubio's own tempo estimate at the end of the track
  double soundTouchBpm = 0;  // SoundTouch's BPMDetect over the whole track
  std::vector<double> trackerMarks;  // the beats aubio's tracker gave, ms
  int movedToOffBeat = 0;    // of those, how many lay nearer the off-beat than a mark
  std::string error;         // why nothing was detected when the detector could not run
};

// Mono samples in -1..1 at `rate` Hz. Stops early with an empty grid when cancel becomes true.
BeatGrid DetectBeats(const std::vector<float>& mono, int rate, const std::atomic<bool>* cancel = nullptr,
                     BeatDetectReport* report = nullptr);
// The file read with libsndfile, its channels mixed down; empty when it cannot be read.
BeatGrid DetectBeatsInFile(const std::string& path, const std::atomic<bool>* cancel = nullptr,
                           BeatDetectReport* report = nullptr);

// The grid's tempo and first beat derived again from its marks; the confidence is kept.
void RefreshGrid(BeatGrid& g);
// ms per beat that fits the marks best (least squares over their index); 0 for fewer than two.
double MarksTempoMs(const std::vector<double>& marks);

// Detection off the frame tick's thread: start() returns at once, poll() says when it is done.
class BeatDetector {
 public:
  ~BeatDetector() { cancel(); }
  void start(const std::string& path);
  // True once a result is in; the first call after it arrived also sets fresh.
  bool poll(bool* fresh = nullptr);
  // Blocks until the detection in flight ends (at most timeoutMs); true when a result is in.
  bool wait(int timeoutMs);
  bool running() const { return job_.valid(); }
  const BeatGrid& result() const { return result_; }
  void cancel();

 private:
  std::shared_ptr<std::atomic<bool>> stop_;
  std::future<BeatGrid> job_;
  BeatGrid result_;
  bool ready_ = false, freshPending_ = false;
};

}  // namespace quillon
