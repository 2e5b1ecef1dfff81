// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/render_context.h"

namespace quillon {

void RenderContextDeleter::operator()(RenderContext* c) const { delete c; }

RenderContext& RenderContextOf(const ModelState& m) {
  // Made on the thread that ticks, before any drawing thread can ask for it.
  if (!m.render.context) m.render.context.reset(new RenderContext);
  return *m.render.context;
}

}  // namespace quillon
