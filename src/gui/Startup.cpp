#include "gui/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <cstdio>
#include <exception>

#include "gui/ErrorDisplay.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "gui/WindowPlacement.h"

namespace zentarile::gui {
namespace {

QString unknownStartupFailure() {
  return QCoreApplication::translate("Startup",
                                     "Программа не смогла запуститься из-за непредвиденной ошибки");
}

void createWindows(const QString& cardFileUrl) {
  QApplication::setApplicationName(QString::fromUtf16(kApplicationTitle));
  // Wayland and the task bars match the window to the installed desktop entry
  // by this name, and take the menu's icon from it.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZENTARILE_APP_ID));
  // The built-in copy of the icon: looking it up in the icon theme first cost
  // start-up several milliseconds (the theme's index files are read), and the
  // desktop takes the task bar's and the menu's icon from the desktop entry.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" ZENTARILE_APP_ID ".png")));
  Form1 = new TForm1;
  fmMain = new TfmMain(cardFileUrl);
  QObject::connect(Form1, &TForm1::birthEntered, fmMain, &TfmMain::showBirth);
  QObject::connect(Form1, &TForm1::dateEntered, fmMain,
                   [](const DateValue& date, const std::optional<CivilDate>& oldStyleDate) {
                     fmMain->BirthDate = date;
                     fmMain->BirthOldStyle = oldStyleDate;
                   });
  QObject::connect(Form1, &TForm1::activated, fmMain, &TfmMain::birthWindowActivated);
  QObject::connect(fmMain, &TfmMain::reopenBirth, Form1, &TForm1::enterBirth);
  // "Картотека" from the birth-data window does what the chart window's button
  // does, and so does Ctrl+K in the chart window itself.
  QObject::connect(Form1, &TForm1::cardFileRequested, fmMain->Button3, &QPushButton::click);
  auto* cardFileKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), fmMain);
  QObject::connect(cardFileKey, &QShortcut::activated, fmMain->Button3, &QPushButton::click);
  QObject::connect(Form1, &TForm1::birthTextChanged, fmMain, &TfmMain::noteBirthText);
  const QList<QWidget*> birthFields = {static_cast<QWidget*>(Form1->Year),
                                       static_cast<QWidget*>(Form1->Hours),
                                       static_cast<QWidget*>(Form1->Button1)};
  placeWindows(*Form1, *fmMain, birthFields);
}

}  // namespace

void installWindowsLanguage(QApplication& app, std::optional<lang::Language> chosen) {
  QString error;
  const lang::Language ui = lang::usersLanguage(chosen);
  if (!lang::installLanguage(app, ui, &error))
    std::fprintf(stderr, "zentarile: %s; the windows stay in Russian\n", qUtf8Printable(error));
  if (ui == lang::Language::Russian && !lang::installRussianMessages(app, &error))
    std::fprintf(stderr, "zentarile: %s; some messages stay in English\n", qUtf8Printable(error));
}

bool startZentarile(const QString& cardFileUrl) {
  try {
    createWindows(cardFileUrl);
    Form1->show();
    return true;
  } catch (const std::exception& e) {
    const QString message = QString::fromLocal8Bit(e.what());
    ErrorDisplay::showError(message.isEmpty() ? unknownStartupFailure() : message);
  } catch (...) {
    ErrorDisplay::showError(unknownStartupFailure());
  }
  destroyWindows();
  return false;
}

void destroyWindows() {
  // A window still open at the end is where the user left it.
  for (const QWidget* window : {static_cast<QWidget*>(fmMain), static_cast<QWidget*>(Form1)}) {
    if (window != nullptr && window->isVisible() && !window->isMinimized())
      rememberPlacement(*window);
  }
  delete fmMain;
  fmMain = nullptr;
  delete Form1;
  Form1 = nullptr;
}

int runZentarile(QApplication& app, const QString& cardFileUrl) {
  if (!startZentarile(cardFileUrl)) return 1;
  const int status = app.exec();
  destroyWindows();
  return status;
}

}  // namespace zentarile::gui
