// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where autosaved designs wait for a restart: a folder of the user's own (never the folder of
// the project), and a lock per recovery file that tells a file of a crashed or killed instance
// from one a running instance keeps.
#include <string>
#include <vector>

namespace quillon {

class RecoveryFolder {
 public:
  virtual ~RecoveryFolder() = default;
  // The folder, made if need be; "" when there is none to write.
  virtual std::string folder() = 0;
  // Takes the lock of name for this process: false while another running instance holds it.
  virtual bool lock(const std::string& name) = 0;
  virtual void unlock(const std::string& name) = 0;
  // A running instance other than this one holds name's lock.
  virtual bool heldElsewhere(const std::string& name) = 0;
};

}  // namespace quillon
