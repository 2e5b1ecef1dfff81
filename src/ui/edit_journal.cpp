// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/edit_journal.h"

#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "io/project_file.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"
#include "show/camera_program.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"
#include "ui/program_editor_window.h"

namespace quillon {

namespace {

// Keeps the undo history as sparse differences between two snapshots of the design. The outermost
// begin() takes one snapshot and its matching end() another; what differs becomes a step, or
// extends the last one while the same slider or text box keeps changing. Undo and redo snapshot
// the present design, write a step's old or new values into it and load the result back into the
// model. position_ parts the done steps from the undone, and savedAt_ is measured against it, so
// code that adds or drops steps must keep the two in line.
constexpr std::uint32_t kGroupFrom = kRecordValues;
constexpr std::uint32_t kScenFrom = kGroupFrom + kGroups * kRecordValues;
constexpr std::uint32_t kKamFrom = kScenFrom + kScenStoreSize;

// Turns a caption into a menu-ready name: "&Open..." becomes "Open". A caption of nothing but
// blanks, dots and colons gives "", on which labelOf falls back to the control's full name.
std::string Trim(std::string s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += c;
  while (!out.empty() && (out.back() == ' ' || out.back() == '.' || out.back() == ':')) out.pop_back();
  const auto first = out.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : out.substr(first);
}

}  // namespace

// k runs through the four stores end to end, so k == kGroupFrom is groupes[0]. There is no range
// check: k must stay below kDocumentValues. Steps keep these indices, so both directions must use
// the same layout.
Long& DocumentValue(ProjectImage& d, std::uint32_t k) {
  if (k < kGroupFrom) return d.project[k];
  if (k < kScenFrom) return d.groupes[k - kGroupFrom];
  if (k < kKamFrom) return d.scen[k - kScenFrom];
  return d.kam[k - kKamFrom];
}

void TakeDocument(Fountain& f, ProjectImage& doc) {
  ModelState& m = f.ms;
  // The record as a save would put it, with the model's own record left as it was.
  const auto kept = m.stores.ProjectRecord;
  // PutProject writes into the model's ProjectRecord, which is why a copy was set aside and goes
  // back once the image is taken.
  PutProject(m, f.frmView.chkRotation.Value() == 1);
  TakeProjectImage(m, doc);
  m.stores.ProjectRecord = kept;
}

void RestoreDocument(Fountain& f, const ProjectImage& doc) {
  ModelState& m = f.ms;
  const Long solo = m.group.NgrShow;
  m.stores.ProjectRecord = doc.project;
  // Solo is no part of the design: the group switch keeps showing what it showed.
  m.stores.ProjectRecord[prj::NgrShow] = solo;
  // The picture file is read again only when its name differs, so most undos do not touch the
  // disk. A file that cannot be read still leaves its name in the model, with no background
  // installed.
  if (m.pool.GrafFile != doc.grafFile) {
    Surface picture;
    const bool has = ReadBackgroundPicture(f.sv.images, doc.grafFile, picture);
    m.pool.GrafFile = doc.grafFile;
    InstallBackground(m, has ? &picture : nullptr);
  }
  m.group.NgrMax = m.stores.ProjectRecord[prj::NgrMax];
  m.stores.Groupes = doc.groupes;
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  m.stores.ScenStore = doc.scen;
  m.stores.ScenKamStore = doc.kam;
  m.extra = doc.extra;
  GetProject(m);
  SetInterfaceProject(f);
  InterfaceScen(f);
  BigIndicator(f);
  VarProgKam(m);
  f.frmProgrKam.InterfaceScenKam();
  m.render.redrawGraph = 1;
  m.render.redrawDiagram = 1;
}

std::size_t EditStep::bytes() const {
  return sizeof(EditStep) + label.capacity() + index.capacity() * sizeof(std::uint32_t) +
         (before.capacity() + after.capacity()) * sizeof(Long) + pictureBefore.capacity() + pictureAfter.capacity() +
         (extraBefore.items.size() + extraAfter.items.size()) * 64;
}

EditStep DiffDocuments(const ProjectImage& a, const ProjectImage& b) {
  EditStep s;
  // DocumentValue hands out a writable reference, hence the casts; the loop only reads through it.
  auto& ma = const_cast<ProjectImage&>(a);
  auto& mb = const_cast<ProjectImage&>(b);
  for (std::uint32_t k = 0; k < kDocumentValues; ++k) {
    const Long x = DocumentValue(ma, k), y = DocumentValue(mb, k);
    if (x == y) continue;
    s.index.push_back(k);
    s.before.push_back(x);
    s.after.push_back(y);
  }
  s.index.shrink_to_fit();
  s.before.shrink_to_fit();
  s.after.shrink_to_fit();
  if (a.grafFile != b.grafFile) {
    s.pictureChanged = true;
    s.pictureBefore = a.grafFile;
    s.pictureAfter = b.grafFile;
  }
  if (a.extra != b.extra) {
    s.extraChanged = true;
    s.extraBefore = a.extra;
    s.extraAfter = b.extra;
  }
  return s;
}

// Writes stored values, not increments, so d must be at the step's other end; on any other
// document the untouched values would mix two states.
void ApplyStep(ProjectImage& d, const EditStep& s, bool forward) {
  const auto& values = forward ? s.after : s.before;
  for (std::size_t k = 0; k < s.index.size(); ++k) DocumentValue(d, s.index[k]) = values[k];
  if (s.pictureChanged) d.grafFile = forward ? s.pictureAfter : s.pictureBefore;
  if (s.extraChanged) d.extra = forward ? s.extraAfter : s.extraBefore;
}

EditJournal::EditJournal(Fountain& f) : f_(f) {}
EditJournal::~EditJournal() = default;

// Without a clock every time is 0, so the merge window in end() never runs out.
double EditJournal::now() const { return f_.sv.clock ? f_.sv.clock->nowMs() : 0.0; }

std::string EditJournal::labelOf(const Control& c) const {
  std::string name;
  switch (c.kind()) {
    case ControlKind::MenuItem:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      name = Trim(c.Caption());
      break;
    default:
      break;
  }
  const Form* fm = c.kind() == ControlKind::Form ? static_cast<const Form*>(&c) : c.owner();
  const std::string window = fm ? Trim(fm->Caption()) : std::string();
  if (name.empty()) name = c.fullName();
  if (fm && fm != &c && !window.empty() && fm != &f_.frmMDI) name = window + ": " + name;
  // These windows edit the current group, so its number is part of the name, counted from 1: Ngr 2
  // reads "group 3". It is the group at the start of the action.
  if (fm == &f_.frm1 || fm == &f_.frmParStream || fm == &f_.frmNasadki)
    name += (f_.frmMDI.mnuEnglish.Checked() ? ", group " : ", группа ") + std::to_string(f_.ms.group.Ngr + 1);
  return name;
}

void EditJournal::begin(Control& c) {
  // An action raised inside another belongs to the outer one: only the first begin() takes a
  // snapshot.
  if (depth_++ > 0) return;
  before_ = std::make_unique<ProjectImage>();
  TakeDocument(f_, *before_);
  control_ = &c;
  label_ = labelOf(c);
  mergeable_ = c.kind() == ControlKind::ScrollBar || c.kind() == ControlKind::TextBox;
  restoredInside_ = false;
}

void EditJournal::end() {
  if (depth_ == 0 || --depth_ > 0) return;
  auto before = std::move(before_);
  if (!restoredInside_) {
    auto after = std::make_unique<ProjectImage>();
    TakeDocument(f_, *after);
    EditStep s = DiffDocuments(*before, *after);
    const double t = now();
    // Joining needs the last step to be the newest, from the same control and less than kMergeMs
    // old. A save made at this position also blocks it, since joining would remove the state that
    // was saved.
    const bool merge = mergeable_ && position_ > 0 && position_ == steps_.size() &&
                       steps_.back().mergeable && steps_.back().control == control_ &&
                       t - steps_.back().atMs < kMergeMs && savedAt_ != static_cast<long long>(position_);
    if (merge) {
      // One drag is one step: the difference from before the first of its moves.
      ApplyStep(*before, steps_.back(), false);
      // With 10 to 12 stored and 12 to 15 just made, before now holds 10, and the joined step is
      // 10 to 15. A drag that returns to 10 leaves no step at all.
      EditStep joined = DiffDocuments(*before, *after);
      steps_.pop_back();
      --position_;
      ++revision_;
      if (!joined.empty()) {
        s = std::move(joined);
      } else {
        s = EditStep{};
      }
    }
    if (!s.empty()) {
      s.label = label_;
      s.control = control_;
      s.atMs = t;
      s.mergeable = mergeable_;
      if (savedAt_ > static_cast<long long>(position_)) savedAt_ = -1;  // the saved design is in the redo part
      // A new change ends the redo part: with 5 steps and position_ 3, the last two go.
      steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
      steps_.push_back(std::move(s));
      ++position_;
      ++revision_;
      std::size_t total = bytes();
      // The oldest steps go first, by count or by size, though size alone never cuts below
      // kMinSteps. Each removal shifts position_ and savedAt_ down by one; a saved position of 0
      // becomes -1, as no undo can reach it any more.
      while (steps_.size() > kMaxSteps || (total > kMaxBytes && steps_.size() > kMinSteps)) {
        total -= steps_.front().bytes();
        steps_.pop_front();
        --position_;
        savedAt_ = savedAt_ > 0 ? savedAt_ - 1 : -1;
      }
    }
  }
  restoredInside_ = false;
  // Done after the step is stored, so the saved position includes the change made by the saving or
  // loading action itself.
  if (savePending_) {
    savePending_ = false;
    savedAt_ = static_cast<long long>(position_);
    file_ = pendingFile_;
  }
  refresh();
}

void EditJournal::restore(const ProjectImage& doc, bool extraChanged) {
  RestoreDocument(f_, doc);
  if (extraChanged) f_.extraRestored();
  // Tells the enclosing end() not to record this change as a new step, which would cut off the
  // redo part.
  restoredInside_ = depth_ > 0;
  ++revision_;
}

void EditJournal::undo() {
  if (!canUndo()) return;
  auto doc = std::make_unique<ProjectImage>();
  TakeDocument(f_, *doc);
  const EditStep& s = steps_[position_ - 1];
  ApplyStep(*doc, s, false);
  --position_;
  restore(*doc, s.extraChanged);
  refresh();
}

void EditJournal::redo() {
  if (!canRedo()) return;
  auto doc = std::make_unique<ProjectImage>();
  TakeDocument(f_, *doc);
  const EditStep& s = steps_[position_];
  ApplyStep(*doc, s, true);
  // s refers into steps_, which stays untouched here; only the position moves.
  ++position_;
  restore(*doc, s.extraChanged);
  refresh();
}

std::size_t EditJournal::bytes() const {
  std::size_t n = 0;
  for (const EditStep& s : steps_) n += s.bytes();
  return n;
}

// The latest path wins if this is called more than once within an action.
void EditJournal::markSaved(const std::string& path) {
  if (depth_ > 0) {
    savePending_ = true;
    pendingFile_ = path;
    return;
  }
  savedAt_ = static_cast<long long>(position_);
  file_ = path;
  refresh();
}

std::string EditJournal::title() const {
  const std::string& base = baseCaption_.empty() ? f_.frmMDI.Caption() : baseCaption_;
  if (file_.empty() && !modified()) return base;
  std::string name = file_;
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  if (name.empty()) name = f_.frmMDI.mnuEnglish.Checked() ? "Untitled" : "Без имени";
  return base + " - " + name + (modified() ? " *" : "");
}

void EditJournal::refresh() {
  // The plain caption is kept before the first title is set; otherwise the file name would be
  // appended again at each refresh.
  if (baseCaption_.empty()) baseCaption_ = f_.frmMDI.Caption();
  const bool english = f_.frmMDI.mnuEnglish.Checked();
  const std::string undoWord = english ? "Undo" : "Отменить", redoWord = english ? "Redo" : "Повторить";
  f_.frmMDI.mnuUndo.setCaption(canUndo() ? undoWord + ": " + undoName() : undoWord);
  f_.frmMDI.mnuUndo.setEnabled(canUndo());
  f_.frmMDI.mnuRedo.setCaption(canRedo() ? redoWord + ": " + redoName() : redoWord);
  f_.frmMDI.mnuRedo.setEnabled(canRedo());
  f_.frmMDI.setCaption(title());
}

}  // namespace quillon
