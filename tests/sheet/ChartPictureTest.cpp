#include <gtest/gtest.h>

#include <QImage>
#include <QMap>
#include <QPainter>
#include <cmath>

#include "SheetTestSupport.h"
#include "core/DaySign.h"
#include "core/SignRelation.h"
#include "sheet/ChartPicture.h"
#include "sheet/ChartSheet.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

const QStringList kTags = {"Год", "Месяц", "День", "Час"};

// A chart made directly from four signs, with the texts the chart engine
// would give them, so that every combination can be laid out, including
// ones no date produces.
Chart chartOf(int year, int month, int day, std::optional<int> hour,
              std::string_view dayText = {}) {
  Chart c;
  c.yearSign = Sign(year);
  c.monthSign = Sign(month);
  c.daySign = Sign(day);
  c.yearText = c.yearSign.name();
  c.monthText = c.monthSign.name();
  c.dayText = dayText.empty() ? c.daySign.name() : dayText;
  c.zodiacText = "Близнецы";  // the widest zodiac name
  c.revers = SignRelation(c.yearSign, c.daySign);
  c.avers = SignRelation(c.yearSign, c.monthSign);
  c.stressR = SignRelation(c.monthSign, c.daySign);
  if (hour) {
    c.hourSign = Sign(*hour);
    c.hourText = c.hourSign->name();
    c.position = SignRelation(*c.hourSign, c.daySign);
    c.altEgo = SignRelation(*c.hourSign, c.monthSign);
    c.accept = SignRelation(*c.hourSign, c.yearSign);
  } else {
    c.hourText = "Не определен";
    c.position = kUndeterminedPositionText;
    c.altEgo = kUndeterminedAltEgoText;
    c.accept = kUndeterminedAcceptText;
  }
  return c;
}

// A text inside the ring made only of sign tags.
bool isTagBlock(const PictureLayout& layout, const PictureText& t) {
  const QPointF d = t.rect.center() - layout.ringCenter;
  if (std::hypot(d.x(), d.y()) > layout.ringRadius) return false;
  const QStringList lines = t.text.split('\n');
  return std::all_of(lines.begin(), lines.end(),
                     [](const QString& l) { return kTags.contains(l); });
}

int nearestSign(const PictureLayout& layout, QPointF p) {
  int best = 0;
  for (int i = 1; i < 12; ++i) {
    const QPointF a = layout.signDots[i] - p, b = layout.signDots[best] - p;
    if (std::hypot(a.x(), a.y()) < std::hypot(b.x(), b.y())) best = i;
  }
  return best + 1;
}

// Everything a reader needs from the layout: no text on another, arrow
// texts off the boxes, all inside the picture, each tag by its own sign.
void expectReadable(const Chart& chart) {
  const PictureLayout layout = layoutChartPicture(chart);
  const QRectF picture(QPointF(0, 0), kPictureSize);
  const QString context = QStringLiteral("year %1 month %2 day %3 hour %4")
                              .arg(chart.yearSign.number())
                              .arg(chart.monthSign.number())
                              .arg(chart.daySign.number())
                              .arg(chart.hourSign ? chart.hourSign->number() : 0);
  for (qsizetype i = 0; i < layout.texts.size(); ++i) {
    const PictureText& t = layout.texts[i];
    ASSERT_TRUE(picture.contains(t.rect)) << context.toStdString() << ": " << t.text.toStdString();
    for (qsizetype j = i + 1; j < layout.texts.size(); ++j) {
      ASSERT_FALSE(t.rect.intersects(layout.texts[j].rect))
          << context.toStdString() << ": " << t.text.toStdString() << " / "
          << layout.texts[j].text.toStdString();
    }
    if (t.onArrow) {
      for (const PictureBox& b : layout.boxes) {
        ASSERT_FALSE(t.rect.intersects(b.rect))
            << context.toStdString() << ": " << t.text.toStdString();
      }
    }
  }

  QMap<int, QStringList> tagsBySign;
  for (const PictureText& t : layout.texts) {
    if (isTagBlock(layout, t))
      tagsBySign[nearestSign(layout, t.rect.center())] << t.text.split('\n');
  }
  QMap<int, QStringList> expected;
  expected[chart.yearSign.number()] << "Год";
  expected[chart.monthSign.number()] << "Месяц";
  if (chart.dayText != kRemovedDayText) expected[chart.daySign.number()] << "День";
  if (chart.hourSign) expected[chart.hourSign->number()] << "Час";
  ASSERT_EQ(tagsBySign, expected) << context.toStdString();
  for (int n = 1; n <= 12; ++n) {
    ASSERT_EQ(layout.signMarked[n - 1], expected.contains(n)) << context.toStdString();
  }
}

