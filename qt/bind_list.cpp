// SPDX-License-Identifier: GPL-3.0-or-later
// Combo boxes and list boxes: both show the items of a ListControl and its selection.
#include <QBrush>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>

#include "control_binding.h"
#include "controls/user_action.h"
#include "controls/list_controls.h"

namespace quillon {

namespace {

// Puts the list's items into a combo or list widget, rebuilding it only when they differ, so
// the widget keeps its scroll position and popup state when only the texts were touched again.
template <class W, class ItemText>
void refillItems(W* w, const ListControl& l, ItemText text) {
  QStringList items;
  for (int k = 0; k < l.ListCount(); ++k) items << shownItem(l, k);
  bool same = w->count() == items.size();
  for (int k = 0; same && k < items.size(); ++k) same = text(k) == items[k];
  if (same) return;
  w->clear();
  w->addItems(items);
}

}  // namespace

Bound bindComboBox(Control& c, QWidget* parent) {
  auto& l = static_cast<ListControl&>(c);
  auto* box = new QComboBox(parent);
  QObject::connect(box, QOverload<int>::of(&QComboBox::activated), box, [&l](int k) {
    UserAction action(l);
    l.setListIndex(k);
  });
  auto refresh = [&l, box](Change what) {
    QSignalBlocker block(box);
    if (touches(what, Change::Items)) refillItems(box, l, [box](int k) { return box->itemText(k); });
    // A refill drops the widget's selection; put it back with the items.
    if (touches(what, Change::Items | Change::Value)) box->setCurrentIndex(l.ListIndex());
  };
  return {box, refresh};
}

Bound bindListBox(Control& c, QWidget* parent) {
  auto& l = static_cast<ListControl&>(c);
  auto* list = new QListWidget(parent);
  QObject::connect(list, &QListWidget::currentRowChanged, list, [&l](int k) {
    UserAction action(l);
    l.setListIndex(k);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [&l](QListWidgetItem*) {
    UserAction action(l);
    if (l.DblClick) l.DblClick();
  });
  auto refresh = [&l, list](Change what) {
    QSignalBlocker block(list);
    if (touches(what, Change::Items)) refillItems(list, l, [list](int k) { return list->item(k)->text(); });
    // Rows in a colour of their own (a fault, say) keep it over the list's palette; the others
    // follow the palette, so a selected row stays readable.
    if (touches(what, Change::Items | Change::Colour) && l.hasItemForeColors())
      for (int k = 0; k < list->count(); ++k)
        list->item(k)->setForeground(l.ItemForeColor(k) == l.ForeColor() ? QBrush() : QBrush(color(l.ItemForeColor(k))));
    if (touches(what, Change::Items | Change::Value)) list->setCurrentRow(l.ListIndex());
  };
  return {list, refresh};
}

}  // namespace quillon
