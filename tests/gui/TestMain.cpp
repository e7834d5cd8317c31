// Runs the window tests on whatever platform QT_QPA_PLATFORM names (CTest
// sets offscreen). `gui_tests CLASS [QTest options]` runs one class; without
// arguments every class runs.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <vector>

#include "GuiTest.h"

int main(int argc, char** argv) {
  // The windows keep their places and the user's choices in the settings:
  // the tests keep theirs apart from the user's, and from other runs.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  QApplication app(argc, argv);
  using namespace zentarile::gui;
  const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  std::vector<char*> args{argv[0]};
  for (int i = only != nullptr ? 2 : 1; i < argc; ++i) args.push_back(argv[i]);

  int failures = 0;
  bool found = false;
  for (const TestClass& c : testClasses()) {
    if (only != nullptr && std::strcmp(only, c.name) != 0) continue;
    found = true;
    const auto test = c.make();
    failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
  }
  if (!found) {
    qCritical("gui_tests: no test class %s", only);
    return 2;
  }
  return failures == 0 ? 0 : 1;
}
