// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form shared by project and player files: one value per line, CR LF line ends, texts in
// double quotes, numbers as signed decimal 32-bit integers. Reading is forgiving about what does
// not change a value (LF or CR LF, blanks before a value, quotes around the magic text, commas
// between values) and strict about everything else: a file is read and checked whole, and any
// doubt refuses the whole file, naming the line.
#include <string>
#include <string_view>

#include "io/project_layout.h"

namespace quillon {

struct ReadError {
  enum Kind {
    None,
    CannotOpen,  // reason: the system's words
    TooLarge,    // larger than any file of the layout can be
    WrongMagic,  // not a file of this kind
    Format,      // line, place and reason say what
  } kind = None;
  int line = 0;
  std::string place;   // DescribePlace of the value expected there
  std::string reason;  // what was wrong, in the user's words
};

// A file holds at most this many bytes: the largest layout with generous blanks fits many times.
constexpr std::size_t kMaxLayoutFileBytes = 64u << 20;

// Every value of the layout from text into out, and for a project file the extra section after
// it (out.extra empty when there is none); false, with err saying why, on any fault. out is
// scratch on failure.
bool ParseLayout(std::string_view text, LayoutKind kind, ProjectImage& out, ReadError& err);

// A key the extra section can hold and give back unchanged: not empty, no '=', no blank or
// control character.
bool ExtraKeyWritable(const std::string& key);
// The first entry of extra that a file could not give back as it is (a bad key, a value with a
// line end), in words; empty when every entry can be written.
std::string ExtraUnwritable(const ProjectExtra& extra);
// The file's bytes, then ParseLayout.
bool ReadLayoutFile(const std::string& path, LayoutKind kind, ProjectImage& out, ReadError& err);
// The message a refused load shows, naming the file (and the line where there is one).
std::string ReadErrorMessage(const std::string& path, const ReadError& err);

// The layout as a file holds it: the magic and the picture path in quotes, every line ended by
// CR LF; for a project file with extra settings, their section after the last layout line.
std::string LayoutText(const ProjectImage& img, LayoutKind kind);

}  // namespace quillon