TEST(ChartPicture, EveryChartIsReadable) {
  // Every combination of the four signs, and of three with the hour open:
  // equal signs stack their tags, neighbouring signs must not collide.
  for (int year = 1; year <= 12; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 12; ++day) {
        expectReadable(chartOf(year, month, day, std::nullopt));
        for (int hour = 1; hour <= 12; ++hour) expectReadable(chartOf(year, month, day, hour));
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(ChartPicture, DayTextIzyatIsShownInItsBox) {
  const PictureLayout layout = layoutChartPicture(chartOf(3, 4, 5, 6, "изъят"));
  const bool shown = std::any_of(layout.texts.begin(), layout.texts.end(),
                                 [](const PictureText& t) { return t.text == "изъят"; });
  EXPECT_TRUE(shown);
  expectReadable(chartOf(3, 4, 5, 6, "изъят"));
}

// A removed day names no sign: the ring marks none as День (its number 5
// is no other sign's here) and says "изъят" inside the ring instead.
TEST(ChartPicture, RemovedDayMarksNoSignInTheRing) {
  const PictureLayout layout = layoutChartPicture(chartOf(3, 4, 5, 6, "изъят"));
  EXPECT_FALSE(layout.signMarked[5 - 1]);
  const bool saidInRing =
      std::any_of(layout.texts.begin(), layout.texts.end(), [&](const PictureText& t) {
        const QPointF d = t.rect.center() - layout.ringCenter;
        return std::hypot(d.x(), d.y()) < layout.ringRadius && t.text.contains("изъят");
      });
  EXPECT_TRUE(saidInRing);
  for (int day = 1; day <= 12; ++day) expectReadable(chartOf(3, 4, day, 6, "изъят"));
}

TEST(ChartPicture, UndeterminedHourDrawsDashedAndShowsFixedTexts) {
  const PictureLayout open = layoutChartPicture(chartOf(1, 5, 9, std::nullopt));
  const PictureLayout known = layoutChartPicture(chartOf(1, 5, 9, 7));
  auto dashed = [](const PictureLayout& l) {
    int n = 0;
    for (const PictureArrow& a : l.arrows) n += a.dashed;
    for (const PictureBox& b : l.boxes) n += b.dashed;
    return n;
  };
  EXPECT_EQ(dashed(open), 4);  // the hour's box and its three arrows
  EXPECT_EQ(dashed(known), 0);
  QStringList texts;
  for (const PictureText& t : open.texts) texts << t.text;
  EXPECT_TRUE(texts.contains("Не определено"));
  EXPECT_EQ(texts.count("Не определен"), 3);  // hour box, Синхрон, Акцепт
}

QImage render(const Chart& chart) {
  QImage image(530, 280, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintChartPicture(painter, QRectF(image.rect()), chart);
  return image;
}

// The picture in the window and the whole sheet: each chart draws its own
// image, and the same chart the same image again.
TEST(ChartPicture, DifferentChartsGiveDifferentImages) {
  const struct {
    const char* what;
    QImage (*draw)(const ChartSheet&);
  } kDrawings[] = {
      {"picture", [](const ChartSheet& s) { return render(s.chart); }},
      {"sheet", [](const ChartSheet& s) { return sheetImage(s, 50); }},
  };
  for (const auto& d : kDrawings) {
    QList<QImage> images;
    for (const test::SampleChart& s : test::kSampleCharts) images << d.draw(sampleSheet(s));
    for (qsizetype i = 0; i < images.size(); ++i) {
      for (qsizetype j = i + 1; j < images.size(); ++j) {
        EXPECT_NE(images[i], images[j])
            << d.what << ": " << test::kSampleCharts[i].why << " / " << test::kSampleCharts[j].why;
      }
    }
    EXPECT_EQ(d.draw(sampleSheet(test::kSampleCharts[0])), images[0])
        << d.what << " not repeatable";
  }
  // The sheet carries the name too.
  EXPECT_NE(sheetImage(sampleSheet(test::kSampleCharts[0], "Анна"), 50),
            sheetImage(sampleSheet(test::kSampleCharts[0]), 50));
}

TEST(ChartPicture, KeepsItsProportionsInAnyTarget) {
  // A tall target: the picture is centred, the bands above and below stay blank.
  QImage image(300, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paintChartPicture(painter, QRectF(image.rect()), sampleSheet(test::kSampleCharts[0]).chart);
  }
  const int pictureHeight = qRound(300 * kPictureSize.height() / kPictureSize.width());
  const int band = (600 - pictureHeight) / 2 - 2;
  bool blank = true;
  for (int y = 0; y < band; ++y) {
    for (int x = 0; x < 300; ++x) {
      blank = blank && image.pixel(x, y) == qRgb(255, 255, 255) &&
              image.pixel(x, 599 - y) == qRgb(255, 255, 255);
    }
  }
  EXPECT_TRUE(blank);
  bool drawn = false;
  for (int x = 0; x < 300; ++x) drawn = drawn || image.pixel(x, 300) != qRgb(255, 255, 255);
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace zentarile::sheet
