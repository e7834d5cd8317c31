// Drawing text needs a QGuiApplication. Programs without windows (the command
// line, tests) get one on the offscreen platform, so no display is needed.
//
//   ensureGuiApplication();   // first call creates it, later calls do nothing
//
// An application that already exists is kept as it is.
#pragma once

namespace zentarile::sheet {

void ensureGuiApplication();

}  // namespace zentarile::sheet
