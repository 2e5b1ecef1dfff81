// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the design: every action of the user that changed the document (everything a
// project file holds) is one step, stored as the values it changed, and can be undone and
// redone. The steps are taken at the doors where input enters (controls/user_action.h), so the
// windows' own handlers stay as they are.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/user_action.h"
#include "io/project_layout.h"

namespace quillon {

class Fountain;

// The design as a project file would hold it now (the project record as a save puts it),
// without changing anything in the model.
void TakeDocument(Fountain& f, ProjectImage& doc);
// Puts doc into the model and brings every window, the nozzle and jet tables and the timeline
// up to date; the show position, the running show and the sound track stay as they are.
void RestoreDocument(Fountain& f, const ProjectImage& doc);

// The values of a document as one list: project record, group records, show program, camera
// program.
constexpr std::uint32_t kDocumentValues =
    static_cast<std::uint32_t>(kRecordValues + kGroups * kRecordValues + kScenStoreSize + kScenKamStoreSize);
Long& DocumentValue(ProjectImage& d, std::uint32_t k);

struct EditStep {
  std::string label;
  const Control* control = nullptr;
  double atMs = 0;  // when it was last extended
  bool mergeable = false;
  std::vector<std::uint32_t> index;
  std::vector<Long> before, after;
  bool pictureChanged = false;
  std::string pictureBefore, pictureAfter;
  bool extraChanged = false;
  ProjectExtra extraBefore, extraAfter;
  std::size_t bytes() const;
  bool empty() const { return index.empty() && !pictureChanged && !extraChanged; }
};

// The difference from a to b; empty when they hold the same design.
EditStep DiffDocuments(const ProjectImage& a, const ProjectImage& b);
// a with the step's changes made (forward) or taken back.
void ApplyStep(ProjectImage& d, const EditStep& s, bool forward);

class EditJournal : public UserActionSink {
 public:
  explicit EditJournal(Fountain& f);
  ~EditJournal() override;

  void begin(Control& c) override;
  void end() override;

  // The control of the user's action in progress; null between actions.
  const Control* actionControl() const { return depth_ > 0 ? control_ : nullptr; }
  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // The name of the step an undo or a redo would take back or make again; "" when none.
  std::string undoName() const { return canUndo() ? steps_[position_ - 1].label : std::string(); }
  std::string redoName() const { return canRedo() ? steps_[position_].label : std::string(); }
  void undo();
  void redo();
  std::size_t steps() const { return steps_.size(); }
  std::size_t bytes() const;

  // Raised by every committed change of the document, undo and redo included.
  std::uint64_t revision() const { return revision_; }
  // The document differs from what was last saved or loaded.
  bool modified() const { return savedAt_ != static_cast<long long>(position_); }
  // The design now is the one in path (a save or a load of it): the mark goes, the title names
  // it. Inside an action it takes effect when the action's step is taken.
  void markSaved(const std::string& path);
  const std::string& fileName() const { return file_; }
  // A design recovered from an autosave: named after its project file, with nothing saved.
  void markUnsaved(const std::string& path) {
    file_ = path;
    savedAt_ = -1;
    refresh();
  }
  // The main window's title: its caption, and once there is a file or a change, the file's name
  // and the unsaved mark.
  std::string title() const;
  // The menu items and the title brought up to date.
  void refresh();

  // The history holds at least this many steps, more while they are small.
  static constexpr std::size_t kMinSteps = 200;
  static constexpr std::size_t kMaxSteps = 5000;
  static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;
  // Steps of one slider or text box within this time are one.
  static constexpr double kMergeMs = 1000;

 private:
  void record(std::unique_ptr<ProjectImage> after);
  void restore(const ProjectImage& doc, bool extraChanged);
  std::string labelOf(const Control& c) const;
  double now() const;

  Fountain& f_;
  int depth_ = 0;
  std::unique_ptr<ProjectImage> before_;
  const Control* control_ = nullptr;
  std::string label_;
  bool mergeable_ = false;
  bool restoredInside_ = false;
  bool savePending_ = false;
  std::string pendingFile_;
  std::deque<EditStep> steps_;
  std::size_t position_ = 0;      // steps_[0, position_) are done
  long long savedAt_ = 0;         // the position that was saved; -1 when it left the history
  std::uint64_t revision_ = 0;
  std::string file_;
  std::string baseCaption_;
};

}  // namespace quillon
