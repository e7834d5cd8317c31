// Sheets draw text, which needs a QGuiApplication for the whole run.
#include <gtest/gtest.h>

#include "sheet/OffscreenApplication.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  zentarile::sheet::ensureGuiApplication();
  return RUN_ALL_TESTS();
}
