// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <istream>
#include <ostream>
#include <sstream>

#include "controls/picture_shape.h"
#include "controls/user_action.h"
#include "script/beat_commands.h"
#include "platform/regular_file.h"
#include "script/edit_commands.h"
#include "script/caption_commands.h"
#include "script/value_commands.h"
#include "script/timecode_commands.h"
#include "script/dmx_commands.h"
#include "script/variables.h"
#include "ui/autosave.h"
#include "script/video_commands.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/view_scenery.h"

namespace quillon {

namespace {

// Drives the program from a text script. run reads the lines, and runLine splits each into words
// and acts on the first one, handing words it does not know to the other command modules. Names
// like FORM.CONTROL.PROPERTY go through resolve to a control, which is then set, clicked or read;
// print goes through evaluate. Bad input throws ScriptError, which run reports with the line
// number before it stops. The printers live in one static map, made on first use and shared by all
// runners, so a word added once serves each of them.
std::map<std::string, ScriptRunner::Printer>& printers() {
  static std::map<std::string, ScriptRunner::Printer> p;
  return p;
}

[[noreturn]] void fail(const std::string& reason) { throw ScriptError{reason}; }

// Splits at spaces, tabs and carriage returns, so files with CRLF line ends work. A quote counts
// only at the start of a word and runs to the next quote, with no escapes: "a b" is one word, ""
// is an empty word, and x"a b" becomes the two words x"a and b".
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  size_t k = 0;
  while (k < line.size()) {
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t' || line[k] == '\r')) ++k;
    if (k >= line.size()) break;
    std::string word;
    if (line[k] == '"') {
      size_t end = line.find('"', k + 1);
      if (end == std::string::npos) fail("unterminated quote");
      word = line.substr(k + 1, end - k - 1);
      k = end + 1;
    } else {
      while (k < line.size() && line[k] != ' ' && line[k] != '\t' && line[k] != '\r') word += line[k++];
    }
    w.push_back(word);
  }
  return w;
}

// FORM[.CONTROL[(INDEX)]][.PROPERTY[(ARG)]]
struct Name {
  // resolve sets form and control before it returns, so readers of a Name can follow both without
  // a null test.
  Form* form = nullptr;
  Control* control = nullptr;  // the form itself when no control is named
  std::string property;        // "" for the default property
  int argument = -1;           // List(I)
};

// Splits a part such as List(3) into the base List and the index 3; without a bracket the index is
// -1. Returns false when the closing bracket is not the last character or the index is no integer.
bool splitIndex(const std::string& part, std::string& base, int& index) {
  index = -1;
  base = part;
  size_t open = part.find('(');
  if (open == std::string::npos) return true;
  if (part.back() != ')') return false;
  base = part.substr(0, open);
  try {
    index = ParseInt(part.substr(open + 1, part.size() - open - 2));
  } catch (const ScriptError&) {
    // The error is swallowed so that the caller can report the whole name and not just the bad
    // number.
    return false;
  }
  return true;
}

// The property names resolve accepts, compared with case. Being listed here does not mean that a
// given control has the property; readProperty and setProperty decide that.
bool isProperty(const std::string& p) {
  static const char* props[] = {"Value", "ListIndex", "ListCount", "List",   "Text",  "Caption", "Enabled",
                                "Visible", "BackColor", "ForeColor", "Checked", "Min", "Max",     "Left",
                                "Top",   "Width",     "Height",   "SmallChange", "LargeChange", "Interval",
                                "ToolTipText", "ItemForeColor"};
  for (const char* q : props)
    if (p == q) return true;
  return false;
}

// Takes one to three parts between dots and looks the second up as a control before trying it as a
// property, so a control wins over a property of the same name.
Name resolve(Fountain& f, const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream ss(text);
  std::string part;
  while (std::getline(ss, part, '.')) parts.push_back(part);
  if (parts.empty() || parts.size() > 3) fail("unknown name " + text);
  Name n;
  n.form = f.form(parts[0]);
  if (!n.form) fail("unknown window " + parts[0]);
  n.control = n.form;
  // Index of the part to read as the property. It stays 1 when the second part is no control, as
  // in FORM.Caption, and becomes 2 after a control was found, as in FORM.CONTROL.Caption.
  size_t next = 1;
  if (parts.size() >= 2) {
    std::string base;
    int index;
    if (!splitIndex(parts[1], base, index)) fail("bad name " + text);
    Control* c = n.form->find(base, index);
    if (c) {
      n.control = c;
      next = 2;
    } else if (parts.size() == 3 || !isProperty(base)) {
      fail("unknown control " + parts[0] + "." + parts[1]);
    }
  }
  if (next < parts.size()) {
    std::string base;
    int arg;
    if (!splitIndex(parts[next], base, arg) || !isProperty(base)) fail("unknown property " + parts[next]);
    n.property = base;
    n.argument = arg;
  }
  return n;
}

// The property meant when a name stops at the control. Forms, labels, frames and buttons fall to
// Caption.
std::string defaultProperty(const Control& c) {
  switch (c.kind()) {
    case ControlKind::ScrollBar:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return "Value";
    case ControlKind::ComboBox:
    case ControlKind::ListBox: return "ListIndex";
    case ControlKind::TextBox: return "Text";
    case ControlKind::MenuItem: return "Checked";
    default: return "Caption";
  }
}

// Gives the property as text. A known property on a control that lacks it, such as Value on a
// label, falls through the chain to the failure at the end. Captions, tool tips and list items
// come from the translation, so a script sees what the user reads.
std::string readProperty(const Fountain& f, const Name& n) {
  Control& c = *n.control;
  const std::string p = n.property.empty() ? defaultProperty(c) : n.property;
  auto* sb = dynamic_cast<ScrollBar*>(&c);
  auto* lc = dynamic_cast<ListControl*>(&c);
  if (p == "Value") {
    if (sb) return std::to_string(sb->Value());
    if (auto* cb = dynamic_cast<CheckBox*>(&c)) return std::to_string(cb->Value());
    if (auto* ob = dynamic_cast<OptionButton*>(&c)) return FormatBool(ob->Value());
  } else if (p == "Min" && sb) {
    return std::to_string(sb->Min());
  } else if (p == "Max" && sb) {
    return std::to_string(sb->Max());
  } else if (p == "SmallChange" && sb) {
    return std::to_string(sb->SmallChange());
  } else if (p == "LargeChange" && sb) {
    return std::to_string(sb->LargeChange());
  } else if (p == "ListIndex" && lc) {
    return std::to_string(lc->ListIndex());
  } else if (p == "ListCount" && lc) {
    return std::to_string(lc->ListCount());
  } else if (p == "List" && lc) {
    // The argument is -1 when no index was written, so a bare List is refused here as well.
    if (n.argument < 0 || n.argument >= lc->ListCount()) fail("list index out of range");
    return f.translation.item(*lc, n.argument);
  } else if (p == "ItemForeColor" && lc) {
    if (n.argument < 0 || n.argument >= lc->ListCount()) fail("list index out of range");
    return std::to_string(lc->ItemForeColor(n.argument));
  } else if (p == "Text") {
    // A list's text is its selected item as the user reads it.
    if (lc) return lc->ListIndex() >= 0 && lc->Text() == lc->List(lc->ListIndex()) ? f.translation.item(*lc, lc->ListIndex())
                                                                                 : lc->Text();
    if (auto* tb = dynamic_cast<TextBox*>(&c)) return tb->Text();
  } else if (p == "Checked") {
    if (auto* mi = dynamic_cast<MenuItem*>(&c)) return FormatBool(mi->Checked());
  } else if (p == "Interval") {
    if (auto* tm = dynamic_cast<Timer*>(&c)) return std::to_string(tm->Interval());
  } else if (p == "Caption") {
    return f.translation.caption(c);
  } else if (p == "ToolTipText") {
    return f.translation.toolTip(c);
  } else if (p == "Enabled") {
    return FormatBool(c.Enabled());
  } else if (p == "Visible") {
    return FormatBool(c.Visible());
  } else if (p == "BackColor") {
    return std::to_string(c.BackColor());
  } else if (p == "ForeColor") {
    // A picture answers with its pen colour in place of the control's own ForeColor.
    if (auto* pic = dynamic_cast<PictureBox*>(&c)) return std::to_string(pic->penColour());
    return std::to_string(c.ForeColor());
  } else if (auto* ps = dynamic_cast<PictureShape*>(&c); ps && (p == "Left" || p == "Top" || p == "Width" || p == "Height")) {
    // Shapes over a picture are placed in the picture's pixels.
    if (p == "Left") return std::to_string(ps->pxLeft());
    if (p == "Top") return std::to_string(ps->pxTop());
    if (p == "Width") return std::to_string(ps->pxWidth());
    return std::to_string(ps->pxHeight());
  } else if (p == "Left") {
    return std::to_string(c.Left());
  } else if (p == "Top") {
    return std::to_string(c.Top());
  } else if (p == "Width") {
    return std::to_string(c.Width());
  } else if (p == "Height") {
    return std::to_string(c.Height());
  }
  fail(c.fullName() + " has no property " + p);
}

// Looks at Enabled only; a control that is not visible passes.
void requireUsable(const Control& c) {
  if (!c.Enabled()) fail(c.fullName() + " is disabled");
}

// Value, ListIndex and Text can be set, and only on controls of a fitting class. The other
// properties are read-only for scripts and end in the failure below.
void setProperty(const Name& n, const std::string& value) {
  Control& c = *n.control;
  requireUsable(c);
  const std::string p = n.property.empty() ? defaultProperty(c) : n.property;
  if (p == "Value") {
    if (auto* sb = dynamic_cast<ScrollBar*>(&c)) return sb->setValue(ParseInt(value));
    if (auto* cb = dynamic_cast<CheckBox*>(&c)) {
      long long v = ParseInteger(value);
      if (v != 0 && v != 1) fail("a check box takes 0 or 1");
      return cb->setValue(static_cast<int>(v));
    }
    if (auto* ob = dynamic_cast<OptionButton*>(&c)) {
      // A script can select an option button but not clear it, so 0 is refused.
      if (ParseInteger(value) != 1) fail("an option button is selected with 1");
      return ob->setValue(true);
    }
  } else if (p == "ListIndex") {
    if (auto* lc = dynamic_cast<ListControl*>(&c)) {
      // setListIndex reports a refused index by returning false, which has to become a script
      // error or the line would seem to have worked.
      if (!lc->setListIndex(ParseInt(value))) fail("list index out of range");
      return;
    }
  } else if (p == "Text") {
    if (auto* tb = dynamic_cast<TextBox*>(&c)) return tb->setText(value);
    if (auto* lc = dynamic_cast<ListControl*>(&c)) return lc->setText(value);
  }
  fail("cannot set " + p + " of " + c.fullName());
}

// Uses the method that belongs to the kind of control, and for other kinds the Click handler. A
// control of such a kind with no handler does nothing and raises no error. The casts rely on
// kind() matching the class.
void click(Control& c) {
  requireUsable(c);
  switch (c.kind()) {
    case ControlKind::CommandButton: static_cast<CommandButton&>(c).press(); break;
    case ControlKind::OptionButton: static_cast<OptionButton&>(c).setValue(true); break;
    case ControlKind::CheckBox: static_cast<CheckBox&>(c).toggle(); break;
    case ControlKind::MenuItem: static_cast<MenuItem&>(c).choose(); break;
    default:
      if (c.Click) c.Click();
  }
}

// Reads word k of the line as an index from 0 to hi - 1. Callers index the stores with the result
// without another check, so hi must be the true size of that dimension.
long long tableIndex(const std::vector<std::string>& w, size_t k, long long hi) {
  if (k >= w.size()) fail("missing index");
  long long v = ParseInteger(w[k]);
  if (v < 0 || v >= hi) fail("index " + w[k] + " out of range");
  return v;
}

// The reference holds a pointer to the live variable, so the text shows its value at this moment.
// std::visit needs an overload for each alternative, so a new variable type needs one here too.
std::string printVariable(const VariableRef& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(Integer* p) const { return std::to_string(*p); }
    std::string operator()(Long* p) const { return std::to_string(*p); }
    std::string operator()(Single* p) const { return FormatSingle(*p); }
    std::string operator()(Double* p) const { return FormatDouble(*p); }
    std::string operator()(BooleanRef b) const { return FormatBool(*b.p != 0); }
    std::string operator()(Byte* p) const { return std::to_string(static_cast<int>(*p)); }
    std::string operator()(std::string* p) const { return *p; }
  };
  return std::visit(Visitor{}, v);
}

