// The chart window (fmMain). It holds the birth data the birth-data window
// hands over and shows the chart computed from it in Edit1 to Edit11; the
// card members keep the same texts for the card file.
//
// END_PROG() computes the chart afresh each time the window becomes this
// program's active window coming from the birth-data window: when "Ввод"
// brings it up (showBirth()) and when the user moves back to it from the
// birth-data window (start-up connects that window's activation to
// birthWindowActivated()). Switching back to it from another program does not
// recompute; nothing can have changed. Whatever was typed into an edit box is
// replaced at the next recompute.
//
//   TfmMain chart(cardFileUrl);
//   chart.showBirth({*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30)});
//   // Edit1 "Обезъяна", Edit2 "Крыса", ..., cardHour "Лошадь"
//
// The window knows no other window: the card file, "Картотека" and the card
// reopened from it are a session of their own (CardFileSession.h), and
// reopening a card is announced by reopenBirth(), which start-up hands to
// the birth-data window.
//
// Layout is in design pixels (DesignScale.h); the area right of "Ваши
// личностные роли" and below "Акцепт" (Edit11 ends at 488 + 153, 232 + 24)
// is free for further controls: place them with placeAt(). Below everything
// the window is taller than designed by a band for the chart's picture,
// which takes whatever room a larger window gives it (TfmMainSheet.cpp).
//
// END_PROG draws the typed birth up once (zone/BirthRoad.h: its place of
// birth, summer time, chart, candidates and steps) and keeps it as the chart
// as entered; everything the window shows is read from that value. When the
// birth time lies on a band boundary or near one (within the setting
// chart/boundaryMinutes, 15 unless set, 0 for never; read when the window is
// made), a panel between that line and the picture sets the charts a minute
// before and a minute after the boundary side by side (NearBoundaryPanel.h).
// A click on one shows its chart in the boxes and the picture, and the line
// says so; a second click or "Как введено" goes back to the chart as
// entered. The card members always keep the chart as entered: that is what
// "Сохранить в картотеку" saves, whichever chart is on show.
#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BirthChart.h"
#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/DateTimeText.h"
#include "core/DateValue.h"
#include "gui/DesignedWindow.h"
#include "sheet/ChartSheet.h"
#include "store/NatalCard.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace zentarile::gui {

// The setting that says how many minutes from a band boundary a birth time
// is near it (0 to 59; 0: never; anything else: the default, 15).
inline constexpr char kBoundaryMinutesSettingKey[] = "chart/boundaryMinutes";

class CardFileSession;
class CardFileWindow;
class ChartPictureView;
class ComparisonWindow;
class ExplanationWindow;
class NearBoundaryPanel;

class TfmMain : public DesignedWindow {
  Q_OBJECT

 public:
  // cardFileUrl: the card file's URL; empty for the configured one (the
  // setting store/url, else the default file; StoreUrl.h).
  explicit TfmMain(const QString& cardFileUrl = QString(), QWidget* parent = nullptr);
  ~TfmMain() override;

  QStatusBar* StatusBar1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QLabel* Label3;
  QLineEdit* Edit3;
  QLabel* Label5;
  QLineEdit* Edit4;
  QLabel* Label6;
  QLineEdit* Edit5;
  QLabel* Label7;
  QLineEdit* Edit6;
  QLabel* Label8;
  QLineEdit* Edit7;
  QLabel* Label10;
  QLineEdit* Edit8;
  QLabel* Label11;
  QLineEdit* Edit9;
  QLabel* Label12;
  QLineEdit* Edit10;
  QLabel* Label1;
  QLineEdit* Edit11;
  QLabel* Label4;
  QLabel* Label9;
  QLabel* Label13;
  QPushButton* Button2;       // "Сохранить в картотеку" (Ctrl+S): Button2Click
  QPushButton* Button3;       // "Картотека": the card-file window
  QPushButton* PrintButton;   // "Печать": the chart sheet on a printer
  QPushButton* ExportButton;  // "Экспорт": the chart sheet as a PDF or PNG file
  ChartPictureView* Picture;  // the chart's picture, redrawn by END_PROG
  // Above the picture: the birth data (and card) the chart shown is of, and
  // a warning when the birth-data window holds other data than that.
  QLabel* ShownBirth;
  // "Сравнить…": this chart against a card of the card file (compareWithCard()).
  QPushButton* CompareButton;
  // "Рядом с границей часа": the charts either side of a band boundary near
  // the birth time; hidden when there are none.
  NearBoundaryPanel* NearPanel = nullptr;
  // "Как введено": back to the chart as entered, from a candidate.
  QPushButton* NearBack = nullptr;
  // "Как получено": every step of the chart on show (showExplanation()); F1
  // on a result box shows that box's step.
  QPushButton* ExplainButton;

  // The birth data as typed (set by showBirth() and setCard()), and the place
  // of birth ("Europe/Moscow"; empty for none). END_PROG draws them up. For
  // an old-style date BirthOldStyle holds it as typed and BirthDate its
  // new-style day.
  DateValue BirthDate;
  DateValue BirthTime;
  QString BirthZone;
  std::optional<CivilDate> BirthOldStyle;

  // The typed birth as the last END_PROG drew it up: the chart as entered.
  const BirthChart& enteredChart() const { return entered_; }
  // The chart on show: the chart as entered, or one of its candidates.
  const BirthChart& shownChart() const { return shown_; }

