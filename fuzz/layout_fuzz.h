// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One fuzz input as a file of the given layout: read and checked, and when the reader accepts it,
// loaded into a running program, its windows brought up to date and one frame drawn, so that a
// hostile value that passes the reader meets every place it is used.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "io/layout_text.h"
#include "io/player_import.h"
#include "io/project_file.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/project_commands.h"

namespace quillon::fuzz {

inline int LoadOne(const std::uint8_t* data, std::size_t size, LayoutKind kind) {
  static HeadlessServices hs;
  static Fountain* f = [] {
    auto* p = new Fountain(hs.services());
    p->load();
    p->frmGraph.resizePicture(48, 36);
    return p;
  }();
  static auto img = std::make_unique<ProjectImage>();
  ReadError err;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!ParseLayout(text, kind, *img, err)) {
    (void)ReadErrorMessage("fuzz.qln", err);
    return 0;
  }
  if (kind == LayoutKind::Project)
    ApplyProjectImage(f->ms, *img, nullptr);
  else
    ApplyPlayerImage(f->ms, *img, nullptr);
  InterfaceAfterLoad(*f, kind);
  FrameTick(*f);
  // What was loaded is written again exactly: the reader and the writer agree.
  if (kind == LayoutKind::Project) {
    auto again = std::make_unique<ProjectImage>();
    ReadError err2;
    if (!ParseLayout(LayoutText(*img, kind), kind, *again, err2)) __builtin_trap();
    if (again->scen != img->scen || again->groupes != img->groupes || again->grafFile != img->grafFile ||
        again->extra != img->extra)
      __builtin_trap();
  }
  return 0;
}

}  // namespace quillon::fuzz
