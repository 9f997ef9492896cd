/*
 * Draws shapes, clips and images on small pages and compares them with expected pixels, mostly as
 * text from `Show`. A test makes pens, brushes and paths through its Picture, draws through the
 * engine behind it, and reads the page afterwards. Where smoothing makes exact values unsuitable,
 * single pixels are checked within a tolerance. The last test feeds extreme numbers to the drawing
 * calls and then checks that the same engine still draws correctly.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>

#include "toolkit/picture.h"

namespace zbdrw::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

// Draws the outline in three ways, as a rectangle, as four lines and as a path of separate lines,
// and expects the same whole pixels each time.
TEST(Lines, CoverThePixelsOfARectanglesOutlineAtAnyOffsetAndScale) {
  const Rows expected = {".......", ".#####.", ".#rrr#.", ".#####.", "......."};
  for (const double scale : {1.0, 0.37, 1.4}) {
    for (const double offset : {0.0, -0.5, 0.3}) {
      // Dividing by the scale cancels the transform, so on the page the corner is at 1 + offset
      // and the size is 4 by 2. Offset -0.5 puts the edges at 0.5 and 4.5, which must round up to
      // 1 and 5.
      const Z_RECTD rect = {(1 + offset) / scale, (1 + offset) / scale, 4 / scale, 2 / scale};
      const double right = rect.x + rect.width;
      const double bottom = rect.y + rect.height;
      const Z_POINTD corners[] = {{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}};
      Picture outlined(7, 5), ruled(7, 5), gridded(7, 5);
      // The red fill goes down first, so a gap or a shift in the black outline shows as a red or
      // white pixel.
      for (Picture* picture : {&outlined, &ruled, &gridded}) {
        picture->Transform(scale, 0, 0, scale, 0, 0);
        (*picture)->DrawRectangle(nullptr, picture->MakeBrush(kRed), rect);
      }
      outlined->DrawRectangle(outlined.MakePen(), nullptr, rect);
      GraphicsPath* const grid = gridded.MakePath();
      for (int i = 0; i < 4; ++i) {
        ruled->DrawLine(*ruled.MakePen(), corners[i], corners[(i + 1) % 4]);
        // Keeps the four lines as separate figures, like the ones drawn singly; without it they
        // could be joined into one.
        grid->StartFigure();
        grid->AddLine(corners[i], corners[(i + 1) % 4]);
      }
      gridded->DrawPath(gridded.MakePen(), nullptr, *grid);
      EXPECT_THAT((std::array{outlined.Show(), ruled.Show(), gridded.Show()}), Each(expected))
          << scale << " " << offset;
    }
  }
}

TEST(Lines, StayVisibleOnTheEdgesOfThePage) {
  Picture picture(4, 3);
  picture.Transform(10, 0, 0, 10, 0, 0);
  // Scaled by 10 this is 4 by 3 pixels, so the right and bottom edges fall one pixel past the
  // page. They must be pulled back to the last column and row, and a pen of width 0 must still
  // show.
  picture->DrawRectangle(picture.MakePen(0), nullptr, {0, 0, 0.4, 0.3});
  EXPECT_THAT(picture.Show(), ElementsAre("####", "#..#", "####"));

  Picture clipped(6, 5);
  // The same holds for a clip: the right edge at x = 5 is drawn in column 4, the last one inside.
  clipped->SetClipRect({1, 1, 4, 3}, CombineMode::Replace);
  clipped->DrawRectangle(clipped.MakePen(), nullptr, {1, 1, 4, 3});
  EXPECT_THAT(clipped.Show(), ElementsAre("......", ".####.", ".#..#.", ".####.", "......"));
}

TEST(Lines, EndAtTheirPointsWhenWide) {
  Picture picture(5, 4);
  // The stroke fills columns 1 to 3 without blurred sides. Its ends at 0.5 and 2.5 give rows 1 and
  // 2, and no cap reaches rows 0 or 3.
  picture->DrawLine(*picture.MakePen(3), {2, 0.5}, {2, 2.5});
  EXPECT_THAT(picture.Show(), ElementsAre(".....", ".###.", ".###.", "....."));
}

TEST(Lines, KeepTheirDashesInStepAcrossNeighbours) {
  const std::pair<DashStyle, const char*> cases[] = {{DashStyle::Dash, "###.###.###."},
                                                     {DashStyle::Dot, "#.#.#.#.#.#."},
                                                     {DashStyle::DashDot, "###.#.###.#."},
                                                     {DashStyle::Custom, "##..##..##.."}};
  for (const auto& [dash, expected] : cases) {
    Picture picture(12, 2);
    Pen* const pen = picture.MakePen(1, dash);
    // A single number serves for both dash and gap. It counts only for the Custom style; the other
    // three keep their own pattern.
    pen->SetDashPattern(std::array{2.0});
    // The two lines meet at x = 5, inside a dash that covers columns 4 to 6. Were the pattern
    // counted from the start of each line, the second would begin a new dash there and fill column
    // 7.
    picture->DrawLine(*pen, {-1e300, 0.3}, {5, 0.3});
    picture->DrawLine(*pen, {5, 0.3}, {1e300, 0.3});
    EXPECT_THAT(picture.Show(), ElementsAre(expected, "............"));
  }
}

TEST(Shapes, HaveCrispUprightEdgesBetweenSmoothCurves) {
  Picture picture(30, 12);
  picture->DrawRoundRect(picture.MakePen(), picture.MakeBrush(kRed), {1.3, 0.8, 26, 9.4}, 3, 3);
  std::string middle;
  // Column 15 is well away from the rounded corners, so it crosses the straight edges, where a '+'
  // would mean a blurred one.
  for (const std::string& row : picture.Show()) middle += row[15];
  EXPECT_EQ(middle, ".#rrrrrrrr#.");
  // This pixel lies on the corner's curve, which has to be smoothed.
  EXPECT_EQ(picture.Show()[2][2], '+');
}

TEST(Shapes, TakeTrueAnglesOnAnEllipse) {
  // The ray at 45 degrees passes (120, 50); stretched with the ellipse it would pass (120, 36).
  for (const auto& [start, sweep] : {std::pair(0, 45), std::pair(405, -45)}) {
    Picture picture(200, 60);
    picture->DrawPie(nullptr, picture.MakeBrush(), {0, 0, 200, 60}, start, sweep);
    // The centre is (100, 30). The first point lies between the horizontal and the 45 degree ray,
    // the second just beyond the ray, the third above the horizontal. Starting at 405 and sweeping
    // back by 45 gives the same wedge.
    EXPECT_THAT((std::array{picture.At(120, 47), picture.At(120, 52), picture.At(120, 28)}),
                ElementsAre(0, 0xFFFFFF, 0xFFFFFF));
  }
}

TEST(Shapes, AreFilledByTheRuleAskedFor) {
  // The outline crosses itself and goes round the centre twice: an even count, which Alternate
  // leaves empty and Winding fills.
  const Z_POINTD star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
  for (const auto& [mode, centre] :
       {std::pair(FillMode::Alternate, '.'), std::pair(FillMode::Winding, '#')}) {
    Picture picture(20, 20);
    picture->DrawPolygon(nullptr, picture.MakeBrush(), star, mode);
    EXPECT_EQ(picture.Show()[10][10], centre);
  }
}

TEST(Shapes, KeepTheirPlaceWhenTheyReachFarOutsideAndCrossTiles) {
  Picture picture(2052, 4);
  // The first edge is the line y = x - 2048, given by points half a thousand million away. At that
  // size single precision moves in steps of 32, so rounding the corners before cutting them to the
  // page would shift the edge visibly.
  const Z_POINTD below[] = {{2048 - 5e8, -5e8}, {2048 + 5e8, 5e8}, {-1e300, 5e8}};
  picture->DrawPolygon(nullptr, picture.MakeBrush(), below, FillMode::Alternate);
  Rows ends;
  // Only the last six columns matter, with the edge entering at 2048 and moving one to the right
  // in each row.
  for (const std::string& row : picture.Show()) ends.push_back(row.substr(2046));
  EXPECT_THAT(ends, ElementsAre("##+...", "###+..", "####+.", "#####+"));
}

TEST(Shapes, ShowNoSeamInAStrokeOfManyPoints) {
  std::vector<Z_POINTD> points;
  // 1001 points, a tenth of a unit apart, make far more joints than pixels.
  for (int i = 0; i <= 1000; ++i) points.push_back({i * 0.1, i * 0.1});
  Picture picture(100, 100);
  GraphicsPath* const path = picture.MakePath();
  path->AddLines(points);
  picture->DrawPath(picture.MakePen(5), nullptr, *path);
  // Pixels on the centre line must be nearly black; pieces smoothed one by one would leave lighter
  // joints. The two pixels at either end are left out, as the stroke stops there.
  for (int i = 2; i < 98; ++i) EXPECT_LT(picture.At(i, i) & 0xFF, 16) << i;
}

TEST(Brushes, HatchOverTheirGroundOrBlendByTheirAlpha) {
  Picture picture(9, 3);
  picture->DrawRectangle(nullptr, picture.MakeHatch(HatchStyle::Falling, kBlack, kRed), {0, 0, 4, 3});
  // With the same colour for lines and ground, just the lines are drawn and the page stays white
  // between them.
  picture->DrawRectangle(nullptr, picture.MakeHatch(HatchStyle::Rising, kBlack, kBlack), {4, 0, 4, 3});
  picture->DrawRectangle(nullptr, picture.MakeBrush({0x80, 0, 0, 0xFF}), {8, 0, 1, 1});
  EXPECT_THAT(picture.Show(), ElementsAre("#rrr...#+", "r#rr..#..", "rr#r.#..."));
  // Blue at alpha 0x80 leaves 127 of the white page's 255 in the red channel, give or take one for
  // rounding.
  EXPECT_NEAR(picture.At(8, 0) >> 16, 0x7F, 1);
}

TEST(Clips, CombineAndStayWhereTheTransformPutThem) {
  const std::pair<CombineMode, const char*> cases[] = {{CombineMode::Replace, "...###."},
                                                       {CombineMode::Intersect, "...#..."},
                                                       {CombineMode::Union, ".#####."},
                                                       {CombineMode::Xor, ".##.##."},
                                                       {CombineMode::Exclude, ".##...."}};
  for (const auto& [mode, expected] : cases) {
    Picture picture(7, 1);
    // The first clip covers columns 1 to 3 and the path, moved by 3, covers 3 to 5, so column 3
    // alone is in both. Each mode gives a different row.
    picture->SetClipRect({1, 0, 3, 1}, CombineMode::Replace);
    GraphicsPath* const path = picture.MakePath();
    path->AddPolygon(std::to_array<Z_POINTD>({{0, -9}, {3, -5}, {3, 5}, {0, 9}}));
    picture.Transform(1, 0, 0, 1, 3, 0);
    picture->SetClipPath(*path, mode);
    // The clip must stay where it was set although the transform is gone before the drawing.
    picture->ResetTransform();
    picture->DrawRectangle(nullptr, picture.MakeBrush(), {0, 0, 7, 1});
    EXPECT_THAT(picture.Show(), ElementsAre(expected));
  }
}

TEST(Images, AreCopiedMirroredTurnedAndEnlarged) {
  // Black and red above, transparent and black below. The transparent pixel must leave the page
  // white.
  const TestBitmap image(2, {0xFF000000, 0xFFFF0000, 0x00000000, 0xFF000000});
  const struct {
    // A negative width mirrors: {2, 0, -2, 2} runs from x = 2 back to 0. In the last case the page
    // is a tiny spot 10/11 of the way across the enlarged image, inside the red pixel.
    Z_RECTD destination;
    bool isTurned;
    Rows expected;
  } cases[] = {
      {{1, 0, 2, 2}, false, {".#r", "..#"}},
      {{2, 0, -2, 2}, false, {"r#.", "#.."}},
      {{0, -2, 2, 2}, true, {".#.", "#r."}},
      {{-1e15, 0, 1.1e15, 1e15}, false, {"rrr", "rrr"}},
  };
  for (const auto& [destination, isTurned, expected] : cases) {
    Picture picture(3, 2);
    // Sends (x, y) to (-y, x), so a destination from y = -2 to 0 lands in columns 0 and 1.
    if (isTurned) picture.Transform(0, 1, -1, 0, 0, 0);
    EXPECT_EQ(picture->DrawImage(image.handle, destination, {0, 0, 2, 2}, 1), Z_SUCCESS);
    EXPECT_EQ(picture.Show(), expected);
  }
}

/// Uses `a` and `b` for every number of every operation.
std::vector<Result> DrawEverything(Picture& picture, double a, double b) {
  const TestBitmap image(3, 3);
  const Z_RECTD rect = {a, 1, b, b};
  Pen* const dashed = picture.MakePen(a, DashStyle::Custom);
  dashed->SetDashPattern(std::array{b, 1e-9, a});
  GraphicsPath* const path = picture.MakePath();
  // A braced list is evaluated from left to right, so the path is filled before it is drawn, and
  // the clips are set after the drawing and reset at the end.
  return {path->AddBezier({0, 0}, {a, b}, {b, -a}, {9, 9}),
          path->AddArc(rect, a, b),
          picture->DrawPath(dashed, picture.MakeBrush(), *path),
          picture->DrawLine(*dashed, {-b, 3}, {b, 3}),
          picture->DrawLine(*picture.MakePen(1, DashStyle::Dot), {a, b}, {-a, 5}),
          picture->DrawRectangle(picture.MakePen(b), picture.MakeBrush(), rect),
          picture->DrawRoundRect(picture.MakePen(b), picture.MakeBrush(), rect, a, b),
          picture->DrawPie(picture.MakePen(), picture.MakeBrush(), rect, b, a),
          picture->DrawImage(image.handle, rect, {0, 0, 3, 3}, a),
          picture->DrawImage(image.handle, {0, 0, 9, 9}, rect, 1),
          picture->DrawStringAt(u"Wy", *picture.MakeFont(u"Arial", a, kUnderline), *picture.MakeBrush(),
                                {1, b}, *picture.MakeFormat(Alignment::Center, Alignment::Center)),
          picture->DrawStringInRect(u"a b", *picture.MakeFont(), *picture.MakeBrush(), rect,
                                    *picture.MakeFormat()),
          picture->SetClipRect(rect, CombineMode::Xor),
          picture->SetClipPath(*path, CombineMode::Intersect),
          picture->ResetClip()};
}

TEST(Engine, TakesAnyNumberAndDrawsOnAfterwards) {
  using Limits = std::numeric_limits<double>;
  // Zero, an ordinary size, a negative one, one too small to see, one near the 32-bit limit, one
  // beyond single precision, and two that are not finite.
  const double numbers[] = {0, 7, -3e4, 1e-300, 2e9, 1e300, -Limits::infinity(), Limits::quiet_NaN()};
  Picture picture(12, 12);
  for (const double a : numbers) {
    for (const double b : numbers) {
      picture->ResetTransform();
      EXPECT_THAT(DrawEverything(picture, a, b), Each(Z_SUCCESS)) << a << " " << b;
      // Now the odd numbers come in through the matrix, which may be singular: a = b = 0 flattens
      // the plane to a line. The shapes get a plain 5 for `a`.
      picture.Transform(a, b, 1, a, 0, 0);
      EXPECT_THAT(DrawEverything(picture, 5, b), Each(Z_SUCCESS)) << a << " " << b;
    }
  }
  // The last transform holds NaN and the page is covered in ink; both must go before the ellipse
  // can be judged.
  picture->ResetTransform();
  Z_FillBitmap(&picture.handle, 0xFFFFFFFF);
  picture->DrawEllipse(nullptr, picture.MakeBrush(), {2, 3, 8, 6});
  EXPECT_THAT(picture.Ink(), FieldsAre(2, 3, 10, 9));
}

}  // namespace
}  // namespace zbdrw::testing
