// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery folder in the user's application data (QUILLON_DATA_DIR names another, for
// tests), with a QLockFile per recovery file.
#include <QLockFile>
#include <map>
#include <memory>

#include "platform/recovery.h"

namespace quillon {

class QtRecoveryFolder : public RecoveryFolder {
 public:
  std::string folder() override;
  bool lock(const std::string& name) override;
  void unlock(const std::string& name) override;
  bool heldElsewhere(const std::string& name) override;

 private:
  std::map<std::string, std::unique_ptr<QLockFile>> held_;
};

}  // namespace quillon
