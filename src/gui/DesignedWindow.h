// A top-level window laid out in design pixels (see DesignScale.h): it takes
// the windows' font, its designed position and outer size, and the scale of
// the screen it opens on. Closing one only hides it. Its minimum size is the
// designed one, so that every designed control stays in view.
//
//   class TSomeForm : public DesignedWindow {
//     TSomeForm() : DesignedWindow(u"Вирантная карта"_s, {226, 169, 598, 561}) {
//       auto* b = new QPushButton(u"Ввод"_s, this);
//       placeAt(b, {16, 16, 153, 33});
//     }
//   };
#pragma once

#include <QWidget>

#include "gui/DesignScale.h"

namespace zentarile::gui {

class DesignedWindow : public QWidget {
  Q_OBJECT

 public:
  // The designed outer size includes the window frame, which took this much
  // of it on the screen the windows were designed on.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 32;

  DesignedWindow(const QString& caption, const DesignRect& outer, QWidget* parent = nullptr);

  const DesignScale& designScale() const { return scale_; }

 protected:
  // Where the user leaves the window is where it opens next time.
  void hideEvent(QHideEvent* event) override;

 private:
  DesignScale scale_;
};

}  // namespace zentarile::gui
