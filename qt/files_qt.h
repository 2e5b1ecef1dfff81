#pragma once
// Files as the desktop writes them: whole files through QSaveFile, the player recording in place.
#include <QFile>

#include "platform/services.h"

namespace quillon {

class QtBinaryFileWriter : public BinaryFileWriter {
 public:
  bool save(const std::string& path, const std::string& bytes, std::string* error = nullptr) override;
};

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
