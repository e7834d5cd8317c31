#include "gui/MaskedEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

#include "gui/ErrorDisplay.h"

namespace zentarile::gui {

MaskedEdit::MaskedEdit(QStringView mask, const QString& text, QWidget* parent)
    : QLineEdit(parent), mask_(mask) {
  setMaxLength(mask_.length());
  setDragEnabled(false);
  setAcceptDrops(true);  // read as a paste
  setMaskedText(text);
}

QString MaskedEdit::maskedText() const {
  return mask_.handedOver(text());
}

void MaskedEdit::setMaskedText(const QString& text) {
  setText(mask_.shown(text));
  setModified(false);
}

bool MaskedEdit::isComplete() const {
  return mask_.firstMissing(text()) < 0;
}

bool MaskedEdit::validateEdit() {
  checkPending_ = false;
  const int missing = mask_.firstMissing(text());
  if (!isModified() || missing < 0) return true;
  ErrorDisplay::beep();
  if (!hasFocus()) {
    reentering_ = true;
    setFocus(Qt::OtherFocusReason);
    reentering_ = false;
  }
  setCursorPosition(missing);
  ErrorDisplay::showError(tr("Invalid input value.  Use escape key to abandon changes"));
  return false;
}

void MaskedEdit::setShown(const QString& shown, int cursor) {
  if (shown != text()) {
    setText(shown);
    setModified(true);
  }
  setCursorPosition(cursor);
}

void MaskedEdit::typeText(const QString& typed) {
  QString shown = text();
  int cursor = cursorPosition();
  if (hasSelectedText()) {
    cursor = selectionStart();
    blankSelection();
    shown = text();
  }
  for (const QChar c : typed) {
    if (!mask_.isEditable(cursor) || !mask_.accepts(cursor, c)) {
      if (const int next = completePart(shown, cursor, c); next != cursor) {
        cursor = next;
        continue;
      }
    }
    const int pos = mask_.nextEditable(cursor);
    if (pos >= mask_.length()) break;
    if (!mask_.accepts(pos, c)) continue;
    shown[pos] = c == u' ' ? mask_.blank() : c;
    cursor = mask_.nextEditable(pos + 1);
  }
  setShown(shown, cursor);
}

void MaskedEdit::blankSelection() {
  const int start = selectionStart();
  const int end = start + static_cast<int>(selectedText().size());
  QString shown = text();
  for (int i = start; i < end; ++i) {
    if (mask_.isEditable(i)) shown[i] = mask_.blank();
  }
  setShown(shown, start);
}

void MaskedEdit::blankAt(int pos) {
  QString shown = text();
  if (mask_.isEditable(pos)) shown[pos] = mask_.blank();
  setShown(shown, pos);
}

int MaskedEdit::completePart(QString& shown, int cursor, QChar separator) const {
  // Only inside a part, after at least one of its positions: at a part's
  // start the separator just confirms what was typed ("06" then ".").
  if (cursor <= 0 || cursor >= mask_.length() || !mask_.isEditable(cursor - 1)) return cursor;
  int start = cursor;
  while (mask_.isEditable(start - 1)) --start;
  int end = cursor;
  while (mask_.isEditable(end)) ++end;
  // The separator must be the one that ends this part: "." the day, ":" the hour.
  if (end >= mask_.length() || shown[end] != separator) return cursor;
  QString digits;
  for (int i = start; i < cursor; ++i) {
    if (shown[i].isDigit()) digits += shown[i];
  }
  if (digits.isEmpty()) return cursor;
  const QString part = digits.rightJustified(end - start, u'0');
  for (int i = start; i < end; ++i) shown[i] = part[i - start];
  return mask_.nextEditable(end);
}

void MaskedEdit::pasteClipboard() {
  pasteWhole(QApplication::clipboard()->text());
}

bool MaskedEdit::pasteWhole(const QString& pasted) {
  // Digits taken one by one from a date written another way would land in
  // the wrong parts ("2008-08-06" as 20.08.0806): the paste is read whole.
  const QString placed = mask_.readPaste(pasted);
  if (placed.isEmpty()) {
    ErrorDisplay::beep();
    // A beep alone leaves the user guessing: say under the field what it
    // takes. The field keeps its text.
    QString shownPaste = pasted.simplified();
    if (shownPaste.size() > kShownPasteLength)
      shownPaste = shownPaste.left(kShownPasteLength) + QChar(0x2026);
    pasteRefusal_ = (mask_.isDate() ? tr("«%1» не вставлено: нужна целая дата, например 06.08.2008")
                                    : tr("«%1» не вставлено: нужно время, например 12:30"))
                        .arg(shownPaste);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), pasteRefusal_, this);
    return false;
  }
  pasteRefusal_.clear();
  setShown(placed, mask_.length());
  return true;
}

