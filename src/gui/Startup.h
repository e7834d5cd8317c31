// Start-up of the windowed program, in this order: the application title
// "Zentarile", the desktop entry's name (the application id
// org.zentarile.Zentarile) and the window icon; the birth-data window (Form1), which is the main
// window; the chart window (fmMain), hidden; then Form1 is shown and the event loop runs until
// Form1 closes.
//
//   int main(int argc, char** argv) {
//     QApplication app(argc, argv);
//     return zentarile::gui::runZentarile(app);
//   }
//
// A failure while starting is shown through the error display with its own
// message (never an empty box) and the program ends with status 1.
#pragma once

class QApplication;

namespace zentarile::gui {

// Title, both windows, Form1 shown. False (after showing why) on failure.
bool startZentarile();
// Destroys both windows; Form1 and fmMain are null afterwards.
void destroyWindows();
// startZentarile(), the event loop, destroyWindows(). The program's exit status.
int runZentarile(QApplication& app);

}  // namespace zentarile::gui
