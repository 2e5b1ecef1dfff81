// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface language the windows are shown in. The windows keep their Russian texts as
// they are written; what a user sees and what a script prints is looked up here, so that
// switching back to Russian needs nothing restored and a new language needs no code.
#include <string>
#include <vector>

#include "platform/text_catalogue.h"

namespace quillon {

class Control;
class ListControl;

class Translation {
 public:
  // "" (or a language without a catalogue): the texts as the windows hold them. False when
  // the language has no catalogue.
  bool use(Languages* languages, const std::string& language);
  const std::string& language() const { return language_; }
  bool active() const { return catalogue_ != nullptr; }

  // source in context, in the current language; a text built at run time is matched against
  // the templates and its inserted parts are translated in turn.
  std::string text(const std::string& context, const std::string& source, const std::string& control = {}) const;
  // What c shows: its caption, item k of a list, its tooltip; the window's name is the context.
  std::string caption(const Control& c) const;
  std::string item(const ListControl& l, int k) const;
  std::string toolTip(const Control& c) const;
  std::string message(const std::string& text) const { return text.empty() ? text : this->text("messages", text); }

 private:
  std::string lookup(const std::string& context, const std::string& source, const std::string& control) const;
  std::string fromTemplate(const std::string& context, const std::string& source, int depth) const;
  std::string translate(const std::string& context, const std::string& source, const std::string& control,
                        int depth) const;
  std::string language_;
  const TextCatalogue* catalogue_ = nullptr;
  std::vector<TextTemplate> templates_;
};

// Whether text holds a Cyrillic letter (a text a non-Russian reader cannot read).
bool HasCyrillic(const std::string& text);

// Matches text against a source with %1..%9; the inserted parts in their numbers' order (index
// 0 for %1), or false when the text is not of that form.
bool MatchTemplate(const std::string& source, const std::string& text, std::vector<std::string>& parts);

}  // namespace quillon
