// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/layout_text.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/regular_file.h"

namespace quillon {

std::string DescribePlace(const ValuePlace& p) {
  auto named = [](std::string base, const char* name) {
    return name ? base + " (" + name + ")" : base + " (резерв)";
  };
  switch (p.block) {
    case ValuePlace::Magic:
      return "заголовок файла";
    case ValuePlace::Project:
      return named("проект, значение " + std::to_string(p.a), ProjectValueName(p.a));
    case ValuePlace::Picture:
      return "путь к изображению фона";
    case ValuePlace::Group:
      return named("группа " + std::to_string(p.a + 1) + ", значение " + std::to_string(p.b), GroupValueName(p.b));
    case ValuePlace::Scen:
      return named("сцена " + std::to_string(p.a + 1) + ", параметр " + std::to_string(p.b), ScenParamName(p.b)) +
             ", группа " + std::to_string(p.c + 1);
    case ValuePlace::Kam:
      return named("сцена камеры " + std::to_string(p.a + 1) + ", параметр " + std::to_string(p.b),
                   KamParamName(p.b));
  }
  return {};
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool LineEnd(char c) { return c == '\r' || c == '\n'; }

// What a message quotes of a value: short, and without bytes that would break the message.
std::string Shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (static_cast<unsigned char>(c) < 32) ? '?' : c;
  if (s.size() > 40) out += "...";
  return out;
}

// Values one after the other, with the line each one starts on.
class ValueScanner {
 public:
  explicit ValueScanner(std::string_view t) : t_(t) {}

  int line() const { return line_; }
  std::size_t pos() const { return pos_; }
  std::string_view rest() const { return t_.substr(pos_); }

  // The next value: false at the end of the text or on a quote that does not close.
  bool next(std::string_view& value, bool& quoted, ReadError& err) {
    while (pos_ < t_.size() && Blank(t_[pos_])) ++pos_;
    if (pos_ >= t_.size()) {
      err = {ReadError::Format, line_, {}, "файл обрывается раньше времени"};
      return false;
    }
    quoted = t_[pos_] == '"';
    if (quoted) {
      // A path may itself hold quotes: the text ends at the quote after which the value ends.
      const std::size_t open = pos_++;
      std::size_t close = std::string_view::npos;
      for (std::size_t k = pos_; k < t_.size() && !LineEnd(t_[k]); ++k) {
        if (t_[k] != '"') continue;
        std::size_t after = k + 1;
        while (after < t_.size() && Blank(t_[after])) ++after;
        if (after >= t_.size() || LineEnd(t_[after]) || t_[after] == ',') {
          close = k;
          break;
        }
      }
      if (close == std::string_view::npos) {
        err = {ReadError::Format, line_, {}, "нет закрывающей кавычки: " + Shown(t_.substr(open))};
        return false;
      }
      value = t_.substr(open + 1, close - open - 1);
      pos_ = close + 1;
      while (pos_ < t_.size() && Blank(t_[pos_])) ++pos_;
    } else {
      const std::size_t from = pos_;
      while (pos_ < t_.size() && !LineEnd(t_[pos_]) && t_[pos_] != ',') ++pos_;
      std::size_t to = pos_;
      while (to > from && Blank(t_[to - 1])) --to;
      value = t_.substr(from, to - from);
    }
    // Every value the writer puts down ends its line: one the text stops right after may have
    // been cut short ("12" of "1234") and is not believed.
    if (pos_ >= t_.size()) {
      err = {ReadError::Format, line_, {}, "файл обрывается посреди строки"};
      return false;
    }
    endValue();
    return true;
  }

  // Only blanks and line ends remain; else the line where something else starts.
  bool atEnd(int& where) {
    for (; pos_ < t_.size(); ++pos_) {
      const char c = t_[pos_];
      if (c == '\n' || (c == '\r' && (pos_ + 1 >= t_.size() || t_[pos_ + 1] != '\n'))) {
        ++line_;
      } else if (!Blank(c) && c != '\r') {
        where = line_;
        return false;
      }
    }
    return true;
  }

