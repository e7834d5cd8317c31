// The help that F1 brings up on the birth-data window's controls that carry
// help (help context 1): what to type, why the time is optional, and what the
// two-hour bands of the list "Часы по СГ" are. A plain window, not a modal
// box: the user can keep it open while typing.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace zentarile::gui {

// The help topic a control answers F1 with, as the property "helpContext".
inline constexpr char kHelpContextProperty[] = "helpContext";
inline constexpr int kBirthDataHelp = 1;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  static bool hasHelp(const QWidget* control);
  QString text() const;
  // Shows the topic of `control` if it has one; false when it has none.
  bool showFor(const QWidget* control);

 private:
  QTextBrowser* browser_;
};

}  // namespace zentarile::gui
