// What the sheet tests share: the charts they draw, and the poppler tools
// that read back what was written.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "core/DateTimeText.h"
#include "sheet/ChartSheet.h"
#include "zone/BirthRoad.h"

namespace zentarile::sheet::test {

struct SampleChart {
  const char* date;
  const char* time;
  const char* why;
};

// The charts every sheet test draws.
inline constexpr SampleChart kSampleCharts[] = {
    {"06.08.2008", "12:30", "the worked example"},
    {"06.08.2008", "00:00", "hour undetermined: no hour mark, fixed texts"},
    {"31.10.1582", "13:00", "day text изъят"},
    {"07.04.1900", "01:00", "all four signs are Крыса"},
    {"05.05.2005", "05:05", "a time with minutes"},
};

// A birth typed as the windows take it, drawn up as they draw it up.
inline BirthChart drawnUp(const char* date, const char* time, const char* zone = "",
                          DateStyle style = DateStyle::New) {
  return *zone::drawUpBirth(*readTypedBirth(date, time, zone, style)).chart;
}

// What a sheet says for the sample's time: a time of 00:00 was no time typed.
inline QString sheetTime(const SampleChart& s) {
  return QString(s.time) == "00:00" ? QStringLiteral("время не указано") : QString(s.time);
}

inline ChartSheet sampleSheet(const SampleChart& s, const QString& name = {}) {
  return chartSheet(drawnUp(s.date, s.time), name);
}

// Runs a poppler tool and returns its standard output; fails the test when
// the tool is missing or reports an error.
inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, or of one of its pages (counted from 1).
inline QString pdfText(const QString& file, int page = 0) {
  QStringList args;
  if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
  return runTool("pdftotext", args << "-enc"
                                   << "UTF-8" << file << "-");
}

// A word of a PDF page and where it starts, in points from the top left.
struct PdfWord {
  QString text;
  double x;
  double y;
};

// The words of a PDF in reading order, as pdftotext -bbox reports them.
inline QList<PdfWord> pdfWords(const QString& file) {
  static const QRegularExpression kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  QList<PdfWord> words;
  auto it = kWord.globalMatch(runTool("pdftotext", {"-bbox", file, "-"}));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return words;
}

// A field of pdfinfo's report, e.g. "Pages" or "Page size".
inline QString pdfInfo(const QString& file, const QString& field) {
  for (const QString& line : runTool("pdfinfo", {file}).split('\n')) {
    if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed();
  }
  return {};
}

}  // namespace zentarile::sheet::test
