// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The automation runner: drives the windows of one Fountain from a script, line by line, and
// writes what the lines ask for. Its lines and names are those of the automation guide.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace quillon {

class Fountain;
class Control;
class Form;

// The scripted services the runner steers: dialogs, the sound track, the random generator and
// the clock; and how `sleep` waits (a front end delivers its events meanwhile).
struct ScriptServices {
  ScriptedFileDialog* files = nullptr;
  SilentSoundDevice* sound = nullptr;
  Random* random = nullptr;
  ScriptClock* clock = nullptr;
  // Waits ms of real time while the platform delivers its events; without it the runner sleeps.
  std::function<void(int ms)> wait;
};

class ScriptRunner {
 public:
  ScriptRunner(Fountain& f, ScriptServices s, std::ostream& out, std::ostream& err);
  // Runs every line; 0 when all ran, 2 after the first line that could not run.
  int run(std::istream& in);
  // Runs one line; throws ScriptError when it cannot.
  void runLine(const std::string& line);

  // A print target beyond controls and variables: `print WORD ARGS...`.
  using Printer = std::function<std::string(Fountain&, const std::vector<std::string>& args)>;
  static void addPrinter(const std::string& word, Printer p);
  // Runs once, before the first line that is not `answer` (or at the end): the start-up's
  // questions, such as the recovery of an autosave, take the answers queued before.
  std::function<void()> atStart;
  // Where `answer` queues its answers for the program's questions.
  void answerQuestionsIn(RecordingMessageBox* m) { questions_ = m; }

 private:
  Fountain& f_;
  ScriptServices s_;
  std::ostream& out_;
  std::ostream& err_;
  RecordingMessageBox* questions_ = nullptr;
};

struct ScriptError {
  std::string reason;
};

// Helpers shared with printers.
std::string FormatSingle(float v);
std::string FormatDouble(double v);
std::string FormatBool(bool v);
// An integer of at most 32 bits; anything else is a value of the wrong kind.
// The ranged forms refuse what their target cannot hold, also beyond 32 bits (a seed).
long long ParseInteger(const std::string& word);
long long ParseInteger(const std::string& word, long long lo, long long hi);
int ParseInt(const std::string& word);
float ParseSingle(const std::string& word);
double ParseNumber(const std::string& word);

}  // namespace quillon
