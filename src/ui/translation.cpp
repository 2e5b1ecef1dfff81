// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translation.h"

#include <algorithm>

#include "controls/form.h"
#include "controls/list_controls.h"

namespace quillon {

namespace {
// Texts shared by several windows (units, "OK") may live in this context only.
const char* const kCommon = "common";

std::string contextOf(const Control& c) {
  if (c.kind() == ControlKind::Form || !c.owner()) return c.name();
  return c.owner()->name();
}

// The literal pieces of a template and the placeholder number after each piece but the last.
struct Pieces {
  std::vector<std::string> literal;
  std::vector<int> number;
};

Pieces split(const std::string& source) {
  Pieces p;
  std::string cur;
  for (size_t k = 0; k < source.size(); ++k) {
    if (source[k] == '%' && k + 1 < source.size() && source[k + 1] >= '1' && source[k + 1] <= '9') {
      p.literal.push_back(cur);
      p.number.push_back(source[k + 1] - '1');
      cur.clear();
      ++k;
    } else {
      cur += source[k];
    }
  }
  p.literal.push_back(cur);
  return p;
}

size_t literalLength(const std::string& source) {
  size_t n = 0;
  for (const std::string& l : split(source).literal) n += l.size();
  return n;
}
}  // namespace

bool HasCyrillic(const std::string& text) {
  // U+0400..U+04FF are encoded as 0xD0..0xD3 followed by a continuation byte.
  for (size_t k = 0; k + 1 < text.size(); ++k) {
    const auto b = static_cast<unsigned char>(text[k]);
    if (b >= 0xD0 && b <= 0xD3 && (static_cast<unsigned char>(text[k + 1]) & 0xC0) == 0x80) return true;
  }
  return false;
}

bool MatchTemplate(const std::string& source, const std::string& text, std::vector<std::string>& parts) {
  const Pieces p = split(source);
  if (p.number.empty()) return false;
  const std::string& head = p.literal.front();
  const std::string& tail = p.literal.back();
  if (text.size() < head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
      text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  std::vector<std::string> found;
  size_t at = head.size();
  const size_t end = text.size() - tail.size();
  for (size_t k = 1; k + 1 < p.literal.size(); ++k) {
    // Each inserted part is the shortest: the literal after it is found next. Two placeholders
    // side by side cannot be told apart.
    const std::string& lit = p.literal[k];
    const size_t next = lit.empty() ? std::string::npos : text.find(lit, at);
    if (next == std::string::npos || next + lit.size() > end) return false;
    found.push_back(text.substr(at, next - at));
    at = next + lit.size();
  }
  if (at > end) return false;
  found.push_back(text.substr(at, end - at));
  parts.assign(9, std::string());
  int highest = 0;
  for (size_t k = 0; k < found.size(); ++k) {
    parts[static_cast<size_t>(p.number[k])] = found[k];
    highest = std::max(highest, p.number[k] + 1);
  }
  parts.resize(static_cast<size_t>(highest));
  return true;
}

bool Translation::use(Languages* languages, const std::string& language) {
  language_.clear();
  catalogue_ = nullptr;
  templates_.clear();
  if (language.empty() || !languages) return language.empty();
  catalogue_ = languages->catalogue(language);
  if (!catalogue_) return false;
  language_ = language;
  templates_ = languages->templates();
  // The most specific template first: "Файл %1 не сохранён: %2" before "%1: %2".
  std::stable_sort(templates_.begin(), templates_.end(), [](const TextTemplate& a, const TextTemplate& b) {
    return literalLength(a.source) > literalLength(b.source);
  });
  return true;
}

std::string Translation::lookup(const std::string& context, const std::string& source,
                                const std::string& control) const {
  // A text that reads differently on one control has that control's own context, "frm1.cboX":
  // a catalogue's comments are no key (lrelease may leave them out).
  std::string t = control.empty() ? std::string() : catalogue_->find(context + "." + control, source, {});
  if (t.empty()) t = catalogue_->find(context, source, {});
  if (t.empty() && context != kCommon) t = catalogue_->find(kCommon, source, {});
  return t;
}

std::string Translation::fromTemplate(const std::string& context, const std::string& source, int depth) const {
  std::vector<std::string> parts;
  for (const TextTemplate& t : templates_) {
    if ((t.context != context && t.context != kCommon) || !MatchTemplate(t.source, source, parts)) continue;
    const std::string pattern = lookup(t.context, t.source, {});
    if (pattern.empty()) continue;
    std::string out;
    for (size_t k = 0; k < pattern.size(); ++k) {
      if (pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
        const size_t n = static_cast<size_t>(pattern[k + 1] - '1');
        if (n < parts.size()) out += translate(context, parts[n], {}, depth + 1);
        ++k;
      } else {
        out += pattern[k];
      }
    }
    return out;
  }
  return {};
}

std::string Translation::translate(const std::string& context, const std::string& source,
                                   const std::string& control, int depth) const {
  if (source.empty()) return source;
  std::string t = lookup(context, source, control);
  if (!t.empty()) return t;
  // Only a text a reader of the language could not read is taken apart; a reason nested in a
  // reason is as deep as messages go.
  if (depth < 3 && HasCyrillic(source)) {
    t = fromTemplate(context, source, depth);
    if (!t.empty()) return t;
  }
  return source;
}

std::string Translation::text(const std::string& context, const std::string& source,
                              const std::string& control) const {
  if (!catalogue_) return source;
  return translate(context, source, control, 0);
}

std::string Translation::caption(const Control& c) const {
  if (!catalogue_ || c.Caption() == "-") return c.Caption();
  return text(contextOf(c), c.Caption(), c.kind() == ControlKind::Form ? std::string() : c.name());
}

std::string Translation::item(const ListControl& l, int k) const {
  if (!catalogue_) return l.List(k);
  return text(contextOf(l), l.List(k), l.name());
}

std::string Translation::toolTip(const Control& c) const {
  if (!catalogue_) return c.ToolTipText();
  return text(contextOf(c), c.ToolTipText(), c.kind() == ControlKind::Form ? std::string() : c.name());
}

}  // namespace quillon
