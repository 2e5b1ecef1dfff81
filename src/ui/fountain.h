// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program: the state, the platform services and every window. main(), the tests
// and the script runner create one of these.
#include <functional>
#include <string>
#include <vector>

#include "app/model_state.h"
#include "ui/arrangement.h"
#include "engine/output_sinks.h"
#include "platform/services.h"
#include "ui/background_window.h"
#include "ui/beat_track.h"
#include "ui/camera_program_window.h"
#include "ui/com_window.h"
#include "ui/diagram_window.h"
#include "ui/dmx_monitor_window.h"
#include "ui/dmx_window.h"
#include "ui/edit_journal.h"
#include "ui/group_parameters_window.h"
#include "ui/group_switch_window.h"
#include "ui/jets_window.h"
#include "ui/main_window.h"
#include "ui/patch_window.h"
#include "ui/nozzle_bank_window.h"
#include "ui/pool_window.h"
#include "ui/program_editor_window.h"
#include "ui/program_window.h"
#include "ui/language.h"
#include "ui/translation.h"
#include "ui/timecode_window.h"
#include "ui/view_panel_window.h"
#include "ui/video_export_window.h"
#include "ui/view_mouse.h"
#include "ui/view_window.h"

namespace quillon {

// Messages shown in the interface language: every message of the program passes here.
class TranslatedMessages : public MessageBox {
 public:
  explicit TranslatedMessages(const Translation& t) : t_(t) {}
  MessageBox* inner = nullptr;
  void error(const std::string& text) override {
    if (inner) inner->error(t_.message(text));
  }
  void notice(const std::string& text) override {
    if (inner) inner->notice(t_.message(text));
  }
  void beep() override {
    if (inner) inner->beep();
  }
  // Questions pass too, or the program would take the quiet answer without asking.
  std::string ask(const std::string& text, const std::vector<Button>& buttons, const std::string& safe,
                  const std::string& quiet) override {
    if (!inner) return quiet;
    std::vector<Button> shown = buttons;
    for (Button& b : shown) b.caption = t_.message(b.caption);
    return inner->ask(t_.message(text), shown, safe, quiet);
  }

 private:
  const Translation& t_;
};

class Fountain {
 public:
  explicit Fountain(Services services);
  // A recording still going is handed to the disk while every window and service still lives.
  ~Fountain() { animationSink.finish(); }
  Fountain(const Fountain&) = delete;
  Fountain& operator=(const Fountain&) = delete;

  ModelState ms;
  Services sv;
  // The language the windows are shown in; set before the windows so that they may use it.
  Translation translation;
  // The Russian captions the short English set replaced.
  ReplacedCaptions replacedCaptions;

  MainWindow frmMDI{*this};
  AboutWindow frmAbout{*this};
  GroupParametersWindow frm1{*this};
  GroupSwitchWindow frmSwitchGroupe{*this};
  JetsWindow frmParStream{*this};
  NozzleBankWindow frmNasadki{*this};
  ViewPanelWindow frmView{*this};
  PoolWindow frmPosition{*this};
  BackgroundWindow frmFon{*this};
  ViewWindow frmGraph{*this};
  DiagramWindow frmDiagram{*this};
  ProgramWindow frmProgram{*this};
  // Before the program editor, whose position panel takes one of its labels.
  CameraProgramWindow frmProgrKam{*this};
  ProgramEditorWindow frmParam{*this};
  ComWindow frmCom{*this};
  DmxWindow frmDmx{*this};
  PatchWindow frmPatch{*this};
  DmxMonitorWindow frmDmxMonitor{*this};
  VideoExportWindow frmVideo{*this};
  TimecodeWindow frmTimecode{*this};

  // Where each finished frame goes; the program's own outputs are added at construction.
  FrameSinks frameSinks;
  TplRecordingSink tplSink{ms, ms, frmMDI.exportPanel, sv};
  AnimationFramesSink animationSink{ms, ms, ms, frmMDI.exportPanel, sv};
  ComLinkSink comSink{ms, ms, frmCom.tickPanel(), sv};
  DmxSink dmxSink{ms, frmDmx.tickPanel, sv};

  // The design's history of steps, fed by the doors of user input.
  EditJournal journal{*this};
  // The windows' places: the start layout, or the user's own arrangement kept.
  Arrangement arrangement{*this};
  // The 3D view's mouse: drag, wheel and double click through the camera panel.
  ViewMouse viewMouse{*this};

  // The one-shot start timer: enters the frame clock half a second after start-up.
  Timer Timer4{nullptr, "Timer4"};

  // Brings the program up as the desktop start does (Load of the main window).
  void load();
  // Every window, the main window first.
  const std::vector<Form*>& forms() const { return forms_; }
  Form* form(const std::string& name) const;

  // The set frame period in ms, read from its slider.
  int period() const { return frmSwitchGroupe.hsbPeriodKadra.Value(); }
  void message(const std::string& text) { if (sv.messages) sv.messages->error(text); }
  void notice(const std::string& text) { if (sv.messages) sv.messages->notice(text); }
  // What the user is told on choosing a command that does nothing yet, in the captions' language.
  static std::string notReadyText(const std::string& caption, bool english = false);

  // Shows the windows in language ("" for the Russian they are written in); false, nothing
  // changed, when it has no catalogue. A front end redraws every text on onLanguageChanged.
  bool setLanguage(const std::string& language);
  // The captions' language changed with no catalogue of its own (the short English set, or
  // Russian again after it): onLanguageChanged is told all the same.
  void captionsLanguageChanged();
  std::vector<std::function<void()>> onLanguageChanged;

  // The program ends at once: set by "Закрыть" and by closing the main window.
  void end();
  bool ended() const { return ended_; }
  std::function<void()> onEnd;
  // Raised after a load, an undo or a redo has put a new ProjectExtra into ms.extra: each
  // subsystem with keys there rebuilds its own settings and windows from them.
  std::vector<std::function<void()>> onExtraRestored;
  void extraRestored() {
    for (auto& f : onExtraRestored) f();
  }
  // Where autosaves go (set by a front end; none: no autosave), and the name this instance
  // writes its recovery file under.
  class RecoveryFolder* recovery = nullptr;
  std::string recoveryName;
  // The question about the editor's unwritten values is open, or its answer being carried out:
  // the selectors it puts back raise nothing.
  bool editorQuestionOpen = false;
  // Raised after a project file was saved or loaded under path (the recent files follow it).
  std::function<void(const std::string& path)> onProjectFile;
  // Raised when the start timer fires: a front end starts its frame clock then.
  std::function<void()> onFrameClockStart;
  bool frameClockRunning = false;
  // The drawing budget of a live frame, ms: the desktop's frame clock sets it, so that no setting
  // freezes the window; the script runner leaves it 0 and every frame draws all its drops.
  double liveDrawBudgetMs = 0;
  // What the last tick thinned its frame to (1: nothing).
  std::uint32_t lastThinned = 1;
  // The track strip and the beats; last, for it hooks into the callbacks above.
  BeatTrack beats{*this};

 private:
  TranslatedMessages shownMessages_{translation};
  std::vector<Form*> forms_;
  bool ended_ = false;
};

}  // namespace quillon
