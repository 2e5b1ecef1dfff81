// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/list_controls.h"
#include "ui/fountain.h"

namespace quillon {

namespace {
// Swaps the interface between its Russian texts and a short English set. Controls are looked up by
// form and control name, and eachText visits the captions and the items of two lists in one fixed
// order. ApplyEnglishCaptions stores the texts it is about to replace in f.replacedCaptions and
// then writes the English ones; RestoreRussianCaptions makes the same walk and writes them back.
// Only the position in that walk ties a stored text to its control, so saving and restoring must
// both go through eachText.
struct Caption {
  const char* form;
  const char* control;  // "" for the window itself
  int index;
  const char* text;
};

constexpr Caption kEnglish[] = {
    {"frmView", "", -1, "  3D View"},
    {"frmView", "Frame2", -1, "Kamera"},
    {"frmView", "Label18", -1, "Slopping:"},
    {"frmView", "Label10", -1, "Distance:"},
    {"frmView", "Label11", -1, "Height, m:"},
    {"frmView", "Label15", -1, "Scale:"},
    {"frmView", "Label1", -1, "Direct in centre"},
    {"frmView", "Frame5", -1, "Position in window"},
    {"frmFon", "", -1, "  Background"},
    {"frmPosition", "", -1, "  Pool"},
    {"frmPosition", "Frame4", -1, "Parameters"},
    {"frmPosition", "Label7", -1, "Size, m:"},
    {"frmPosition", "Label9", -1, "Rotation, %"},
    {"frmPosition", "Frame3", -1, "Position of center"},
    {"frmProgram", "", -1, "  Dynamic Fountain"},
    {"frmProgram", "optPuskProgr", -1, "Start"},
    {"frmProgram", "optStopProgr", -1, "Stop"},
    {"frmProgram", "Label7", -1, "Scene:"},
    {"frmProgram", "chkPetlyaScena", -1, "CycleScene"},
    {"frmProgram", "chkPetlyaProgr", -1, "CycleProgram"},
    {"frmDiagram", "", -1, " Distribution of the pressure in group [% of HeightMax]"},
    {"frmGraph", "", -1, " 3D View"},
    {"frmSwitchGroupe", "", -1, "  Control of the groups"},
    {"frmSwitchGroupe", "Label3", -1, "<<<Add the group"},
    {"frmSwitchGroupe", "Label1", -1, "Solo"},
    {"frmSwitchGroupe", "Label32", -1, "Period of the frames, msec:"},
    {"frmSwitchGroupe", "Label4", -1, "Install:"},
    {"frmSwitchGroupe", "Label18", -1, "Fact:"},
    {"frm1", "", -1, "  Parameters of the group"},
    {"frm1", "Frame13", -1, "Geometry"},
    {"frm1", "Frame10", -1, "Jets"},
    {"frm1", "Frame9", -1, "Parameters of the flow"},
    {"frm1", "Frame11", -1, "Coordinates"},
    {"frm1", "Frame12", -1, "Colour"},
    {"frm1", "lblRad", -1, "Size, m:"},
    {"frm1", "lblNstr", -1, "No Adjutage:"},
    {"frm1", "Command1", -1, "KorrJets"},
    {"frm1", "lblAngle", 0, "Angle A"},
    {"frmDmx", "", -1, "  DMX Output"},
    {"frmDmx", "optProtocol", 0, "Off"},
    {"frmDmx", "Label2", -1, "Address:"},
    {"frmDmx", "Label3", -1, "Universe:"},
    {"frmDmx", "Label4", -1, "Delay, ms"},
    {"frmDmx", "chkLead", -1, "Lead by jet height"},
    {"frmTimecode", "", -1, "  Timecode"},
    {"frmTimecode", "Label1", -1, "Frame rate:"},
    {"frmTimecode", "Label2", -1, "Offset:"},
    {"frmTimecode", "Frame1", -1, "Output"},
    {"frmTimecode", "Frame2", -1, "Source"},
    {"frmTimecode", "optSource", 0, "None"},
    {"frmTimecode", "chkLTC", -1, "LTC (audio)"},
    {"frmTimecode", "Label3", -1, "Freewheel, frames:"},
    {"frmMDI", "mnuRedaktor", -1, "Edit"},
    {"frmParam", "lblNotWritten", -1, "not written"},
    {"frmProgrKam", "lblNotWritten", -1, "not written"},  // its items name their steps in the captions' language
};

constexpr const char* kFonItems[] = {"0-Picture", "1-Horisont"};
constexpr const char* kPoolItems[] = {"0-Round",   "1-Triangle",         "2-Square",           "3-Pentagon",
                                      "4-Hexagon", "5-Octagon",          "6-Ellipse 1:0.75 ",  "7-Ellipse 1:0.5 ",
                                      "8-Rectangle 1:0.5 ", "9-Rectangle 1:0.3 "};

// Gives null for an unknown form, an unknown control or a control that is not a list. The kind is
// checked first because the static_cast itself checks nothing.
ListControl* list(Fountain& f, const char* form, const char* name) {
  Form* fm = f.form(form);
  Control* c = fm ? fm->find(name) : nullptr;
  if (!c || (c->kind() != ControlKind::ComboBox && c->kind() != ControlKind::ListBox)) return nullptr;
  return static_cast<ListControl*>(c);
}

Control* target(Fountain& f, const Caption& c) {
  Form* fm = f.form(c.form);
  if (!fm) return nullptr;
  return *c.control ? fm->find(c.control, c.index) : fm;
}

// Every text the set writes, in one order: the captions, then the two lists' items.
template <class Visit>
void eachText(Fountain& f, Visit visit) {
  // A control that is not found is still visited, as null, so that each pass makes the same number
  // of visits and the stored texts stay aligned.
  for (const Caption& c : kEnglish) {
    Control* t = target(f, c);
    // Here -1 marks a caption; a value from 0 up is the index of a list item.
    visit(t, -1, c.text);
  }
  ListControl* fon = list(f, "frmFon", "cboFon");
  // The limits 2 and 10 in these loops are the lengths of kFonItems and kPoolItems and must change
  // together with them.
  for (int k = 0; k < 2; ++k) visit(fon, k, kFonItems[k]);
  ListControl* pool = list(f, "frmPosition", "cboTypeBassein");
  for (int k = 0; k < 10; ++k) visit(pool, k, kPoolItems[k]);
}
}  // namespace

void ApplyEnglishCaptions(Fountain& f) {
  ReplacedCaptions& kept = f.replacedCaptions;
  // Texts are taken only when none are held. On a second call in a row the controls already show
  // English, and taking them again would lose the Russian texts.
  if (!kept.taken) {
    // A restore resets only the flag and leaves the old texts in the vector, so they are dropped
    // here.
    kept.texts.clear();
    eachText(f, [&](Control* c, int k, const char*) {
      // An empty text fills the slot of a missing control: the n-th text belongs to the n-th
      // visit.
      if (!c) return kept.texts.push_back({});
      kept.texts.push_back(k < 0 ? c->Caption() : static_cast<ListControl*>(c)->List(k));
    });
    kept.taken = true;
  }
  eachText(f, [](Control* c, int k, const char* text) {
    if (!c) return;
    if (k < 0) c->setCaption(text);
    else static_cast<ListControl*>(c)->setList(k, text);
  });
  // The selection is moved only here; restoring the Russian items leaves it as it is.
  if (ListControl* pool = list(f, "frmPosition", "cboTypeBassein")) pool->setListIndex(0);
}

void RestoreRussianCaptions(Fountain& f) {
  ReplacedCaptions& kept = f.replacedCaptions;
  // Before the first ApplyEnglishCaptions the vector is empty, and reading kept.texts[n++] below
  // would run past its end.
  if (!kept.taken) return;
  size_t n = 0;
  eachText(f, [&](Control* c, int k, const char*) {
    // The counter advances before the null check, so a missing control uses up its own slot and
    // the next control gets the right text.
    const std::string& text = kept.texts[n++];
    if (!c) return;
    if (k < 0) c->setCaption(text);
    else static_cast<ListControl*>(c)->setList(k, text);
  });
  kept.taken = false;
}

}  // namespace quillon
