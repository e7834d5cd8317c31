// A one-line field with an input mask (see EditMask.h), behaving as the form
// designer's masked edit did:
//
// - typing overwrites the position under the caret; separators are skipped,
//   never overwritten; characters that do not fit are ignored;
// - Backspace and Delete blank a position, they never shift the text;
// - blanks show as the mask's blank character ("_") while editing, and
//   maskedText() hands each one over as a space:
//       Hours, typed "_9:05"  ->  maskedText() == " 9:05";
// - leaving a field whose text was changed while a required position is still
//   blank beeps, takes the focus back with the caret on that position and
//   shows "Invalid input value.  Use escape key to abandon changes." through
//   the error display;
// - Escape returns the field to the text it had when it got the focus;
// - typing the separator inside a part completes it with leading zeros and
//   goes on to the next part: "6." gives "06.__.____";
// - a paste (Ctrl+V, Shift+Insert, the menu, a middle click, a drop) is read
//   as a whole (EditMask::readPaste): a complete date or time is placed as
//   the field writes it, " 2008-08-06 " as "06.08.2008"; anything else beeps,
//   leaves the field as it was and says why in a tooltip under the field
//   ("«2008» не вставлено: нужна целая дата, например 06.08.2008").
#pragma once

#include <QLineEdit>

#include "gui/EditMask.h"

namespace zentarile::gui {

// A refused paste is quoted in its message up to this many characters.
inline constexpr int kShownPasteLength = 40;

class MaskedEdit : public QLineEdit {
  Q_OBJECT

 public:
  MaskedEdit(QStringView mask, const QString& text, QWidget* parent = nullptr);

  const EditMask& mask() const { return mask_; }

  // The field's text as it is handed over: unfilled positions read as spaces.
  QString maskedText() const;
  // Sets the text as if it had been loaded, not typed (not modified).
  void setMaskedText(const QString& text);
  bool isComplete() const;

  // The check made when the focus leaves: true when the text may be used.
  // Otherwise reacts as described above and returns false.
  bool validateEdit();

  // Why the last paste was refused, as the tooltip under the field said it;
  // empty after one that was placed.
  QString pasteRefusal() const { return pasteRefusal_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void typeText(const QString& typed);
  void blankSelection();
  void blankAt(int pos);
  void pasteClipboard();
  // Places a pasted or dropped text; false (after a beep) when it is refused.
  bool pasteWhole(const QString& pasted);
  // `separator` typed at `cursor`: completes the part it ends; the new caret
  // (`cursor` itself when there is nothing to complete).
  int completePart(QString& shown, int cursor, QChar separator) const;
  void restoreEntryText();
  void checkAfterLeaving();
  void setShown(const QString& shown, int cursor);

  EditMask mask_;
  QString entryText_;           // the text when the focus came in, for Escape
  bool checkPending_ = false;   // leaving was noticed, its check not yet made
  bool reentering_ = false;     // the focus is taken back after a failed check
  bool awayWithFocus_ = false;  // another window is active; the focus comes back here
  QString pasteRefusal_;
};

}  // namespace zentarile::gui
