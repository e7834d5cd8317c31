/*
 * Keeps a grid whose header row is built once in the constructor, while the rows below it are
 * thrown away and rebuilt for each birth. A row is a checkable button followed by one label per
 * entry of kHourFields, all of them recorded in rows_, so a candidate's index is also its button's
 * place among the buttons there. User clicks leave as the chosen signal, and setShown brings the
 * check marks in line with what is on show.
 */
#include "gui/NearBoundaryPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/ChartFields.h"
#include "core/DateTimeText.h"
#include "lang/ChartTranslation.h"

namespace zentarile::gui {
namespace {

// The results that change with the hour, the panel's columns after the time.
constexpr FieldId kHourFields[] = {FieldId::Hour, FieldId::Position, FieldId::AltEgo,
                                   FieldId::Accept};

}  // namespace

NearBoundaryPanel::NearBoundaryPanel(QWidget* parent)
    : QGroupBox(tr("Рядом с границей часа"), parent) {
  setObjectName(QStringLiteral("NearPanel"));
  setToolTip(
      tr("Время рождения на границе часа или рядом с ней: карты за минуту до границы и через "
         "минуту после. Щелчок показывает карту, второй щелчок возвращает введённую."));
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(6, 2, 6, 4);
  grid_->setVerticalSpacing(2);
  back_ = new QPushButton(tr("Как введено"), this);
  back_->setObjectName(QStringLiteral("NearBack"));
  back_->setToolTip(tr("Показать карту введённых даты и времени"));
  grid_->addWidget(back_, 0, 0);
  for (std::size_t i = 0; i < std::size(kHourFields); ++i) {
    auto* caption = new QLabel(lang::translateChartText(chartField(kHourFields[i]).label), this);
    grid_->addWidget(caption, 0, static_cast<int>(i) + 1);
  }
  connect(back_, &QPushButton::clicked, this, [this] { emit chosen(std::nullopt); });
  hide();
}

void NearBoundaryPanel::setBirth(const BirthChart& birth) {
  // Deleting a widget also takes it out of its parent and the layout. The header captions and
  // back_ are not in rows_, so they survive.
  for (QWidget* w : rows_) delete w;
  rows_.clear();
  for (std::size_t i = 0; i < birth.candidates.size(); ++i) {
    const BirthCandidate& candidate = birth.candidates[i];
    // Row 0 is the header: candidate 0 goes to grid row 1 and is named NearCandidate1.
    const int row = static_cast<int>(i) + 1;
    auto* button = new QPushButton(QString::fromStdString(formatBirth(candidate.birth)), this);
    button->setObjectName(QStringLiteral("NearCandidate%1").arg(row));
    button->setCheckable(true);
    button->setToolTip(tr("Показать эту карту; второй щелчок возвращает введённую"));
    grid_->addWidget(button, row, 0);
    rows_.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, i](bool checked) {
      // A checkable button has already flipped when clicked arrives: checked is true on the first
      // click, which sends i, and false on the second, which sends nothing.
      emit chosen(checked ? std::optional<std::size_t>(i) : std::nullopt);
    });
    for (std::size_t f = 0; f < std::size(kHourFields); ++f) {
      auto* value =
          new QLabel(lang::translateChartText(fieldText(candidate.chart, kHourFields[f])), this);
      value->setObjectName(QStringLiteral("NearCandidate%1Field%2").arg(row).arg(f + 1));
      value->setAccessibleName(QStringLiteral("%1, %2").arg(
          lang::translateChartText(chartField(kHourFields[f]).label), button->text()));
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      grid_->addWidget(value, row, static_cast<int>(f) + 1);
      rows_.push_back(value);
    }
  }
  // Shown now, not when the event loop next comes round (what a layout does
  // for the widgets added to a panel on show): the panel's size hint, which
  // the window sizes it by at once, counts only the rows that are shown.
  for (QWidget* w : rows_) w->show();
  setShown(std::nullopt);
  setVisible(!birth.candidates.empty());
}

void NearBoundaryPanel::setShown(std::optional<std::size_t> index) {
  const std::vector<QPushButton*> buttons = candidateButtons();
  // An empty index equals no i, so it unchecks every button. setChecked emits toggled but not
  // clicked, so chosen is not sent again from here.
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(index == i);
  back_->setEnabled(index.has_value());
}

std::vector<QPushButton*> NearBoundaryPanel::candidateButtons() const {
  std::vector<QPushButton*> buttons;
  for (QWidget* w : rows_) {
    if (auto* button = qobject_cast<QPushButton*>(w)) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace zentarile::gui
