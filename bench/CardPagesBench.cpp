// "Картотека" over a card file of a million cards, timed as a user meets it:
//
//   card_pages_bench make URL COUNT   # fills a card file by one import (once; a minute or two)
//   card_pages_bench window URL [SHOT.png]  # the window over it: the figures below
//   card_pages_bench typing URL       # typing a word at 150 ms a key, alone
//
// The window's figures, each the median of several rounds, wall time from
// the user's act to the first page painted: opening (the window made, the
// first page read and painted), one search keystroke, one header click; the
// count that follows each is timed apart ("count"). Then scrolling 20 pages
// down, and the process's peak memory. Run offscreen or under Xvfb:
//   QT_QPA_PLATFORM=offscreen build/bench/card_pages_bench window sqlite:/tmp/cards.sqlite
// scripts/bench-card-pages.sh makes both card files and runs it on each.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/Chart.h"
#include "gui/CardFileWindow.h"
#include "gui/CardTableModel.h"
#include "store/CardFileWorker.h"
#include "store/CardImport.h"
#include "store/CardStore.h"

namespace {

using namespace zentarile;

constexpr int kRounds = 7;

store::NatalCard makeCard(int i) {
  static const double first = DateValue::fromCivil(1900, 1, 1)->days();
  const DateValue date(first + (i * 7) % 40000);
  const DateValue time(((i % 24) + (i * 7 % 60) / 60.0) / 24.0);
  store::NatalCard card = store::cardFromChart(computeChart(date, time), date, time);
  card.name = QStringLiteral("Имя %1").arg(i);
  card.familyName = QStringLiteral("Фамилия %1").arg(i % 977);
  card.comment = QStringLiteral("комментарий, №%1").arg(i);
  return card;
}

int make(const QString& url, int count) {
  store::CardStore cards(*store::StoreUrl::parse(url));
  cards.setPatient({});
  if (auto opened = cards.open(store::OpenMode::MayCreateFile); !opened) {
    std::fprintf(stderr, "%s\n", opened.error().c_str());
    return 1;
  }
  QElapsedTimer timer;
  timer.start();
  // One import, as `cards import` fills a card file.
  Expected<std::unique_ptr<store::CardImport>> import = store::CardImport::begin(cards);
  if (!import) {
    std::fprintf(stderr, "%s\n", import.error().c_str());
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    if (auto added = (*import)->add(makeCard(i)); !added) {
      std::fprintf(stderr, "%s\n", added.error().c_str());
      return 1;
    }
  }
  if (auto committed = (*import)->commit(); !committed) {
    std::fprintf(stderr, "%s\n", committed.error().c_str());
    return 1;
  }
  std::printf("made %d cards in %.1f s\n", count, static_cast<double>(timer.elapsed()) / 1000.0);
  return 0;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The process's peak resident memory, in MB.
double peakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
  }
  return -1;
}

// Runs `act` and waits until the window shows the first page it asked for
// (first, in ms) and until the count has come too (all, in ms).
struct Timing {
  double first;
  double all;
};

