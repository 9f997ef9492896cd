/* The smallest whole host: it writes one page of a workbook to stdout as a PPM image.
 *
 *     cc embed.c $(pkg-config --cflags --libs zfxlxu libpng) -o embed
 *     ./embed report.xlsx 1 >page.ppm
 *
 * host-contract.md has the rules that it follows. */
#include <locale.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <uchar.h>
#include <zfxlxu/filter.h>

/* A callback's answer comes back as the request's, so this is a number that the module does not use. */
enum { CANNOT_WRITE = -2000 };

/* A cached workbook serves the requests whose options are equal to those that it was parsed for. */
static const _RASTERIZEDOCOPTIONS kOptions = {
    .uStructSize = sizeof kOptions, .uUnit = RASTERIZEDOC_UNIT_INCH, .uXResolution = 96, .uYResolution = 96};

/* This host gives its lengths in inches, which is what the module asks for. */
static double KeepInches(double value, int32_t isHorizontal, uint32_t fromResolution, uint32_t fromUnit,
                         uint32_t toResolution, int32_t toUnit) {
  return value;
}

/* The module leaves image files to its host. PNG is needed for icons; other pictures are left out here. */
static int32_t DecodePng(const uint8_t* file, _BITMAPHANDLE* bitmap, uint32_t structSize,
                         int32_t bitsPerPixel, int32_t order, size_t size, void* loadOption,
                         _FILEINFO* info) {
  png_image png = {.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, file, size)) return Z_ERROR_FILE_FORMAT;
  png.format = PNG_FORMAT_BGRA;
  int32_t status = Z_AllocBitmapPixels(bitmap, (int32_t)png.width, (int32_t)png.height, 32);
  if (status == Z_SUCCESS && !png_image_finish_read(&png, NULL, bitmap->pData, 0, NULL)) {
    status = Z_ERROR_FILE_FORMAT;
  }
  png_image_free(&png);
  return status;
}

static int32_t WriteRow(_FILEINFO* info, _BITMAPHANDLE* page, uint8_t* row, uint32_t flags, uint32_t rowIndex,
                        uint32_t rowCount, void* userData) {
  FILE* out = userData;
  if (flags & ZFX_ROW_FIRST) fprintf(out, "P6\n%d %d\n255\n", page->Width, page->Height);
  for (int32_t x = 0; x < page->Width; ++x, row += 3) fwrite((uint8_t[]){row[2], row[1], row[0]}, 1, 3, out);
  if (flags & ZFX_ROW_LAST) fflush(out);
  return ferror(out) ? CANNOT_WRITE : Z_SUCCESS;
}

/* The first request on a slot parses the workbook and keeps it there. */
static int32_t AskAboutPage(const char16_t* name, _FILTERDATASLOT* slot, int32_t page, _FILEINFO* info) {
  const Z_HFILE file = Z_RedirectedOpen(name, Z_OPEN_READ, Z_PERMISSION_READ);
  if (file == Z_INVALID_HFILE) return Z_ERROR_FILE_OPEN;
  const int32_t status = fltInfo(&(_INFODISPATCH){.pszFileName = name,
                                                  .hFile = file,
                                                  .pFileInfo = info,
                                                  .pFilterData = slot,
                                                  .pLoadFileOption = &(_LOADFILEOPTION){.PageNumber = page},
                                                  .RasterizeDocOptions = kOptions,
                                                  .pfnUnitConvert = KeepInches});
  Z_RedirectedClose(file);
  return status;
}

static int32_t DrawPage(const char16_t* name, _FILTERDATASLOT* slot, const _FILEINFO* info, FILE* out) {
  _BITMAPHANDLE size = {.uStructSize = sizeof size,
                        .Width = info->Width,
                        .Height = info->Height,
                        .XResolution = info->XResolution,
                        .YResolution = info->YResolution};
  return fltLoad(&(_LOADDISPATCH){.pszFileName = name,
                                  .pBitmap = &size,
                                  .pfnReadRow = WriteRow,
                                  .pReadRowUserData = out,
                                  .pFilterData = slot,
                                  .pLoadFileOption = &(_LOADFILEOPTION){.PageNumber = info->PageNumber},
                                  .pfnLoadFromMemory = DecodePng,
                                  .RasterizeDocOptions = kOptions,
                                  .pfnUnitConvert = KeepInches});
}

/* From the locale's encoding; 0 when the text is not of that encoding or does not fit. */
static int ToUtf16(const char* text, char16_t* wide, size_t capacity) {
  mbstate_t state = {0};
  for (size_t at = 0; at < capacity; ++at) {
    const size_t taken = mbrtoc16(&wide[at], text, MB_CUR_MAX, &state);
    if (taken == 0) return 1;
    if (taken == (size_t)-3) continue; /* the second half of a pair */
    if (taken > MB_CUR_MAX) break;
    text += taken;
  }
  return 0;
}

int main(int argc, char** argv) {
  setlocale(LC_CTYPE, "");
  char16_t name[FILENAME_MAX];
  if (argc != 3 || !ToUtf16(argv[1], name, FILENAME_MAX)) {
    fputs("usage: embed WORKBOOK PAGE >IMAGE.ppm\n", stderr);
    return EXIT_FAILURE;
  }

  _FILTERDATASLOT slot = {0};
  _FILEINFO info = {.uStructSize = sizeof info};
  int32_t status = AskAboutPage(name, &slot, atoi(argv[2]), &info);
  if (status == Z_SUCCESS) status = DrawPage(name, &slot, &info, stdout);
  fltFreeData(slot.pData, 0);

  if (status != Z_SUCCESS) fprintf(stderr, "%s: status %d\n", argv[1], status);
  return status == Z_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE;
}
