/*
 * Decodes the first frame of a GIF through giflib, reading from memory. Records are passed over up
 * to that frame, the palette is built with its transparent colour, and the rows are then placed on
 * a canvas that covers both screen and frame. The steps must keep this order, because giflib reads
 * the file as a stream.
 */
#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "decode/image.h"

namespace zfx {
namespace {

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

/// The rows that come together in the file.
struct Pass {
  int first;
  int step;
};

constexpr Pass kPlain[] = {{0, 1}};
// With 10 rows the passes bring 0 and 8, then 4, then 2 and 6, then the odd rows.
constexpr Pass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// UserData is the MemoryFile that was handed to DGifOpen.
int ReadInput(GifFileType* gif, GifByteType* buffer, int size) {
  return static_cast<int>(static_cast<MemoryFile*>(gif->UserData)->Read(buffer, size));
}

void ReadExtension(GifFileType& gif, GraphicsControlBlock& control) {
  int code = 0;
  GifByteType* block = nullptr;
  Require(DGifGetExtension(&gif, &code, &block) == GIF_OK);
  // The first byte of a block is its length, and the data follows. An extension may have no block
  // at all.
  if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
  while (block) Require(DGifGetExtensionNext(&gif, &block) == GIF_OK);
}

/// Reads up to the first frame's pixels, and gives its transparent colour.
int SeekFirstFrame(GifFileType& gif) {
  GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    // A file that ends before any frame is refused.
    Require(DGifGetRecordType(&gif, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE);
    if (type == IMAGE_DESC_RECORD_TYPE) break;
    ReadExtension(gif, control);
  }
  Require(DGifGetImageDesc(&gif) == GIF_OK);
  return control.TransparentColor;
}

/// A pixel for each of the 256 indexes.
std::vector<Pixel> ReadPalette(const GifFileType& gif, int transparent) {
  // The frame's own colours take precedence over the shared ones.
  const ColorMapObject* const map = gif.Image.ColorMap ? gif.Image.ColorMap : gif.SColorMap;
  Require(map != nullptr);
  std::vector<Pixel> palette;
  for (const GifColorType& color : std::span(map->Colors, map->ColorCount)) {
    palette.push_back({color.Blue, color.Green, color.Red});
  }
  // Filling up to 256 makes every index byte valid, including the transparent one.
  palette.resize(256);
  if (transparent != NO_TRANSPARENT_COLOR) palette[transparent].alpha = 0;
  return palette;
}

}  // namespace

Image DecodeGif(Bytes file) {
  MemoryFile input{file};
  const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&input, ReadInput, nullptr));
  Require(gif != nullptr);
  // SeekFirstFrame runs before the body of ReadPalette, which needs the frame's description.
  const std::vector<Pixel> palette = ReadPalette(*gif, SeekFirstFrame(*gif));
  const GifImageDesc& frame = gif->Image;
  Require(frame.Width > 0);
  // A frame may reach past the screen: a screen 10 wide with a frame of 8 at 4 gives 12.
  Image image(std::max(gif->SWidth, frame.Left + frame.Width),
              std::max(gif->SHeight, frame.Top + frame.Height), true);
  std::vector<GifPixelType> row(frame.Width);
  for (const Pass& pass :
       frame.Interlace ? std::span<const Pass>(kInterlaced) : std::span<const Pass>(kPlain)) {
    for (int y = pass.first; y < frame.Height; y += pass.step) {
      Require(DGifGetLine(gif.get(), row.data(), frame.Width) == GIF_OK);
      for (int x = 0; x < frame.Width; ++x) image.Set(frame.Left + x, frame.Top + y, palette[row[x]]);
    }
  }
  return image;
}

}  // namespace zfx