// Needs at least two words, which runLine has checked. The order decides who answers when names
// clash: the words tested here first, then the edit words, registered printers, model variables,
// and last windows and controls.
std::string evaluate(Fountain& f, const std::vector<std::string>& w) {
  ModelState& m = f.ms;
  const std::string& what = w[1];
  auto args = std::vector<std::string>(w.begin() + 2, w.end());
  if (what == "GroupeRecord") {
    auto g = tableIndex(w, 2, kGroups), j = tableIndex(w, 3, kRecordValues);
    return std::to_string(m.stores.GR(static_cast<int>(g), static_cast<int>(j)));
  }
  if (what == "ProjectRecord") return std::to_string(m.stores.ProjectRecord[static_cast<size_t>(tableIndex(w, 2, kRecordValues))]);
  if (what == "TabNasadok" || what == "TabStrui") {
    auto g = tableIndex(w, 2, kGroups), n = tableIndex(w, 3, kMaxNozzles), s = tableIndex(w, 4, kSlots);
    const auto& tab = what == "TabNasadok" ? m.stores.TabNasadok : m.stores.TabStrui;
    // The table is flat, with 1280 entries to a group and 10 to a nozzle: group 1, nozzle 2, slot
    // 3 is 1 * 1280 + 2 * 10 + 3 = 1303.
    return FormatSingle(tab[static_cast<size_t>(g * 1280 + n * 10 + s)]);
  }
  if (what == "ScenStore") {
    auto s = tableIndex(w, 2, kScenes), p = tableIndex(w, 3, kScenParams), g = tableIndex(w, 4, kGroups);
    return std::to_string(m.stores.Scen(static_cast<int>(s), static_cast<int>(p), static_cast<int>(g)));
  }
  if (what == "ScenKamStore") {
    auto c = tableIndex(w, 2, kScenes), q = tableIndex(w, 3, kScenParams);
    return std::to_string(m.stores.ScenKam(static_cast<int>(c), static_cast<int>(q)));
  }
  if (what == "ScenBuffer") {
    auto g = tableIndex(w, 2, kGroups), p = tableIndex(w, 3, kScenParams);
    return std::to_string(m.stores.ScenBuffer[static_cast<size_t>(g * kScenParams + p)]);
  }
  if (what == "BufCom") {
    auto n = tableIndex(w, 2, static_cast<long long>(m.link.BufCom.size()));
    return std::to_string(static_cast<int>(m.link.BufCom[static_cast<size_t>(n)]));
  }
  if (what == "heads") {
    std::string s;
    for (size_t k = 0; k < m.render.heads.size(); ++k) s += (k ? " " : "") + FormatSingle(m.render.heads[k]);
    return s;
  }
  if (what == "dmx") {
    // The slot values of the DMX frame last sent, from channel C on: slot C mod 512 of the
    // universe C / 512 after the first (today's layout puts nozzle n of group g at 128 g + n).
    if (w.size() != 3 && w.size() != 4) fail("print dmx CHANNEL [COUNT]");
    const long long span = static_cast<long long>(SentUniverseSpan(m.link.dmx)) * kDmxSlots;
    const auto c = tableIndex(w, 2, span);
    const long long n = w.size() == 4 ? ParseInteger(w[3]) : 1;
    // Comparing with span - c keeps the last slot inside the span: with two universes the span is
    // 1024, so from channel 1020 at most 4 slots can be printed.
    if (n < 1 || n > span - c) fail("print dmx: count out of range");
    std::string s;
    // Channel 513 gives 513 / 512 = 1 and 513 % 512 = 1, hence slot 1 of the universe after the
    // first.
    for (long long k = c; k < c + n; ++k)
      s += (k > c ? " " : "") +
           std::to_string(SentSlot(m.link.dmx, static_cast<int>(m.link.dmx.firstUniverse + k / kDmxSlots), static_cast<int>(k % kDmxSlots)));
    return s;
  }
  if (what == "patch") return PrintPatch(f);
  if (what == "pixel") {
    if (w.size() != 4 && w.size() != 5) fail("print pixel [FORM.PICTURE] X Y");
    // Without a picture name the pixel comes from the main graph. X and Y are taken from the end
    // of the line, so both forms of the command share the reading below.
    const Surface* picture = &f.frmGraph.pic1.surface();
    if (w.size() == 5) {
      auto* pic = dynamic_cast<PictureBox*>(resolve(f, w[2]).control);
      if (!pic) fail(w[2] + " is not a picture");
      picture = &pic->surface();
    }
    const Surface& sf = *picture;
    auto x = ParseInteger(w[w.size() - 2]), y = ParseInteger(w[w.size() - 1]);
    // A point outside the picture prints -1 and is not an error.
    if (x < 0 || y < 0 || x >= sf.width || y >= sf.height) return "-1";
    return std::to_string(sf.row(static_cast<int>(y))[x]);
  }
  if (what == "point") {
    if (w.size() != 5) fail("print point X Y Z");
    return PrintPoint(f, ParseInteger(w[2]), ParseInteger(w[3]), ParseInteger(w[4]));
  }
  if (std::string v; w.size() == 2 && PrintEditWord(f, what, v)) return v;
  auto pr = printers().find(what);
  // A printer gets the words after its own name, and any number of them, while the lookups below
  // take a single word.
  if (pr != printers().end()) return pr->second(f, args);
  if (w.size() == 2) {
    VariableRef v = FindVariable(m, what);
    if (!std::holds_alternative<std::monostate>(v)) return printVariable(v);
    // Only a text with a dot or the name of a window goes to resolve; other unknown words get the
    // plain message below.
    if (what.find('.') != std::string::npos || f.form(what)) return readProperty(f, resolve(f, what));
  }
  fail("unknown name " + what);
}

