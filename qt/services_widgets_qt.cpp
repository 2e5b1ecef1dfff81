// SPDX-License-Identifier: GPL-3.0-or-later
// The services that open a window of their own: the message boxes and the file and colour
// dialogs. Apart from the others, so that a program without widgets (the script runner) links
// none of them.
#include "services_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "control_binding.h"

namespace quillon {

namespace {

QString filterText(const std::vector<FileFilter>& filters) {
  QStringList parts;
  for (const auto& f : filters) {
    // "QLN Files(*.qln)" already says its pattern the way Qt reads it.
    const std::string tail = "(" + f.pattern + ")";
    const bool named = f.description.size() >= tail.size() &&
                       f.description.compare(f.description.size() - tail.size(), tail.size(), tail) == 0;
    parts << shownText("dialogs", named ? f.description : f.description + " (" + f.pattern + ")");
  }
  return parts.join(";;");
}

// "qln" for a first filter "*.qln"; empty when the first filter is no single extension.
QString defaultSuffix(const std::vector<FileFilter>& filters) {
  if (filters.empty()) return {};
  const std::string& p = filters.front().pattern;
  if (p.size() < 3 || p.compare(0, 2, "*.") != 0 || p.find_first_of("*?;", 2) != std::string::npos) return {};
  return q(p.substr(2));
}

}  // namespace

void QtMessageBox::error(const std::string& text) {
  QMessageBox::critical(QApplication::activeWindow(), shownText("messages", "Сообщение"), q(text));
}

void QtMessageBox::notice(const std::string& text) {
  QMessageBox::information(QApplication::activeWindow(), shownText("messages", "Сообщение"), q(text));
}

void QtMessageBox::beep() { QApplication::beep(); }

namespace {
// A question that opens inside a press (a scroll bar's arrow, which steps on the press) takes the
// release that the pressed control waits for: the box gets it instead, and the control would go
// on repeating its step once the box is gone, and ask again. The control is let go first.
void ReleasePressedControl() {
  const Qt::MouseButtons held = QApplication::mouseButtons();
  if (held == Qt::NoButton) return;
  QWidget* w = QWidget::mouseGrabber();
  if (!w) w = QApplication::widgetAt(QCursor::pos());
  if (!w) return;
  const QPointF global = QCursor::pos();
  const QPointF local = w->mapFromGlobal(global);
  for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(held & b)) continue;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, b, held & ~b, QApplication::keyboardModifiers());
    QApplication::sendEvent(w, &release);
  }
}
}  // namespace

std::string QtMessageBox::ask(const std::string& text, const std::vector<Button>& buttons, const std::string& safe,
                              const std::string& quiet) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Сообщение"), q(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  std::vector<std::pair<QAbstractButton*, std::string>> made;
  for (const Button& b : buttons) {
    const QMessageBox::ButtonRole role = b.word == "cancel" ? QMessageBox::RejectRole
                                         : b.word == safe    ? QMessageBox::AcceptRole
                                                             : QMessageBox::DestructiveRole;
    QPushButton* p = box.addButton(q(b.caption), role);
    made.emplace_back(p, b.word);
    if (b.word == safe) box.setDefaultButton(p);
    if (b.word == "cancel") box.setEscapeButton(p);
  }
  ReleasePressedControl();
  box.exec();
  for (const auto& [p, word] : made)
    if (box.clickedButton() == p) return word;
  // Closed by its title bar without Cancel among the buttons.
  for (const Button& b : buttons)
    if (b.word == "cancel") return "cancel";
  return quiet;
}

std::optional<std::string> QtFileDialog::open(const std::string& title, const std::vector<FileFilter>& filters,
                                              const std::string& start) {
  QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), shownText("dialogs", title), q(start), filterText(filters));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtFileDialog::openIn(const std::string& folder, const std::string& title,
                                                const std::vector<FileFilter>& filters) {
  QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), shownText("dialogs", title), q(folder), filterText(filters));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtFileDialog::save(const std::string& title, const std::vector<FileFilter>& filters,
                                              const std::string& start) {
  // An own dialog rather than getSaveFileName: only it adds the default suffix before it asks
  // whether to replace, so the question is about the file that will be written.
  QFileDialog dialog(QApplication::activeWindow(), shownText("dialogs", title), q(start), filterText(filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix(filters));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().front();
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::int32_t> QtFileDialog::colour(const std::string& title, std::int32_t start) {
  const QColor c = QColorDialog::getColor(color(start), QApplication::activeWindow(), shownText("dialogs", title));
  if (!c.isValid()) return std::nullopt;
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

std::optional<std::string> QtFileDialog::folder(const std::string& title, const std::string& start) {
  QString path = QFileDialog::getExistingDirectory(QApplication::activeWindow(), shownText("dialogs", title), q(start));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace quillon