 private:
  // Past the delimiter: a comma keeps the line, CR LF, LF or a lone CR ends it.
  void endValue() {
    if (pos_ >= t_.size()) return;
    if (t_[pos_] == ',') {
      ++pos_;
    } else if (t_[pos_] == '\r') {
      ++pos_;
      if (pos_ < t_.size() && t_[pos_] == '\n') ++pos_;
      ++line_;
    } else if (t_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  }

  std::string_view t_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// One line of t from pos: its text without the line end, pos moved past the end (CR LF, LF or
// a lone CR, as the values are read).
std::string_view NextLine(std::string_view t, std::size_t& pos) {
  const std::size_t from = pos;
  while (pos < t.size() && !LineEnd(t[pos])) ++pos;
  const std::string_view line = t.substr(from, pos - from);
  if (pos < t.size() && t[pos] == '\r') {
    ++pos;
    if (pos < t.size() && t[pos] == '\n') ++pos;
  } else if (pos < t.size()) {
    ++pos;
  }
  return line;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

bool ValidUtf8(std::string_view s) {
  std::size_t k = 0;
  while (k < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[k]);
    int more = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++k;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (k + static_cast<std::size_t>(more) >= s.size()) return false;
    for (int n = 1; n <= more; ++n) {
      const unsigned char d = static_cast<unsigned char>(s[k + static_cast<std::size_t>(n)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode's end are not UTF-8.
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    k += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

constexpr const char* kExtraPlace = "раздел дополнительных настроек";

// t is what follows the layout's last value, starting on line `line`.
bool ParseExtraSection(std::string_view t, int line, ProjectExtra& out, ReadError& err) {
  out.items.clear();
  std::size_t pos = 0;
  auto refuse = [&](int at, std::string reason) {
    err = {ReadError::Format, at, kExtraPlace, std::move(reason)};
    return false;
  };
  // Blank lines before the header, as a reader has always forgiven them after the last value.
  std::string_view text;
  int at = line;
  for (;;) {
    if (pos >= t.size()) return true;
    at = line;
    text = NextLine(t, pos);
    ++line;
    if (!Trimmed(text).empty()) break;
  }
  const std::string_view head = Trimmed(text);
  if (head != kExtraHeader) {
    if (head.substr(0, std::string_view(kExtraHeaderWord).size()) == kExtraHeaderWord)
      return refuse(at, "раздел неизвестной версии: " + Shown(head));
    err = {ReadError::Format, at, {}, "лишние данные после последнего значения"};
    return false;
  }
  const int headerLine = at;
  for (;;) {
    if (pos >= t.size())
      return refuse(headerLine, std::string("раздел ") + kExtraHeader + " не закрыт строкой " + kExtraEnd);
    at = line;
    text = NextLine(t, pos);
    ++line;
    if (Trimmed(text).empty()) continue;
    if (Trimmed(text) == kExtraEnd) break;
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return refuse(at, "ожидалась строка вида ключ=значение, а записано «" + Shown(text) + "»");
    const std::string key(text.substr(0, eq));
    if (!ExtraKeyWritable(key)) return refuse(at, "недопустимый ключ «" + Shown(key) + "»");
    if (out.find(key)) return refuse(at, "ключ «" + Shown(key) + "» повторяется");
    const std::string_view value = text.substr(eq + 1);
    if (!ValidUtf8(value)) return refuse(at, "значение ключа «" + Shown(key) + "» не в кодировке UTF-8");
    out.items.emplace_back(key, std::string(value));
  }
  for (;;) {
    if (pos >= t.size()) return true;
    at = line;
    text = NextLine(t, pos);
    ++line;
    if (!Trimmed(text).empty()) return refuse(at, std::string("лишние данные после строки ") + kExtraEnd);
  }
}

class Reader {
 public:
  Reader(std::string_view text, ReadError& err) : in_(text), err_(err) {}

  bool magic(const char* expected) {
    std::string_view v;
    bool quoted = false;
    const bool read = in_.next(v, quoted, err_);
    if (v != expected) {
      err_ = {ReadError::WrongMagic, 1, {}, {}};
      return false;
    }
    // The right magic and nothing after it: a file cut short, not a foreign one.
    return read || placed(ValuePlace{ValuePlace::Magic});
  }
  bool text(std::string& out, const ValuePlace& place) {
    std::string_view v;
    bool quoted = false;
    if (!in_.next(v, quoted, err_)) return placed(place);
    out.assign(v);
    return true;
  }
  bool number(Long& out, const ValuePlace& place) {
    const int line = in_.line();
    reason_.clear();
    std::string_view v;
    bool quoted = false;
    if (!in_.next(v, quoted, err_)) return placed(place);
    if (quoted || !ParseLong(v, out)) {
      err_ = {ReadError::Format, line, {}, reason_.empty() ? "ожидалось целое число, а записано «" + Shown(v) + "»"
                                                           : reason_};
      return placed(place);
    }
    return true;
  }

  bool end() {
    int where = 0;
    if (in_.atEnd(where)) return true;
    err_ = {ReadError::Format, where, {}, "лишние данные после последнего значения"};
    return false;
  }

  // What follows the layout's last value: nothing but blank lines, or the extra section and
  // then nothing but blank lines.
  bool extraSection(ProjectExtra& out) { return ParseExtraSection(in_.rest(), in_.line(), out, err_); }

 private:
  bool placed(const ValuePlace& place) {
    err_.place = DescribePlace(place);
    return false;
  }
  // An optional sign and decimal digits, nothing else, within signed 32 bits.
  bool ParseLong(std::string_view v, Long& out) {
    std::string_view digits = v;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
      negative = digits[0] == '-';
      digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    for (char c : digits)
      if (c < '0' || c > '9') return false;
    std::int64_t magnitude = 0;
    for (char c : digits) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > std::int64_t{1} << 31) {
        reason_ = "число " + Shown(v) + " не помещается в 32 бита";
        return false;
      }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<Long>::max()) {
      reason_ = "число " + Shown(v) + " не помещается в 32 бита";
      return false;
    }
    out = static_cast<Long>(value);
    return true;
  }

  ValueScanner in_;
  ReadError& err_;
  std::string reason_;
};

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  bool magic(const char* m) {
    quoted(m);
    return true;
  }
  bool text(const std::string& s, const ValuePlace&) {
    quoted(s);
    return true;
  }
  bool number(Long v, const ValuePlace&) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    out_ += "\r\n";
    return true;
  }

 private:
  void quoted(std::string_view s) {
    out_ += '"';
    out_ += s;
    out_ += "\"\r\n";
  }
  std::string& out_;
};

}  // namespace

bool ParseLayout(std::string_view text, LayoutKind kind, ProjectImage& out, ReadError& err) {
  err = {};
  // A file an editor saved as UTF-8 may begin with a byte-order mark; it carries no value.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  Reader r(text, err);
  out.extra.items.clear();
  if (!WalkLayout(out, kind, r)) return false;
  return kind == LayoutKind::Project ? r.extraSection(out.extra) : r.end();
}

bool ExtraKeyWritable(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key)
    if (c == '=' || Blank(c) || static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

std::string ExtraUnwritable(const ProjectExtra& extra) {
  for (const auto& kv : extra.items) {
    if (!ExtraKeyWritable(kv.first)) return "недопустимый ключ «" + Shown(kv.first) + "»";
    if (kv.second.find_first_of("\r\n") != std::string::npos)
      return "значение ключа «" + Shown(kv.first) + "» содержит перевод строки";
    if (!ValidUtf8(kv.second)) return "значение ключа «" + Shown(kv.first) + "» не в кодировке UTF-8";
  }
  for (std::size_t a = 0; a < extra.items.size(); ++a)
    for (std::size_t b = a + 1; b < extra.items.size(); ++b)
      if (extra.items[a].first == extra.items[b].first) return "ключ «" + Shown(extra.items[a].first) + "» повторяется";
  return {};
}

bool ReadLayoutFile(const std::string& path, LayoutKind kind, ProjectImage& out, ReadError& err) {
  err = {};
  // A pipe would keep the program waiting for ever, a device could pour out bytes without end:
  // the kind is checked on the opened descriptor, so a file swapped after a first look is
  // refused too.
  const int fd = OpenRegularFile(path);
  if (fd < 0) {
    if (KindOfFile(path) == FileKind::NotRegular)
      err = {ReadError::CannotOpen, 0, {}, "это не обычный файл"};
    else
      err = {ReadError::CannotOpen, 0, {}, "файл не открывается"};
    return false;
  }
  std::string bytes;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      err = {ReadError::CannotOpen, 0, {}, "ошибка чтения"};
      return false;
    }
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxLayoutFileBytes) {
      ::close(fd);
      err = {ReadError::TooLarge, 0, {}, {}};
      return false;
    }
  }
  ::close(fd);
  return ParseLayout(bytes, kind, out, err);
}

std::string ReadErrorMessage(const std::string& path, const ReadError& err) {
  switch (err.kind) {
    case ReadError::None:
      return {};
    case ReadError::WrongMagic:
      return "Ошибка!  Неизвестный файл !  " + path;
    case ReadError::CannotOpen:
      return "Ошибка!  Файл " + path + " не прочитан: " + err.reason;
    case ReadError::TooLarge:
      return "Ошибка!  Файл " + path + " не загружен: он слишком велик для файла программы фонтана";
    case ReadError::Format:
      break;
  }
  std::string m = "Ошибка!  Файл " + path + " не загружен, ничего не изменено.  Строка " + std::to_string(err.line);
  if (!err.place.empty()) m += " (" + err.place + ")";
  return m + ": " + err.reason;
}

std::string LayoutText(const ProjectImage& img, LayoutKind kind) {
  std::string out;
  out.reserve(kind == LayoutKind::Project ? 520000 : 200000);
  Writer w(out);
  WalkLayout(img, kind, w);
  if (kind == LayoutKind::Project && !img.extra.empty()) {
    out += kExtraHeader;
    out += "\r\n";
    for (const auto& kv : img.extra.items) {
      out += kv.first;
      out += '=';
      out += kv.second;
      out += "\r\n";
    }
    out += kExtraEnd;
    out += "\r\n";
  }
  return out;
}

}  // namespace quillon