  // The last computed chart, as the card file stores it. cardName,
  // cardFamilyName, cardComment and cardOwner are written only by reopening a
  // card from "Картотека" (they are then that card's, until other birth data
  // are shown) and by setCard().
  QString cardName;
  QString cardFamilyName;
  QString cardYear;
  QString cardMonth;
  QString cardDay;
  QString cardHour;
  QString cardAvers;
  QString cardRevers;
  QString cardStressR;
  QString cardPosition;
  QString cardZodiak;
  QString cardAccept;
  QString cardAltEgo;
  QString cardComment;
  bool cardOwner = false;

  // Edit1 to Edit11, by number (index 0 is Edit1).
  std::array<QLineEdit*, 11> edits() const;

  // The card the members describe: the chart texts, name, family name,
  // comment, owner and the birth data. setCard() sets all of these members
  // (and the birth data) from a card.
  store::NatalCard card() const;
  void setCard(const store::NatalCard& card);

  // Shows the window with the chart of the current birth data, in front and
  // active, also when it is open already.
  void bringUp();

  // The charts of the panel "Рядом с границей часа", in its order; a click
  // on one's button shows it. Empty when the panel is hidden.
  const std::vector<BirthCandidate>& candidates() const { return entered_.candidates; }
  std::vector<QPushButton*> candidateButtons() const;
  // The chart on show: a candidate's, or nothing for the chart as entered.
  std::optional<std::size_t> shownCandidate() const { return shownCandidate_; }
  // The date and time the chart on show is computed from.
  Birth shownBirth() const { return shown_.chartBirth; }

  // The card file in use (a store URL); changing it closes the open one.
  void setCardFileUrl(const QString& url);
  // How long a save waits for the card file before it says the card file is
  // busy and lets the outcome come later (CardFileWorker::kPatience).
  void setCardFilePatience(std::chrono::milliseconds patience);
  // The card-file window, read afresh from the card file when it is not
  // showing; nullptr after the error display has said why.
  CardFileWindow* cardFileWindow();
  // The sheet of the chart on show, under the name of the card it came from.
  sheet::ChartSheet currentSheet() const;
  // Asks for a card of the card file (CardChoiceDialog.h) and shows the
  // comparison of the chart on show (A) with it (B); nullptr when cancelled
  // or after the error display has said why.
  ComparisonWindow* compareWithCard();
  // Shows how the chart on show was reached, with the step of `field` in
  // view and marked (none: every step from the top).
  void showExplanation(std::optional<FieldId> field = std::nullopt);
  // The window showExplanation() opened; nullptr before the first time.
  ExplanationWindow* explanationWindow() const { return explanation_; }
  // The result a box shows when it is one of Edit1 to Edit11.
  std::optional<FieldId> fieldOfBox(const QWidget* box) const;

 public slots:
  // The birth data "Ввод" hands over: the chart of it, in front.
  void showBirth(const zentarile::Birth& birth, const QString& zone = QString(),
                 const std::optional<zentarile::CivilDate>& oldStyleDate = std::nullopt);
  // The birth-data window became active: the next activation of this window
  // recomputes.
  void birthWindowActivated();
  // The birth-data window's texts as they stand: the line above the picture
  // says whether they are still those of the chart shown.
  void noteBirthText(const QString& dateText, const QString& timeText, bool oldStyle = false);
  void END_PROG();
  // The append: the card members as they are, with the birth data, become one
  // new row of natal_cards; then the card-file window shows it with its name
  // ready for typing. Errors go to the error display; nothing is written then.
  // When the chart shown is that of a card reopened from "Картотека", the
  // user is asked first whether to update that card instead of adding a copy.
  // While the card file answers, the cursor is busy and the line above the
  // picture says so; then it says how the save ended.
  void Button2Click();

 signals:
  // A card from "Картотека" is to be shown: its birth date and time, as the
  // birth-data window's fields take them ("06.08.2008", "12:30"), and its
  // place of birth ("Europe/Moscow"; "" for none) and its old-style mark.
  void reopenBirth(const QString& dateText, const QString& timeText, const QString& zone,
                   bool oldStyle = false);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The birth data as they stand, before they are drawn up.
  TypedBirth enteredBirth() const;
  void installCardButtons(const QString& cardFileUrl);
  // The birth data about to be shown: a card reopened from "Картотека" lends
  // the chart its name while they are its own.
  void lendReopenedCard(const Birth& birth, const QString& zone,
                        const std::optional<CivilDate>& oldStyleDate);
  void installSheetControls();
  void installCompareButton();
  void installExplanation();
  // F1: the step of the result box in focus, else every step.
  void explainFocus();
  void updateExplanation();
  void placePicture();
  void updateShownBirth();
  void installNearPanel();
  void showCandidate(std::optional<std::size_t> index);

  // The birth-data window was active since the last recompute: the next
  // activation of this window recomputes.
  bool comingFromBirthWindow_ = false;
  // How near a band boundary a time is near, read from the settings once.
  int boundaryMinutes_;
  // The chart as entered, and the chart on show: that one, or the candidate
  // shownCandidate_ of it.
  BirthChart entered_;
  BirthChart shown_;
  std::optional<std::size_t> shownCandidate_;

  // The birth-data window's texts, once it has told them.
  std::optional<TypedBirth> typedBirth_;
  bool typedBirthValid_ = true;

  // The card file: saving, "Картотека" and the card reopened from it.
  std::unique_ptr<CardFileSession> cards_;
  ExplanationWindow* explanation_ = nullptr;
};

// The chart window, from its creation at start-up to the program's end.
inline TfmMain* fmMain = nullptr;

}  // namespace zentarile::gui