int mouseButton(const std::string& b) {
  if (b == "left") return vbLeftButton;
  if (b == "right") return vbRightButton;
  if (b == "middle") return vbMiddleButton;
  fail("unknown mouse button " + b);
}

}  // namespace

// std::to_chars without a precision writes the shortest text that reads back as the same float,
// whatever the locale.
std::string FormatSingle(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string FormatDouble(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string FormatBool(bool v) { return v ? "True" : "False"; }

// The whole word has to be a number, so 12x, an empty word and a leading plus sign are refused.
long long ParseInteger(const std::string& word) {
  long long v = 0;
  auto r = std::from_chars(word.data(), word.data() + word.size(), v);
  const bool whole = r.ptr == word.data() + word.size();
  // std::from_chars leaves v at 0 on overflow, which would pass the range test below; the largest
  // value makes sure it fails there.
  if (whole && r.ec == std::errc::result_out_of_range) v = std::numeric_limits<long long>::max();
  else if (r.ec != std::errc() || !whole) fail("not an integer: " + word);
  // The widest integer of the program is a 32-bit Long; a wider one would wrap silently where
  // it is stored (4294967396 would become 100).
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    fail("value of the wrong kind: " + word + " is beyond a 32-bit integer");
  return v;
}

// The caller's bounds replace the 32-bit limit of the other overload, so `seed` can take values up
// to 4294967295. With hi below lo no number is accepted.
long long ParseInteger(const std::string& word, long long lo, long long hi) {
  long long v = 0;
  auto r = std::from_chars(word.data(), word.data() + word.size(), v);
  const bool whole = r.ptr == word.data() + word.size();
  if (!whole || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) fail("not an integer: " + word);
  if (r.ec == std::errc::result_out_of_range || v < lo || v > hi) fail("integer out of range: " + word);
  return v;
}

// The cast loses nothing, as ParseInteger has already kept the value within 32 bits.
int ParseInt(const std::string& word) { return static_cast<int>(ParseInteger(word)); }

float ParseSingle(const std::string& word) {
  const double v = ParseNumber(word);
  // Converting a double beyond the float range is undefined; a coordinate must be finite.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) fail("number out of range: " + word);
  return static_cast<float>(v);
}

// Words such as inf and nan count as numbers here, as they do for std::from_chars; ParseSingle
// refuses them afterwards.
double ParseNumber(const std::string& word) {
  double v = 0;
  auto r = std::from_chars(word.data(), word.data() + word.size(), v);
  if (r.ec != std::errc() || r.ptr != word.data() + word.size()) fail("not a number: " + word);
  return v;
}

// Adding a word a second time replaces its printer.
void ScriptRunner::addPrinter(const std::string& word, Printer p) { printers()[word] = std::move(p); }

ScriptRunner::ScriptRunner(Fountain& f, ScriptServices s, std::ostream& out, std::ostream& err)
    : f_(f), s_(s), out_(out), err_(err) {
  RegisterBeatPrinters();
}

void ScriptRunner::runLine(const std::string& line) {
  std::vector<std::string> w = words(line);
  // Blank lines and comments return before the start action below, so they do not set it off.
  if (w.empty() || w[0][0] == '#') return;
  // What the program does at its start waits for the answers queued before the first action.
  if (w[0] != "answer" && atStart) {
    // Moved out and cleared before the call, so the action runs once even if it throws or comes
    // back to this function.
    auto start = std::move(atStart);
    atStart = nullptr;
    start();
  }
  const std::string& cmd = w[0];
  // The counts include the command itself: need(3, 3) means two arguments.
  auto need = [&](size_t lo, size_t hi) {
    if (w.size() < lo || w.size() > hi) fail("wrong number of words for " + cmd);
  };
  if (cmd == "print" && w.size() == 2 && w[1] == "captions") {
    PrintCaptions(f_, out_);
  } else if (cmd == "print") {
    need(2, 64);
    // The label is cut from the raw line, not joined from the words, so quotes and inner spacing
    // appear as written; a trailing carriage return is trimmed.
    std::string expr = line.substr(line.find("print") + 5);
    expr.erase(0, expr.find_first_not_of(" \t"));
    expr.erase(expr.find_last_not_of(" \t\r") + 1);
    // Evaluated before anything is written, so a failing print leaves no half line in the output.
    const std::string value = evaluate(f_, w);
    out_ << expr << " = " << value << "\n";
  } else if (cmd == "set") {
    need(3, 3);
    const Name n = resolve(f_, w[1]);
    // The object lives to the end of the branch and so spans the whole change; a temporary would
    // be gone before setProperty runs.
    UserAction action(*n.control);
    setProperty(n, w[2]);
  } else if (cmd == "scroll") {
    need(3, 3);
    Name n = resolve(f_, w[1]);
    auto* sb = dynamic_cast<ScrollBar*>(n.control);
    if (!sb) fail(w[1] + " is not a scroll bar");
    requireUsable(*sb);
    // Read before the UserAction is made, so a bad number fails without opening one.
    const int v = ParseInt(w[2]);
    UserAction action(*sb);
    sb->drag(v);
  } else if (cmd == "click") {
    need(2, 2);
    Control& c = *resolve(f_, w[1]).control;
    UserAction action(c);
    click(c);
  } else if (cmd == "dblclick") {
    if (w.size() != 2 && w.size() != 4) fail("dblclick NAME [X Y]");
    Control& c = *resolve(f_, w[1]).control;
    requireUsable(c);
    UserAction action(c);
    if (w.size() == 4) {
      const float x = ParseSingle(w[2]), y = ParseSingle(w[3]);
      // The pointer is moved to X Y first, with no button and no modifier, because DblClick itself
      // carries no position.
      if (c.MouseMove) c.MouseMove(0, 0, x, y);
    }
    if (c.DblClick) c.DblClick();
  } else if (cmd == "mouse") {
    // Six words without modifiers, as in `mouse NAME down left X Y`, and up to three modifiers
    // before the coordinates. A move names a button too.
    need(6, 9);
    Control& c = *resolve(f_, w[1]).control;
    requireUsable(c);
    const bool down = w[2] == "down", moved = w[2] == "move";
    if (!down && !moved && w[2] != "up") fail("mouse NAME down|up|move ...");
    const int button = mouseButton(w[3]);
    int shift = 0;
    // Stops short of the last two words, which are X and Y: with 8 words, k takes 4 and 5.
    for (size_t k = 4; k + 2 < w.size(); ++k) {
      if (w[k] == "shift") shift |= vbShiftMask;
      else if (w[k] == "ctrl") shift |= vbCtrlMask;
      else if (w[k] == "alt") shift |= vbAltMask;
      else fail("unknown modifier " + w[k]);
    }
    const float x = ParseSingle(w[w.size() - 2]);
    const float y = ParseSingle(w[w.size() - 1]);
    // Refers to the control's own handler, which may be empty, hence the test before the call.
    const MouseHandler& h = moved ? c.MouseMove : down ? c.MouseDown : c.MouseUp;
    UserAction action(c);
    if (h) h(button, shift, x, y);
  } else if (cmd == "key") {
    need(3, 3);
    Form* fm = f_.form(w[1]);
    if (!fm) fail("unknown window " + w[1]);
    const int code = static_cast<int>(ParseInteger(w[2], 0, 255));
    UserAction action(*fm);
    fm->keyPress(code);
  } else if (cmd == "size") {
    need(3, 3);
    auto wd = ParseInteger(w[1]), ht = ParseInteger(w[2]);
    if (wd < 1 || ht < 1 || wd > 10000 || ht > 10000) fail("picture size out of range");
    f_.frmGraph.resizePicture(static_cast<int>(wd), static_cast<int>(ht));
  } else if (cmd == "seed") {
    need(2, 2);
    // Without a random service the line is passed over silently, unlike `dialog` or `clock`, which
    // fail when theirs is missing.
    if (s_.random) s_.random->seed(static_cast<std::uint32_t>(ParseInteger(w[1], 0, 4294967295LL)));
  } else if (cmd == "dialog") {
    need(2, 2);
    if (!s_.files) fail("no scripted dialogs");
    // The word cancel stands for a dismissed dialog, so a file of that name has to be given with a
    // path, such as ./cancel.
    if (w[1] == "cancel") s_.files->answers.push_back(std::nullopt);
    else s_.files->answers.push_back(w[1]);
  } else if (cmd == "answer") {
    need(2, 2);
    // This local array hides the function words within the branch.
    static const char* words[] = {"save", "discard", "cancel", "write", "recover", "open"};
    bool known = false;
    for (const char* a : words) known = known || w[1] == a;
    if (!known) fail("answer save|discard|cancel|write|recover|open");
    if (!questions_) fail("no scripted questions");
    questions_->answers.push_back(w[1]);
  } else if (cmd == "autosave") {
    need(1, 1);
    const std::string why = WriteRecovery(f_);
    if (!why.empty()) fail("autosave: " + why);
  } else if (cmd == "track") {
    need(2, 2);
    if (!s_.sound) fail("no scripted sound track");
    s_.sound->position = ParseNumber(w[1]);
  } else if (cmd == "clock") {
    need(2, 2);
    if (!s_.clock) fail("no scripted clock");
    s_.clock->set(ParseNumber(w[1]));
  } else if (cmd == "sleep") {
    need(2, 2);
    const long long ms = ParseInteger(w[1]);
    if (ms < 0 || ms > 600000) fail("sleep out of range");
    // A supplied wait takes the place of real sleeping; without one the thread blocks for the full
    // time, at most ten minutes.
    if (s_.wait)
      s_.wait(static_cast<int>(ms));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  } else if (cmd == "tick") {
    need(1, 2);
    long long n = w.size() == 2 ? ParseInteger(w[1]) : 1;
    if (n < 0) fail("negative tick count");
    // Ends early once the program has ended, so no frame runs after that; a count of 0 does
    // nothing.
    for (long long k = 0; k < n && !f_.ended(); ++k) FrameTick(f_);
  } else if (cmd == "save-view") {
    need(2, 2);
    // Opening a FIFO for writing waits for a reader; a directory or a device is no picture file.
    if (KindOfFile(w[1]) == FileKind::NotRegular) fail("cannot write " + w[1] + ": not a regular file");
    if (!f_.sv.images || !f_.sv.images->save(w[1], f_.frmGraph.pic1.surface())) fail("cannot write " + w[1]);
  } else if (RunVideoCommand(f_, w, out_)) {
  } else if (RunBeatCommand(f_, w)) {
  } else if (RunTimecodeCommand(f_, w)) {
  } else if (RunDmxCommand(f_, w)) {
  } else if (!RunValueCommand(f_, s_, w)) {
    // Reached when each command module above has returned false. A module that knows the line
    // returns true, and its empty branch ends the chain.
    fail("unknown command " + cmd);
  }
}

// Returns 0 at the end of the input or once the program has ended, and 2 at the first bad line,
// after which nothing more is read. Blank lines and comments count towards the line number.
int ScriptRunner::run(std::istream& in) {
  std::string line;
  int number = 0;
  // Covers a script that never reaches an action, being empty or holding only answers and
  // comments: the start action then runs as run returns, on the error path too.
  struct AtEnd {
    ScriptRunner& r;
    ~AtEnd() {
      if (r.atStart) {
        auto start = std::move(r.atStart);
        r.atStart = nullptr;
        start();
      }
    }
  } atEnd{*this};
  while (!f_.ended() && std::getline(in, line)) {
    ++number;
    try {
      runLine(line);
    } catch (const ScriptError& e) {
      // Flushed first so that the output printed so far comes before the error when both streams
      // go to the same place.
      out_.flush();
      err_ << "error: line " << number << ": " << e.reason << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace quillon
