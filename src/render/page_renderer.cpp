/*
 * Renders one page of a workbook. The overload for a bitmap fills it with the sheet's colour,
 * makes an engine for it, applies the reduction and hands over to the overload for an engine. That
 * one builds the PageContext, and DrawPage sets the transform and the margins' clip before the
 * layers are painted over each other. Polls between the steps let a long rendering stop.
 */
#include "render/page_renderer.h"

#include <optional>

#include "base/limits.h"
#include "render/cell_layer.h"
#include "render/drawing_walk.h"
#include "render/grid_lines.h"
#include "render/page_context.h"
#include "render/sheet_pictures.h"
#include "render/table_bands.h"

namespace XlsxMultiplatform {
namespace {

void ApplyReduction(Engine& engine, Z_POINTD reduction) {
  Z_MATRIX matrix{};
  Z_Matrix_Set(&matrix, reduction.x, 0, 0, reduction.y, 0, 0);
  // Without a reduction the engine's interpolation mode stays as it was, too.
  if (Z_Matrix_IsIdentity(&matrix)) return;
  Check(engine.ApplyTransform(matrix));
  Check(engine.SetInterpolationMode(zbdrw::InterpolationMode::High));
}

void SetPageTransform(const PageContext& page) {
  Z_MATRIX matrix{};
  Check(page.engine.GetTransform(&matrix));
  // Prepending keeps a reduction already in the matrix outermost: a point is first moved by the
  // page's offset, then scaled, then reduced. With an offset of -100 and a scale of 2, sheet pixel
  // 110 goes to 10 and then to 20.
  Z_Matrix_ScalePrepend(&matrix, page.scale.x, page.scale.y);
  Z_Matrix_TranslatePrepend(&matrix, page.pageInfo.x, page.pageInfo.y);
  Check(page.engine.SetTransform(matrix));
}

void FillSheetBackground(const PageContext& page) {
  const Color color = page.sheet.clBackColor;
  // The second test leaves alpha out, so white of any opacity is skipped as well.
  if (Alpha(color) == 0 || MakeColor(Red(color), Green(color), Blue(color)) == kWhite) return;
  AddDrawRectangle(page.engine, {}, SetDrawBrush(page.engine, SolidFill(color)), page.pageRect);
}

/// From the back to the front.
void DrawLayers(const PageContext& page) {
  // One set of images serves the background, the embedded objects and the drawings.
  PartImages images(page.package, page.decodeImage, page.poll);
  FillSheetBackground(page);
  page.poll.CheckTimeout();
  DrawSheetBackground(page, images);
  // Comes before tables and cells, so that their fills cover the lines.
  if (page.workbook.Options.bShowGridLines) DrawSheetGridLines(page);
  DrawSheetTables(page);
  page.poll.CheckTimeout();
  DrawSheetCells(page);
  DrawEmbeddedObjects(page, images);
  DrawSheetODraw(page, images);
}

void DrawPage(const PageContext& page) {
  const MeterScope drawing(page.engine, page.poll);
  const MeterScope measuring(page.utilEngine, page.poll);
  InitEngine(page.engine);
  SetPageTransform(page);
  std::optional<ClipScope> marginsClip;
  // Set after the page's transform, because marginsRect is in sheet pixels.
  if (page.marginsRect) marginsClip.emplace(page.engine, std::nullopt, *page.marginsRect);
  DrawLayers(page);
  Check(page.engine.ResetTransform());
}

/// A band of rows at a time: the largest page has 160 million pixels, and touching them first costs as much
/// as painting them.
void FillBitmap(Bitmap& target, Color color, const AbortPoll& poll) {
  // The added one keeps the step above zero for very wide bitmaps. Were the limit 1,000,000
  // pixels, a width of 3000 would give bands of 334 rows.
  const auto rowsBetweenPolls = static_cast<std::int32_t>(limits::kPixelsBetweenPolls / target.Width() + 1);
  _BITMAPHANDLE band = *target.Handle();  // a view of the rows, which owns none of them
  for (std::int32_t top = 0; top < target.Height(); top += rowsBetweenPolls) {
    band.pData = Z_GetBitmapRow(target.Handle(), top);
    // The last band is cut to what is left: 1000 rows in bands of 334 end with one of 332.
    band.Height = std::min(rowsBetweenPolls, target.Height() - top);
    Check(Z_FillBitmap(&band, color));
    poll.CheckTimeout();
  }
}

}  // namespace

void RenderExcelWorksheet(const PageRequest& request, Bitmap& target, Z_POINTD reduction) {
  FillBitmap(target, request.workbook.GetPage(request.pageNumber).sheet.clBackColor, request.poll);
  const OwnedEngine engine = CreateBitmapEngine(target);
  // Has to precede the page's transform, which is built on top of it.
  ApplyReduction(*engine, reduction);
  RenderExcelWorksheet(request, *engine);
}

void RenderExcelWorksheet(const PageRequest& request, Engine& engine) {
  request.poll.CheckTimeout();
  DrawPage(PageContext(request, request.workbook.GetPage(request.pageNumber), engine));
  request.poll.CheckTimeout();
}

}  // namespace XlsxMultiplatform
