// "Картотека" follows the card file: cards that another program (or
// zentarile-cli) saves, changes or deletes show within a second, without F5.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "gui/CardFileWindow.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {

void CardFileWindow::installLive() {
  connect(store_, &store::CardFileWorker::changedElsewhere, this, [this] {
    stale_ = true;
    followCardFile();
  });
}

void CardFileWindow::followCardFile() {
  if (!stale_) return;
  // A hidden window reads the card file when it comes up again.
  if (!isVisible()) {
    stale_ = false;
    return;
  }
  // Never under the user's hands: not while a cell is edited, a question
  // about a row is open, or a read is still coming. Then a little later.
  const QList<QLineEdit*> editors = table_->viewport()->findChildren<QLineEdit*>();
  const bool editing = std::any_of(editors.begin(), editors.end(),
                                   [](const QLineEdit* e) { return e->isVisible(); });
  if (reading() || editing || QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(store::CardFileWorker::kWatchInterval, this,
                       &CardFileWindow::followCardFile);
    return;
  }
  stale_ = false;
  reload();
}

}  // namespace zentarile::gui
