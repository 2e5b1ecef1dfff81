// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player recording as the desktop writes it: in place, every byte at once.
#include <QFile>

#include "platform/services.h"

namespace quillon {

class QtFilePatcher : public FilePatcher {
 public:
  bool open(const std::string& path) override;
  bool isOpen() const override { return file_.isOpen(); }
  const std::string& path() const override { return path_; }
  bool writeAt(std::int64_t offset, const std::string& bytes) override;
  void close() override;

 private:
  QFile file_;
  std::string path_;
};

}  // namespace quillon
