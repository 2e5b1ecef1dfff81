// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings between runs, kept by QSettings.
#include "platform/services.h"

namespace quillon {

class QtSettings : public Settings {
 public:
  std::string value(const std::string& key, const std::string& fallback) override;
  void setValue(const std::string& key, const std::string& value) override;
};

}  // namespace quillon
