// The picture of a chart, drawn in one place for the screen, PNG, PDF and the
// printer alike.
//
// Left, the ring: the twelve signs in sign-number order, Крыса at the top and
// on clockwise; the chart's signs are filled dots with their names in bold
// and tagged "День", "Год", "Месяц", "Час" (no hour tag when the hour is
// undetermined); the zodiac sign sits in the middle. Right, the roles: the
// four signs as boxes, Час and Месяц above, Год and День below, and the six
// roles as arrows from the first sign of each pair to the second, each with
// its label and its text. The hour's box and its three arrows are dashed
// when the hour is undetermined and carry the fixed texts.
//
//   paintChartPicture(painter, QRectF(0, 0, 500, 240), chart);
//
// Black on white with line styles only, so it survives a grey-scale printer.
// Ring, boxes, arrows and painting are the parts of PictureParts.h, shared
// with the comparison picture. The layout is computed apart from the painting so that it can be
// checked: for every chart no two texts overlap, no text of an arrow covers a box, and everything
// lies inside kPictureSize.
#pragma once

#include <QRectF>

#include "core/Chart.h"
#include "sheet/PictureParts.h"

class QPainter;

namespace zentarile::sheet {

PictureLayout layoutChartPicture(const Chart& chart);

// Draws the picture into `target`, keeping its proportions and centring it.
void paintChartPicture(QPainter& painter, const QRectF& target, const Chart& chart);

}  // namespace zentarile::sheet
