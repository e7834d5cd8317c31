/*
 * Writes sheets as PNG and PDF into a temporary folder and looks at what is then on disk. The
 * tests hold the writers to one contract: success leaves a complete file and nothing beside it,
 * while failure returns false, leaves no file behind and sets an error that starts with "cannot
 * write", the path and a reason. The last test is about names alone and writes nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "SheetTestSupport.h"
#include "sheet/SheetFiles.h"

namespace zentarile::sheet {
namespace {

ChartSheet example() {
  return sampleSheet(test::kSampleCharts[0]);
}

// A file that cannot be opened reads as empty, which then fails the caller's checks on its
// content.
QByteArray contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SheetFiles, PngIsTheSheetImage) {
  QTemporaryDir dir;
  const QString file = dir.filePath("karta.png");
  QString error;
  ASSERT_TRUE(writeSheetPng(file, example(), &error)) << error.toStdString();
  QImageReader reader(file);
  EXPECT_EQ(reader.format(), "png");
  const QImage image = reader.read();
  EXPECT_EQ(image.size(), QSize(1240, 1754));
  // QImage's comparison fails between different pixel formats, and a PNG may be loaded in another
  // one than it was drawn in, hence the conversion.
  EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), sheetImage(example()));
}

TEST(SheetFiles, ReplacesAnExistingFileWhole) {
  QTemporaryDir dir;
  const QString file = dir.filePath("karta.pdf");
  {
    // The inner block closes the old file, and so flushes its 1048576 bytes, before the sheet is
    // written over it.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1 << 20, 'x'));  // longer than the sheet: no tail may survive
  }
  QString error;
  ASSERT_TRUE(writeSheetsPdf(file, {example()}, &error)) << error.toStdString();
  const QByteArray pdf = contents(file);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // Leftover bytes would stand after the end marker. Trimming allows for the line break that may
  // follow it.
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  // A temporary file left beside the finished one would show up here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"karta.pdf"});
}

TEST(SheetFiles, BadPathsFailNamingTheFileAndLeaveNothing) {
  QTemporaryDir dir;
  const QString plainFile = dir.filePath("plain.txt");
  {
    QFile f(plainFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Tests may run as root, who may write anywhere on disk: a path below a
  // plain file, or in /proc, fails for everyone.
  const struct {
    QString file;
    const char* why;
  } kCases[] = {
      {dir.filePath("no-such-folder/karta.pdf"), "missing folder"},
      {plainFile + "/karta.pdf", "a plain file where a folder should be"},
      {"/proc/zentarile-karta.pdf", "a folder nobody may write"},
      {dir.path(), "the name of a folder"},
      {"", "no name at all"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    for (const bool pdf : {true, false}) {
      // Fresh for each attempt, so a message from the attempt before cannot pass for this one's.
      QString error;
      const bool ok = pdf ? writeSheetsPdf(c.file, {example()}, &error)
                          : writeSheetPng(c.file, example(), &error);
      EXPECT_FALSE(ok);
      EXPECT_TRUE(error.startsWith("cannot write '" + c.file + "': ")) << error.toStdString();
      // Longer than the prefix alone: some reason must follow the path.
      EXPECT_GT(error.size(), QString("cannot write '" + c.file + "': ").size());
    }
  }
  // Hidden files are listed too, as a leftover may have a name that starts with a dot.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plain.txt"});
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(SheetFiles, NoChartsNoPdf) {
  QTemporaryDir dir;
  const QString file = dir.filePath("empty.pdf");
  QString error;
  EXPECT_FALSE(writeSheetsPdf(file, {}, &error));
  EXPECT_EQ(error, "cannot write '" + file + "': there is no chart to write");
  EXPECT_FALSE(QFile::exists(file));
}

TEST(SheetFiles, FormatFollowsTheSuffix) {
  const struct {
    const char* name;
    SheetFormat format;
  } kCases[] = {
      {"karta.pdf", SheetFormat::Pdf},
      {"/tmp/KARTA.PDF", SheetFormat::Pdf},  // case does not matter
      {"karta.png", SheetFormat::Png},
      {"karta.pdf.png", SheetFormat::Png},  // the last suffix decides
      {"karta.jpg", SheetFormat::Unknown},
      {"karta", SheetFormat::Unknown},
  };
  for (const auto& c : kCases) EXPECT_EQ(sheetFormatOf(c.name), c.format) << c.name;
}

}  // namespace
}  // namespace zentarile::sheet