Timing timed(gui::CardFileWindow& window, const std::function<void()>& act) {
  bool shown = false;
  const auto connection =
      QObject::connect(window.cards(), &gui::CardTableModel::pageShown, [&shown] { shown = true; });
  QElapsedTimer timer;
  timer.start();
  act();
  // A keystroke that leaves the words as they were (a space) asks nothing.
  if (!window.cards()->awaitingFirstPage() && !shown) {
    QObject::disconnect(connection);
    return {-1, -1};
  }
  while (!shown) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  window.table()->viewport()->repaint();
  const double first = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  while (window.reading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QObject::disconnect(connection);
  return {first, static_cast<double>(timer.nsecsElapsed()) / 1e6};
}

void report(const char* what, const std::vector<Timing>& rounds) {
  std::vector<double> first, all;
  for (const Timing& t : rounds) {
    if (t.first < 0) continue;
    first.push_back(t.first);
    all.push_back(t.all);
  }
  std::printf("%-34s first page %7.1f ms, with the count %7.1f ms\n", what, median(first),
              median(all));
}

// Typing a word at a person's pace, 150 ms a key: from the last key to
// its rows, and to its count.
void typing(gui::CardFileWindow& window) {
  {
    std::vector<double> rows, counts;
    for (int round = 0; round < 3; ++round) {
      (void)timed(window, [&] { window.searchBox()->clear(); });
      const QString word = QStringLiteral("зоя");
      for (qsizetype length = 1; length < word.size(); ++length) {
        window.searchBox()->setText(word.left(length));
        QElapsedTimer pace;
        pace.start();
        while (pace.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 10);
      }
      const Timing last = timed(window, [&] { window.searchBox()->setText(word); });
      rows.push_back(last.first);
      counts.push_back(last.all);
    }
    std::printf("%-34s first page %7.1f ms, with the count %7.1f ms\n",
                "typing, 150 ms a key, last key", median(rows), median(counts));
    (void)timed(window, [&] { window.searchBox()->clear(); });
  }
}

// Jumps: Ctrl+End, and the scroll bar dragged to the middle, each to its
// rows held; then the whole card file scrolled through, and the memory.
void jumps(gui::CardFileWindow& window) {
  {
    QTableView* table = window.table();
    gui::CardTableModel* model = window.cards();
    while (table->model()->rowCount() < model->matchingCount())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto heldAt = [&](int row) {
      QElapsedTimer waited;
      waited.start();
      while (!model->held(row)) {
        table->viewport()->repaint();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
      }
      return static_cast<double>(waited.nsecsElapsed()) / 1e6;
    };
    std::vector<double> ends, middles;
    const int last = table->model()->rowCount() - 1;
    for (int round = 0; round < kRounds; ++round) {
      table->setFocus();
      QElapsedTimer jump;
      jump.start();
      QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
      (void)heldAt(last);
      ends.push_back(static_cast<double>(jump.nsecsElapsed()) / 1e6);
      QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
      (void)heldAt(0);
      jump.restart();
      QScrollBar* bar = table->verticalScrollBar();
      bar->setValue(bar->maximum() / 2 + round * 37);
      (void)heldAt(table->rowAt(0));
      middles.push_back(static_cast<double>(jump.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s %7.1f ms\n", "Ctrl+End to the last row", median(ends));
    std::printf("%-34s %7.1f ms\n", "scroll bar to the middle", median(middles));
    QElapsedTimer through;
    through.start();
    for (int row = 0; row <= last; row += 2000) {
      table->scrollTo(table->model()->index(row, 0), QAbstractItemView::PositionAtTop);
      (void)heldAt(row);
    }
    std::printf(
        "scrolled through all %d rows, a stop each 2,000, in %.1f s; %d held, peak %.1f MB\n",
        last + 1, static_cast<double>(through.elapsed()) / 1000.0, model->heldRows(),
        peakMegabytes());
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    (void)heldAt(0);
  }
}

int window(const QString& url, const QString& shot) {
  QElapsedTimer opening;
  opening.start();
  // Opening is timed apart, and waited for however long it takes.
  store::CardFileWorker cards(*store::StoreUrl::parse(url), std::chrono::minutes(10));
  if (auto opened = cards.open(store::OpenMode::MayCreateFile); !opened) {
    std::fprintf(stderr, "%s\n", opened.error().c_str());
    return 1;
  }
  const double openMs = static_cast<double>(opening.nsecsElapsed()) / 1e6;
  std::vector<Timing> open;
  for (int round = 0; round < kRounds; ++round) {
    gui::CardFileWindow window(&cards);
    open.push_back(timed(window, [&window] {
      window.reload();
      window.show();
    }));
  }
  std::printf("card file opened to save cards in %.1f ms\n", openMs);
  report("open the window", open);

  gui::CardFileWindow window(&cards);
  (void)timed(window, [&window] {
    window.reload();
    window.show();
  });
  // Typing a name, one key at a time, and erasing it again.
  const struct {
    const char* label;
    QString text;
  } kSearches[] = {
      {"search keystroke, a rare text", QStringLiteral("фамилия 97")},
      {"search keystroke, a common word", QStringLiteral("обезъяна")},
  };
  for (const auto& search : kSearches) {
    std::vector<Timing> keys;
    for (qsizetype length = 1; length <= search.text.size(); ++length) {
      keys.push_back(timed(window, [&] { window.searchBox()->setText(search.text.left(length)); }));
    }
    report(search.label, keys);
    (void)timed(window, [&] { window.searchBox()->clear(); });
  }
  std::vector<Timing> sorts;
  const int columns[] = {gui::cardTableColumn(store::CardColumn::BirthDate),
                         gui::cardTableColumn(store::CardColumn::FamilyName),
                         gui::cardTableColumn(store::CardColumn::Year)};
  Qt::SortOrder order = Qt::AscendingOrder;
  for (int round = 0; round < kRounds; ++round) {
    const int column = columns[round % 3];
    sorts.push_back(timed(window, [&] { window.table()->sortByColumn(column, order); }));
    order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  report("header click (date, family, year)", sorts);
  std::vector<Timing> sortedSearch;
  for (const QString& text :
       {QStringLiteral("ф"), QStringLiteral("фа"), QStringLiteral("фам"), QStringLiteral("фами")})
    sortedSearch.push_back(timed(window, [&] { window.searchBox()->setText(text); }));
  report("search keystroke, sorted", sortedSearch);
  (void)timed(window, [&] { window.searchBox()->clear(); });

  // "Отношения": the relations of the first card to all others, on each
  // sign; sorted by them, and searched for a relation's word.
  (void)timed(window, [&] { window.table()->sortByColumn(-1, Qt::AscendingOrder); });
  std::vector<Timing> related;
  related.push_back(timed(window, [&] { window.showRelationsOfRow(0); }));
  for (const char* sign : {"Месяц", "День", "Час", "Год"}) {
    related.push_back(
        timed(window, [&] { window.relationSignBox()->setCurrentText(QString::fromUtf8(sign)); }));
  }
  report("relations shown, or another sign", related);
  const int relation = window.cards()->relationColumn(gui::CardTableModel::RelationColumn::AtoCard);
  std::vector<Timing> relationSorts;
  for (const Qt::SortOrder way : {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder})
    relationSorts.push_back(timed(window, [&] { window.table()->sortByColumn(relation, way); }));
  report("header click, a relation", relationSorts);
  (void)timed(window, [&] { window.table()->sortByColumn(-1, Qt::AscendingOrder); });
  std::vector<Timing> relationSearch;
  for (const QString& text : {QStringLiteral("к"), QStringLiteral("ко"), QStringLiteral("кор"),
                              QStringLiteral("коро"), QStringLiteral("корол")})
    relationSearch.push_back(timed(window, [&] { window.searchBox()->setText(text); }));
  report("search keystroke, relations shown", relationSearch);
  // Sorted by a relation, and searched so.
  relationSorts.clear();
  relationSorts.push_back(timed(window, [&] { window.searchBox()->clear(); }));
  (void)timed(window, [&] { window.table()->sortByColumn(relation, Qt::AscendingOrder); });
  std::vector<Timing> relationSortedSearch;
  for (const QString& text :
       {QStringLiteral("ф"), QStringLiteral("фа"), QStringLiteral("фам"), QStringLiteral("фами")})
    relationSortedSearch.push_back(timed(window, [&] { window.searchBox()->setText(text); }));
  report("search keystroke, by a relation", relationSortedSearch);
  (void)timed(window, [&] { window.searchBox()->clear(); });
  (void)timed(window, [&] { window.table()->sortByColumn(-1, Qt::AscendingOrder); });
  if (!shot.isEmpty()) {
    window.resize(1200, 640);
    QApplication::processEvents();
    window.grab().save(
        QString(shot).replace(QLatin1String(".png"), QLatin1String("-relations.png")));
  }
  (void)timed(window, [&] { window.searchBox()->clear(); });
  (void)timed(window, [&] { window.cards()->hideRelations(); });

  // What the user sees, under Xvfb: sorted by family name and searched.
  if (!shot.isEmpty()) {
    window.resize(1200, 640);
    (void)timed(window, [&] { window.searchBox()->setText(QStringLiteral("фамилия 97 крыса")); });
    QApplication::processEvents();
    window.grab().save(shot);
    (void)timed(window, [&] { window.searchBox()->clear(); });
  }
  typing(window);
  jumps(window);
  std::printf("peak memory %.1f MB\n", peakMegabytes());
  return 0;
}

// The window over a card file, opened to its first page.
int typingAlone(const QString& url) {
  store::CardFileWorker cards(*store::StoreUrl::parse(url), std::chrono::minutes(10));
  if (auto opened = cards.open(store::OpenMode::MayCreateFile); !opened) {
    std::fprintf(stderr, "%s\n", opened.error().c_str());
    return 1;
  }
  gui::CardFileWindow window(&cards);
  (void)timed(window, [&window] {
    window.reload();
    window.show();
  });
  typing(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, also into a pipe
  const QStringList args = QApplication::arguments();
  if (args.size() == 4 && args[1] == QLatin1String("make")) return make(args[2], args[3].toInt());
  if (args.size() >= 3 && args[1] == QLatin1String("window")) return window(args[2], args.value(3));
  if (args.size() == 3 && args[1] == QLatin1String("typing")) return typingAlone(args[2]);
  std::fprintf(stderr,
               "usage: card_pages_bench make URL COUNT | window URL [SHOT.png] | typing URL\n");
  return 2;
}
