#include "render/sheet_pictures.h"

#include <zembra/color.h>

#include <cstring>

#include "base/limits.h"

namespace XlsxMultiplatform {
namespace {

/// The tiles, counted from the corner of A1, that cover a stretch of one axis.
struct TileRun {
  TileRun(double from, double length, double tileSize)
      : first(Truncate(from / tileSize)), count(Truncate(std::ceil((from + length) / tileSize)) - first) {}

  std::int32_t first;
  std::int32_t count;
};

/// The tiles of an image that cover a page.
struct TileGrid {
  TileGrid(const Z_RECTD& area, const Bitmap& image)
      : columns(area.x, area.width, image.Width()), rows(area.y, area.height, image.Height()) {}

  std::int64_t Count() const { return std::int64_t{columns.count} * rows.count; }

  TileRun columns;
  TileRun rows;
};

bool HasOneColor(const Bitmap& image) {
  std::uint32_t count = 0;
  return Succeeded(Z_GetBitmapColorCount(image.Handle(), &count)) && count == 1;
}

/// The image as many times across and down as fit into the smallest tile, and at least once.
Bitmap Repeated(const Bitmap& image) {
  const std::int32_t across = std::max(limits::kMinTileSize / image.Width(), 1);
  const std::int32_t down = std::max(limits::kMinTileSize / image.Height(), 1);
  const std::int32_t bits = image.Handle()->BitsPerPixel;
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * bits / 8;
  Bitmap tile;
  Check(Z_AllocBitmapPixels(tile.Handle(), image.Width() * across, image.Height() * down, bits));
  for (std::int32_t row = 0; row < tile.Height(); ++row) {
    const std::uint8_t* source = Z_GetBitmapRow(image.Handle(), row % image.Height());
    for (std::int32_t copy = 0; copy < across; ++copy) {
      std::memcpy(Z_GetBitmapRow(tile.Handle(), row) + copy * rowBytes, source, rowBytes);
    }
  }
  return tile;
}

/// A picture of one colour is stretched along each row of tiles.
void DrawTiles(const PageContext& page, const Bitmap& image) {
  const auto [columns, rows] = TileGrid(page.ToGrid(page.pageRect), image);
  const std::int32_t stretch = HasOneColor(image) ? columns.count : 1;
  const Z_RECTD size = image.Area();
  for (std::int32_t column = 0; column < columns.count; column += stretch) {
    for (std::int32_t row = 0; row < rows.count; ++row) {
      AddDrawImage(page.engine, image,
                   page.ToSheet({(columns.first + column) * size.width, (rows.first + row) * size.height,
                                 stretch * size.width, size.height}));
    }
  }
}

}  // namespace

void DrawSheetBackground(const PageContext& page, PartImages& images) {
  const Bitmap* image = images.LoaderFor(page.sheet.relationships)(page.sheet.backgroundPictureId);
  if (!image) return;
  if (TileGrid(page.ToGrid(page.pageRect), *image).Count() > limits::kMaxSmallTiles) {
    DrawTiles(page, Repeated(*image));
  } else {
    DrawTiles(page, *image);
  }
}

void DrawEmbeddedObjects(const PageContext& page, PartImages& images) {
  const PictureLoader loadPicture = images.LoaderFor(page.sheet.relationships);
  for (const std::size_t place : page.sheet.embeddedObjIndex.FindTouching(page.ToGrid(page.pageRect))) {
    const EmbeddedObject& object = page.sheet.embeddedObjs[place];
    if (!HasArea(object.box)) continue;
    if (const Bitmap* image = loadPicture(object.rId)) {
      AddDrawImage(page.engine, *image, page.ToSheet(object.box));
    }
  }
}

}  // namespace XlsxMultiplatform
