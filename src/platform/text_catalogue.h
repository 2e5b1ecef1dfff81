// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of an interface language beside the Russian texts the windows are written in. The
// Russian text is the key: a translator's file pairs it with the language's text, per window.
#include <string>
#include <vector>

namespace quillon {

class TextCatalogue {
 public:
  virtual ~TextCatalogue() = default;
  // The text for source in context (a window's name, "FORM.CONTROL" for a text that reads
  // differently on one control, "messages", "common"), "" when there is none. disambiguation is
  // a translator's comment (none of the program's texts needs one).
  virtual std::string find(const std::string& context, const std::string& source,
                           const std::string& disambiguation) const = 0;
};

// A source with %1, %2... where a text built at run time holds a number, a name or a reason.
struct TextTemplate {
  std::string context;
  std::string source;
};

class Languages {
 public:
  virtual ~Languages() = default;
  // The catalogue of a language code ("en"), or null when none is built in or installed.
  virtual const TextCatalogue* catalogue(const std::string& language) = 0;
  // Every language code with a catalogue, the built-in ones first.
  virtual std::vector<std::string> available() = 0;
  // The sources with placeholders, the same for every language.
  virtual std::vector<TextTemplate> templates() = 0;
};

}  // namespace quillon
