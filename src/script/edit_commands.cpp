// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/edit_commands.h"

#include "script/runner.h"
#include "ui/fountain.h"

namespace quillon {

// Answers four print words from the design's journal, the modified flag as True or False; any
// other word returns false and leaves value untouched.
bool PrintEditWord(Fountain& f, const std::string& word, std::string& value) {
  if (word == "Modified") value = FormatBool(f.journal.modified());
  else if (word == "UndoText") value = f.journal.undoName();
  else if (word == "RedoText") value = f.journal.redoName();
  else if (word == "Title") value = f.journal.title();
  else return false;
  return true;
}

}  // namespace quillon