void MaskedEdit::restoreEntryText() {
  setText(entryText_);
  setModified(false);
  selectAll();
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    if (!isModified()) {
      event->ignore();  // nothing to abandon: the window may use the key
      return;
    }
    restoreEntryText();
  } else if (event->matches(QKeySequence::Paste)) {
    pasteClipboard();
  } else if (event->matches(QKeySequence::Cut)) {
    copy();
    blankSelection();
  } else if (event->key() == Qt::Key_Backspace) {
    if (hasSelectedText()) {
      blankSelection();
    } else if (const int pos = mask_.previousEditable(cursorPosition()); pos >= 0) {
      blankAt(pos);
    }
  } else if (event->key() == Qt::Key_Delete) {
    if (hasSelectedText()) {
      blankSelection();
    } else if (const int pos = mask_.nextEditable(cursorPosition()); pos < mask_.length()) {
      blankAt(pos);
    }
  } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
             event->matches(QKeySequence::DeleteStartOfWord) ||
             event->matches(QKeySequence::DeleteEndOfWord) ||
             event->matches(QKeySequence::DeleteEndOfLine) ||
             event->matches(QKeySequence::DeleteCompleteLine)) {
    // Edits that would shift the text past the separators are not offered.
  } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    typeText(event->text());
  } else {
    QLineEdit::keyPressEvent(event);  // caret movement, selection, copy, Tab
    return;
  }
  event->accept();
}

void MaskedEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) typeText(event->commitString());
  event->accept();
}

void MaskedEdit::focusInEvent(QFocusEvent* event) {
  // Only entering the field sets the text Escape returns to: not coming back
  // after a failed check, nor getting the focus back when the window is
  // active again (as when the error box closes) or a menu closes.
  const bool entering = !reentering_ && !awayWithFocus_;
  if (entering) entryText_ = text();
  awayWithFocus_ = false;
  QLineEdit::focusInEvent(event);
  // Entered by the keyboard or as the window opens, the whole text is
  // selected, so that typing replaces it: the date field opens holding
  // "01.01.0001" with the caret at its end, where typing would go nowhere.
  // A click places the caret where it clicks.
  if (entering && event->reason() != Qt::MouseFocusReason) selectAll();
}

void MaskedEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Moving to another window, a menu or a message box is not leaving the field.
  const Qt::FocusReason reason = event->reason();
  awayWithFocus_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
  if (awayWithFocus_) return;
  // The check runs once the focus change is complete, so that the control the
  // user went to does not act on a half-filled field: taking the focus back
  // releases a pressed button without a click.
  checkPending_ = true;
  QMetaObject::invokeMethod(this, &MaskedEdit::checkAfterLeaving, Qt::QueuedConnection);
}

void MaskedEdit::checkAfterLeaving() {
  if (!checkPending_ || !isVisible()) return;
  validateEdit();
}

void MaskedEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copyAction = menu.addAction(tr("Копировать"), this, &QLineEdit::copy);
  copyAction->setEnabled(hasSelectedText());
  QAction* pasteAction = menu.addAction(tr("Вставить"), this, &MaskedEdit::pasteClipboard);
  pasteAction->setEnabled(!isReadOnly() && !QApplication::clipboard()->text().isEmpty());
  menu.addSeparator();
  menu.addAction(tr("Выделить всё"), this, &QLineEdit::selectAll);
  menu.exec(event->globalPos());
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection; Qt's own would insert it as typed.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QApplication::clipboard()->supportsSelection()) {
    setFocus(Qt::MouseFocusReason);
    pasteWhole(QApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void MaskedEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (!isReadOnly() && event->mimeData()->hasText()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MaskedEdit::dragMoveEvent(QDragMoveEvent* event) {
  // Wherever it is dropped, the text is read whole: no caret to follow.
  if (!isReadOnly() && event->mimeData()->hasText()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MaskedEdit::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  setFocus(Qt::OtherFocusReason);
  if (pasteWhole(event->mimeData()->text())) {
    // A copy, never a move: the text stays where it came from.
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zentarile::gui
