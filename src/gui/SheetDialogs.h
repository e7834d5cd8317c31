// Printing and exporting chart sheets from a window: the system print dialog,
// the save dialog for PDF or PNG, and errors through the error display.
//
//   printSheets(this, {sheet});                        // "Печать"
//   exportSheets(this, {sheet});                       // "Экспорт"
//   exportSheetPages(this, {comparisonPage(pair)}, "Сравнение Анна Борис");
//
// The save dialog proposes "Вирантная карта NAME DATE.pdf" in the folder of
// the last export (the setting export/folder), at first the documents
// folder, and offers PDF and PNG (PNG only for a single sheet). A name typed
// with ".pdf" or ".png" is written as that type and keeps its name
// (chart2.png: a PNG image, whichever filter was chosen); any other name gets
// the chosen filter's type and suffix, after a question when its own suffix
// names another type ("x.jpg": saved as "x.jpg.pdf" only on "Да"; a name
// ending in a date, "… 06.08.2008", asks nothing). Tests construct a
// DialogAnswers: while it lives no dialog opens, and its presets answer
// instead (the question goes through ErrorDisplay::confirm()).
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "sheet/ChartSheet.h"
#include "sheet/SheetFiles.h"
#include "sheet/SheetPage.h"

class QWidget;

namespace zentarile::gui {

// Prints the sheets on the printer the user picks; false when cancelled or failed.
bool printSheets(QWidget* parent, const QList<sheet::ChartSheet>& sheets);

// Saves the sheets where the user says; false when cancelled or failed.
bool exportSheets(QWidget* parent, const QList<sheet::ChartSheet>& sheets);

// The same for sheets of any kind, as pages (sheet/SheetPage.h). The save
// dialog proposes `name` (no folder, no suffix) in the documents
// folder, and offers PNG only for a single page.
bool printSheetPages(QWidget* parent, const QList<sheet::SheetPage>& pages);
bool exportSheetPages(QWidget* parent, const QList<sheet::SheetPage>& pages, const QString& name);

// The type a file name's own suffix names (PNG only where offered), if any.
std::optional<sheet::SheetFormat> formatOfName(const QString& fileName, bool pngOffered);

// The name the user gave, completed with the suffix of the chosen type.
QString withSuffixFor(const QString& fileName, sheet::SheetFormat format);

class DialogAnswers {
 public:
  DialogAnswers();
  ~DialogAnswers();
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;

  struct SaveAnswer {
    QString fileName;
    sheet::SheetFormat filter;
  };
  std::optional<SaveAnswer> save;  // the save dialog's answer; empty: cancelled
  std::optional<QString>
      printTo;  // print dialog accepted, printing into this PDF; empty: cancelled

  int saveAsked = 0;
  int printAsked = 0;
  bool pngOffered = false;  // whether the last save dialog offered PNG
  QString suggested;        // the path the last save dialog proposed

 private:
  DialogAnswers* previous_;
};

}  // namespace zentarile::gui
