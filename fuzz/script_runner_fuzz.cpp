// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as an automation script, run through the whole program headless. A few lines are
// kept within bounds first, because what they ask for is legitimate but slow or reaches outside
// the run: writing files, sleeping, long runs of ticks, huge pictures.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/headless.h"
#include "script/runner.h"
#include "ui/fountain.h"

namespace {

bool Starts(const std::string& line, const char* word) {
  const std::string w(word);
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line.compare(first, w.size(), w) == 0;
}

std::string Bounded(const std::string& script) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line)) {
    if (Starts(line, "save-view") || Starts(line, "sleep")) continue;
    if (Starts(line, "tick")) line = "tick";
    if (Starts(line, "size")) {
      std::istringstream words(line);
      std::string cmd;
      long long w = 0, h = 0;
      words >> cmd >> w >> h;
      if (w * h > 320 * 240) continue;
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  using namespace quillon;
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  f.frmGraph.resizePicture(160, 120);
  std::ostringstream out, err;
  ScriptRunner runner(f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, {}}, out, err);
  std::istringstream in(Bounded(std::string(reinterpret_cast<const char*>(data), size)));
  const int status = runner.run(in);
  if (status != 0 && status != 2) __builtin_trap();
  return 0;
}
