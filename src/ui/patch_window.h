// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "link/dmx_patch.h"
#include "ui/window.h"

namespace quillon {

// frmPatch, "  Коммутация DMX": one row per device of the installation, and the settings of the
// row selected. Rows, groups and nozzles are counted from 1 here, as the installer reads them.
class PatchWindow : public Window {
 public:
  explicit PatchWindow(Fountain& f);

  ListBox lstDevices{this, "lstDevices"};
  Label lblKind{this, "lblKind"};  // "Тип:"
  ComboBox cboKind{this, "cboKind"};
  Label lblGroup{this, "lblGroup"};  // "Группа:"
  TextBox txtGroup{this, "txtGroup"};
  Label lblFirst{this, "lblFirst"};  // "Форсунки с:"
  TextBox txtFirst{this, "txtFirst"};
  Label lblLast{this, "lblLast"};  // "по:"
  TextBox txtLast{this, "txtLast"};
  Label lblUniverse{this, "lblUniverse"};  // "Вселенная:"
  TextBox txtUniverse{this, "txtUniverse"};
  Label lblAddress{this, "lblAddress"};  // "Адрес:"
  TextBox txtAddress{this, "txtAddress"};
  CheckBox chkPerGroup{this, "chkPerGroup"};
  CheckBox chk16bit{this, "chk16bit"};
  Label lblThreshold{this, "lblThreshold"};  // "Порог, %:"
  TextBox txtThreshold{this, "txtThreshold"};
  Label lblMinimum{this, "lblMinimum"};  // "Мин., %:"
  TextBox txtMinimum{this, "txtMinimum"};
  Label lblMaximum{this, "lblMaximum"};  // "Макс., %:"
  TextBox txtMaximum{this, "txtMaximum"};
  Label lblRamp{this, "lblRamp"};  // "Разгон, %/с:"
  TextBox txtRamp{this, "txtRamp"};
  Label lblMode{this, "lblMode"};  // "Режим:"
  TextBox txtMode{this, "txtMode"};
  CheckBox chkFollows{this, "chkFollows"};
  Label lblLatency{this, "lblLatency"};  // "Задержка, мс:"
  TextBox txtLatency{this, "txtLatency"};
  CommandButton cmdAdd{this, "cmdAdd"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdDefault{this, "cmdDefault"};
  CommandButton cmdExport{this, "cmdExport"};
  // How many devices, or the first fault, in red; the output does not start while there is one.
  Label lblState{this, "lblState"};

  // The list and the fields again from the patch in force.
  void refresh();
  // After a load, an undo or a redo: the patch the project's keys hold.
  void restore();

 private:
  void build();
  void wire();
  // The selected row's device with one change made through the fields, put in force.
  void edit(const std::function<bool(DmxDevice&)>& change, const std::string& what);
  bool loading_ = false;
};

// Puts a patch in force: the project's keys, the running output (stopped with the reason when
// its addresses clash), the patch window.
void ChangeDmxPatch(Fountain& f, const DmxPatch& patch);
// The patch as it stands, with today's layout spelled out as rows.
DmxPatch EditablePatch(const Fountain& f);
// The CSV table of the patch into path; empty, or why it could not be written.
std::string ExportPatchCsv(Fountain& f, const std::string& path);

}  // namespace quillon
