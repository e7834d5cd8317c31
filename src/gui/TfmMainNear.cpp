// The chart window's panel "Рядом с границей часа": when the birth time is
// on a band boundary or near one, the charts a minute before and a minute
// after it, each with its time, hour and three hour-based roles, side by
// side; a click shows one in the boxes and the picture.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "core/ChartFields.h"
#include "gui/TfmMain.h"
#include "lang/ChartTexts.h"
#include "sheet/ChartSheet.h"

namespace zentarile::gui {
namespace {

// The results that change with the hour, the panel's columns after the time.
constexpr FieldId kHourFields[] = {FieldId::Hour, FieldId::Position, FieldId::AltEgo,
                                   FieldId::Accept};

// How near a boundary is near, from the settings file; a value that is no
// whole number from 0 to 59 counts as not set.
int boundaryMinutes() {
  const QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  bool ok = false;
  const int minutes = settings.value(QLatin1String(kBoundaryMinutesSettingKey)).toInt(&ok);
  return ok && minutes >= 0 && minutes <= kMaxBoundaryMinutes ? minutes : kDefaultBoundaryMinutes;
}

QString candidateDateTime(const Birth& birth) {
  return QStringLiteral("%1 %2").arg(sheet::dateText(birth.date), sheet::timeText(birth.time));
}

}  // namespace

void TfmMain::installNearPanel() {
  NearPanel = new QGroupBox(tr("Рядом с границей часа"), this);
  NearPanel->setObjectName(QStringLiteral("NearPanel"));
  NearPanel->setToolTip(
      tr("Время рождения на границе часа или рядом с ней: карты за минуту до границы и через "
         "минуту после. Щелчок показывает карту, второй щелчок возвращает введённую."));
  nearGrid_ = new QGridLayout(NearPanel);
  nearGrid_->setContentsMargins(6, 2, 6, 4);
  nearGrid_->setVerticalSpacing(2);
  NearBack = new QPushButton(tr("Как введено"), NearPanel);
  NearBack->setObjectName(QStringLiteral("NearBack"));
  NearBack->setToolTip(tr("Показать карту введённых даты и времени"));
  nearGrid_->addWidget(NearBack, 0, 0);
  for (std::size_t i = 0; i < std::size(kHourFields); ++i) {
    auto* caption = new QLabel(lang::chartText(chartField(kHourFields[i]).label), NearPanel);
    nearGrid_->addWidget(caption, 0, static_cast<int>(i) + 1);
  }
  connect(NearBack, &QPushButton::clicked, this, [this] { showCandidate(std::nullopt); });
  NearPanel->hide();
}

std::vector<QPushButton*> TfmMain::candidateButtons() const {
  std::vector<QPushButton*> buttons;
  for (QWidget* w : nearRows_) {
    if (auto* button = qobject_cast<QPushButton*>(w)) buttons.push_back(button);
  }
  return buttons;
}

Birth TfmMain::shownBirth() const {
  if (shownCandidate_) return candidates_[*shownCandidate_].birth;
  return chartBirth();
}

void TfmMain::findCandidates() {
  // The boundary is that of the chart's own time, after summer time; a time
  // the clocks showed twice has its second chart beside the first.
  candidates_.clear();
  addBoundaryCandidates(chartBirth(), boundaryMinutes(), candidates_);
  if (repeatedBirth_) candidates_.push_back({CandidateKind::RepeatedHour, *repeatedBirth_});
  shownCandidate_.reset();

  for (QWidget* w : nearRows_) delete w;
  nearRows_.clear();
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Birth& birth = candidates_[i].birth;
    const Chart chart = computeChart(birth.date, birth.time);
    const int row = static_cast<int>(i) + 1;
    auto* button = new QPushButton(candidateDateTime(birth), NearPanel);
    button->setObjectName(QStringLiteral("NearCandidate%1").arg(row));
    button->setCheckable(true);
    button->setToolTip(tr("Показать эту карту; второй щелчок возвращает введённую"));
    nearGrid_->addWidget(button, row, 0);
    nearRows_.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, i](bool checked) {
      showCandidate(checked ? std::optional<std::size_t>(i) : std::nullopt);
    });
    for (std::size_t f = 0; f < std::size(kHourFields); ++f) {
      auto* value = new QLabel(lang::chartText(fieldText(chart, kHourFields[f])), NearPanel);
      value->setObjectName(QStringLiteral("NearCandidate%1Field%2").arg(row).arg(f + 1));
      value->setAccessibleName(QStringLiteral("%1, %2").arg(
          lang::chartText(chartField(kHourFields[f]).label), button->text()));
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      nearGrid_->addWidget(value, row, static_cast<int>(f) + 1);
      nearRows_.push_back(value);
    }
  }
  NearBack->setEnabled(false);
  NearPanel->setVisible(!candidates_.empty());
  placePicture();
}

void TfmMain::showCandidate(std::optional<std::size_t> index) {
  shownCandidate_ = index;
  const Birth shown = shownBirth();
  // "Как получено" explains the chart on show, a candidate's too; only the
  // chart as entered had summer time taken off.
  if (index)
    explanationLeadingSteps_.clear();
  else if (const QString summerTime = summerTimeNote(); !summerTime.isEmpty())
    explanationLeadingSteps_ = {summerTime.toStdString()};
  showChart(computeChart(shown.date, shown.time, shownTrace_));
  const std::vector<QPushButton*> buttons = candidateButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(index == i);
  NearBack->setEnabled(index.has_value());
  updateShownBirth();
  updateExplanation();
}

QString TfmMain::candidateNote() const {
  if (!shownCandidate_) return {};
  QString which;
  switch (candidates_[*shownCandidate_].kind) {
    case CandidateKind::BeforeBoundary:
      which = tr("за минуту до границы часа");
      break;
    case CandidateKind::AfterBoundary:
      which = tr("через минуту после границы часа");
      break;
    case CandidateKind::RepeatedHour:
      which = tr("второй раз, когда часы показали это время");
      break;
  }
  return tr("(%1; введено %2)").arg(which, candidateDateTime({BirthDate, BirthTime}));
}

}  // namespace zentarile::gui
