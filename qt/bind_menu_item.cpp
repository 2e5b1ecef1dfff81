// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items: the main window's menu bar and the pop-up menus shown by a window.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>

#include "control_binding.h"
#include "controls/menu_item.h"
#include "controls/user_action.h"

namespace quillon {

namespace {

void refreshAction(QAction* a, const MenuItem& item, Change what) {
  QSignalBlocker block(a);
  if (touches(what, Change::Caption)) a->setText(shownCaption(item));
  if (touches(what, Change::Value)) {
    a->setCheckable(item.Checked());
    a->setChecked(item.Checked());
  }
  if (touches(what, Change::Visibility)) a->setVisible(item.Visible());
  if (touches(what, Change::Enabled)) a->setEnabled(item.Enabled());
}

}  // namespace

void bindMenu(QMenu* into, MenuItem& item) {
  for (MenuItem* child : item.children()) {
    if (child->separator()) {
      into->addSeparator();
      continue;
    }
    if (!child->children().empty()) {
      QMenu* sub = into->addMenu(shownCaption(*child));
      child->changed = [sub, child](Change what) {
        if (touches(what, Change::Caption)) sub->setTitle(shownCaption(*child));
      };
      bindMenu(sub, *child);
      continue;
    }
    QAction* a = into->addAction(shownCaption(*child));
    if (!child->shortcuts.empty()) {
      QList<QKeySequence> keys;
      for (const std::string& k : child->shortcuts) keys.push_back(QKeySequence(q(k)));
      a->setShortcuts(keys);
      // The tool windows hold the focus as often as the main window does.
      a->setShortcutContext(Qt::ApplicationShortcut);
    }
    child->changed = [a, child](Change what) { refreshAction(a, *child, what); };
    child->changed(Change::All);
    QObject::connect(a, &QAction::triggered, a, [a, child] {
      UserAction action(*child);
      child->choose();
      // Qt toggles a checkable action by itself; the item's own mark is what shows.
      refreshAction(a, *child, Change::Value);
    });
  }
}

void fillPopupMenu(QMenu* into, MenuItem& item) {
  // A pop-up lives only while it is open, so it reads the items once and binds nothing.
  for (MenuItem* child : item.children()) {
    if (!child->Visible()) continue;
    if (child->separator()) {
      into->addSeparator();
      continue;
    }
    if (!child->children().empty()) {
      fillPopupMenu(into->addMenu(shownCaption(*child)), *child);
      continue;
    }
    QAction* a = into->addAction(shownCaption(*child));
    a->setCheckable(child->Checked());
    a->setChecked(child->Checked());
    a->setEnabled(child->Enabled());
    QObject::connect(a, &QAction::triggered, a, [child] {
      UserAction action(*child);
      child->choose();
    });
  }
}

}  // namespace quillon
