// Start-up of the windowed program, in this order: the application title
// "Zentarile", the desktop entry's name (the application id
// org.zentarile.Zentarile) and the window icon; the birth-data window (Form1), which is the main
// window; the chart window (fmMain), hidden, on the card file given; the signals that join the two;
// then Form1 is shown and the event loop runs until Form1 closes. This is the only place that knows
// both windows.
//
//   int main(int argc, char** argv) {
//     QApplication app(argc, argv);
//     return zentarile::gui::runZentarile(app, cardFileUrl);  // "" for the configured one
//   }
//
// A failure while starting is shown through the error display with its own
// message (never an empty box) and the program ends with status 1.
#pragma once

#include <QString>
#include <optional>

#include "lang/Language.h"

class QApplication;

namespace zentarile::gui {

// The windows' language, before the first window, so that every text is
// translated as it is made: `chosen` (--lang) or the user's (usersLanguage()),
// and for Russian also the messages of the other rooms. A translation that
// cannot be loaded is said on standard error; the program goes on.
void installWindowsLanguage(QApplication& app, std::optional<lang::Language> chosen);

// Title, both windows, Form1 shown. False (after showing why) on failure.
bool startZentarile(const QString& cardFileUrl = QString());
// Destroys both windows; Form1 and fmMain are null afterwards.
void destroyWindows();
// startZentarile(), the event loop, destroyWindows(). The program's exit status.
int runZentarile(QApplication& app, const QString& cardFileUrl = QString());

}  // namespace zentarile::gui
