#include "render/sheet_pictures.h"

#include <zembra/color.h>

#include <cstring>
#include <vector>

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

/// The tiles that cover a page, each `size` sheet pixels.
struct TileGrid {
  TileGrid(const Z_RECTD& area, Z_POINTD size)
      : columns(area.x, area.width, size.x), rows(area.y, area.height, size.y) {}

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

/// A picture repeated into one tile, and the tile's size in sheet pixels.
struct Tile {
  Bitmap bitmap;
  Z_POINTD size;
};

/// Where a pixel of a tile, repeated every `period` pixels, is found in a copy of `size` pixels.
std::int32_t PlaceInCopy(std::int32_t pixel, double period, std::int32_t size) {
  const double turns = (pixel + 0.5) / period;
  return std::min(Truncate((turns - std::floor(turns)) * size), size - 1);
}

/// The image repeated across and down until it covers kMinTileSize page pixels each way, made at the size
/// at which the page shows it. A long sheet shrunk onto a page would otherwise show many thousands of tiles,
/// each costing its own pixels however few of the page's it covers.
Tile PageSizedTile(const PageContext& page, const Bitmap& image) {
  const Z_POINTD period = {image.Width() * page.scale.x, image.Height() * page.scale.y};  // in page pixels
  const Z_POINTD repeats = {std::ceil(limits::kMinTileSize / period.x),
                            std::ceil(limits::kMinTileSize / period.y)};
  const Bitmap shrunk =
      ShrunkCopy(image, std::max(Round(period.x), 1), std::max(Round(period.y), 1), page.poll);
  Bitmap tile;
  const std::int32_t bits = image.Handle()->BitsPerPixel;
  Check(Z_AllocBitmapPixels(tile.Handle(), Round(repeats.x * period.x), Round(repeats.y * period.y), bits));
  std::vector<std::int32_t> columns(tile.Width());
  for (std::int32_t x = 0; x < tile.Width(); ++x) columns[x] = PlaceInCopy(x, period.x, shrunk.Width());
  const std::size_t pixelBytes = bits / 8;
  for (std::int32_t y = 0; y < tile.Height(); ++y) {
    page.poll.Charge(tile.Width());
    const std::uint8_t* source = Z_GetBitmapRow(shrunk.Handle(), PlaceInCopy(y, period.y, shrunk.Height()));
    std::uint8_t* row = Z_GetBitmapRow(tile.Handle(), y);
    for (std::int32_t x = 0; x < tile.Width(); ++x) {
      std::memcpy(row + x * pixelBytes, source + columns[x] * pixelBytes, pixelBytes);
    }
  }
  return {std::move(tile), Z_POINTD{repeats.x * image.Width(), repeats.y * image.Height()}};
}

/// A picture of one colour is stretched along each row of tiles.
void DrawTiles(const PageContext& page, const Bitmap& image, Z_POINTD size) {
  const auto [columns, rows] = TileGrid(page.ToGrid(page.pageRect), size);
  const std::int32_t stretch = HasOneColor(image) ? columns.count : 1;
  for (std::int32_t column = 0; column < columns.count; column += stretch) {
    for (std::int32_t row = 0; row < rows.count; ++row) {
      AddDrawImage(page.engine, image,
                   page.ToSheet({(columns.first + column) * size.x, (rows.first + row) * size.y,
                                 stretch * size.x, size.y}));
    }
  }
}

Z_POINTD SizeOf(const Bitmap& image) { return {image.Area().width, image.Area().height}; }

}  // namespace

void DrawSheetBackground(const PageContext& page, PartImages& images) {
  const Bitmap* image = images.LoaderFor(page.sheet.relationships)(page.sheet.backgroundPictureId);
  if (!image) return;
  const bool isShrunk = page.scale.x < 1 || page.scale.y < 1;
  const bool isSmallOnPage =
      std::min(image->Width() * page.scale.x, image->Height() * page.scale.y) < limits::kMinTileSize;
  if (isShrunk && isSmallOnPage) {
    const Tile tile = PageSizedTile(page, *image);
    DrawTiles(page, tile.bitmap, tile.size);
  } else if (TileGrid(page.ToGrid(page.pageRect), SizeOf(*image)).Count() > limits::kMaxSmallTiles) {
    const Bitmap tile = Repeated(*image);
    DrawTiles(page, tile, SizeOf(tile));
  } else {
    DrawTiles(page, *image, SizeOf(*image));
  }
}

void DrawEmbeddedObjects(const PageContext& page, PartImages& images) {
  const PictureLoader loadPicture = images.LoaderFor(page.sheet.relationships);
  for (const std::size_t place :
       page.sheet.embeddedObjIndex.FindTouching(page.ToGrid(page.pageRect), page.poll)) {
    const EmbeddedObject& object = page.sheet.embeddedObjs[place];
    if (!HasArea(object.box)) continue;
    if (const Bitmap* image = loadPicture(object.rId)) {
      AddDrawImage(page.engine, *image, page.ToSheet(object.box));
    }
  }
}

}  // namespace XlsxMultiplatform
