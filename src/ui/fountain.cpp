// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fountain.h"

#include "ui/autosave.h"
#include "ui/control_help.h"
#include "ui/recent_files.h"
#include "ui/show_transport.h"
#include "ui/typed_values.h"

namespace quillon {

// Assembles the running program once its members exist: messages go through the translating
// wrapper, the windows share one journal and one reply for choices nobody handles, and the frame
// outputs are registered. After that load() brings up the main window, setLanguage() switches the
// texts and tells its listeners, and end() shuts down once. The start timer raises
// onFrameClockStart a single time, held by frameClockRunning.
Fountain::Fountain(Services services) : sv(services) {
  // The wrapper must take the platform's box before sv.messages is redirected; the other way round
  // it would hold itself and a message would call itself without end.
  shownMessages_.inner = sv.messages;
  if (sv.messages) sv.messages = &shownMessages_;
  forms_ = {&frmMDI,   &frmAbout,   &frm1,       &frmSwitchGroupe, &frmParStream,
            &frmNasadki, &frmView,  &frmPosition, &frmFon,         &frmGraph,
            &frmDiagram, &frmProgram, &frmParam,  &frmProgrKam,    &frmCom,
            &frmDmx,   &frmPatch, &frmDmxMonitor, &frmVideo,
            &frmTimecode};
  for (Form* fm : forms_) fm->actionSink = &journal;
  WireRecentFiles(*this);
  for (Form* fm : forms_)
    fm->unhandledChoice = [this](MenuItem& item) { notice(notReadyText(translation.caption(item), frmMDI.mnuEnglish.Checked())); };
  onExtraRestored.push_back([this] { frmTimecode.restore(); });
  onExtraRestored.push_back([this] { frmPatch.restore(); });
  for (FrameSink* sink : std::initializer_list<FrameSink*>{&tplSink, &animationSink, &comSink, &dmxSink})
    frameSinks.add(*sink);
  InstallSpaceKey(*this);
  frameSinks.add(frmTimecode);
  Timer4.setInterval(500);
  Timer4.TimerEvent = [this] {
    frmView.Check2.setValue(1);
    // Switching the timer off at its first firing is what makes it one-shot.
    Timer4.setEnabled(false);
    if (!frameClockRunning) {
      frameClockRunning = true;
      if (onFrameClockStart) onFrameClockStart();
    }
  };
  frmMDI.addLanguageItems(sv.languages);
  InstallTypedValues(*this);
  InstallToolTips(*this);
  viewMouse.install();
}

// Trailing spaces and dots go first, then leading spaces: "  Export... " becomes "Export". A
// caption of nothing else leaves empty quotes.
std::string Fountain::notReadyText(const std::string& caption, bool english) {
  // Captions carry padding and the dots of a dialog to come; the message names the command.
  std::string name = caption;
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  const auto first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first);
  if (english) return "\"" + name + "\": this feature is not available yet.";
  return "«" + name + "»: эта функция пока недоступна.";
}

Form* Fountain::form(const std::string& name) const {
  for (Form* fm : forms_)
    if (fm->name() == name) return fm;
  return nullptr;
}

bool Fountain::setLanguage(const std::string& language) {
  // The language already in use succeeds without raising onLanguageChanged, so nothing is redrawn.
  if (language == translation.language()) return true;
  if (!language.empty() && !(sv.languages && sv.languages->catalogue(language))) return false;
  translation.use(sv.languages, language);
  captionsLanguageChanged();
  return true;
}

void Fountain::captionsLanguageChanged() {
  for (auto& h : onLanguageChanged) h();
}

void Fountain::load() {
  frmMDI.load();
  viewMouse.rememberStart();
}

void Fountain::end() {
  // The flag goes up before the windows hide, so an end() raised while they close returns here and
  // onEnd runs once.
  if (ended_) return;
  ended_ = true;
  // Before the windows go: their places as the user left them.
  arrangement.save();
  // A clean quit leaves no recovery behind.
  RemoveRecovery(*this);
  for (Form* fm : forms_) fm->Hide();
  if (onEnd) onEnd();
}

}  // namespace quillon
