/* With 32-bit pointers the records are a binary interface with the toolkit's codec layer. `./check layout`
 * compiles this file for such a machine. */
#include <zfxlxu/filter.h>

/* Checked while compiling, so a wrong size stops the build with the record's name as the message,
   and nothing is left to run. */
#define SIZE(record, size) _Static_assert(sizeof(record) == (size), #record)
/* The message joins both names, for example "_FILEINFO.Width". */
#define AT(record, field, offset) _Static_assert(offsetof(record, field) == (offset), #record "." #field)

/* Comes first so that a build with 64-bit pointers fails here with a clear reason; the offsets
   below hold for 4-byte pointers only. */
SIZE(void*, 4);

/* One 4-byte size, six 8-byte doubles and four 4-byte numbers: 4 + 48 + 16 = 68, so there is no
   padding. */
SIZE(_RASTERIZEDOCOPTIONS, 68);
/* The doubles start at 4, which is no multiple of 8. A compiler that aligned them to 8 would shift
   the rest of the record. */
AT(_RASTERIZEDOCOPTIONS, dPageWidth, 4);
AT(_RASTERIZEDOCOPTIONS, dPageHeight, 12);
AT(_RASTERIZEDOCOPTIONS, dLeftMargin, 20);
AT(_RASTERIZEDOCOPTIONS, dTopMargin, 28);
AT(_RASTERIZEDOCOPTIONS, dRightMargin, 36);
AT(_RASTERIZEDOCOPTIONS, dBottomMargin, 44);
AT(_RASTERIZEDOCOPTIONS, uUnit, 52);
AT(_RASTERIZEDOCOPTIONS, uXResolution, 56);
AT(_RASTERIZEDOCOPTIONS, uYResolution, 60);
AT(_RASTERIZEDOCOPTIONS, uSizeMode, 64);

/* The last field checked ends at 2212, so 96 more bytes belong to the record and count towards its
   size. */
SIZE(_FILEINFO, 2308);
AT(_FILEINFO, Format, 4);
AT(_FILEINFO, Width, 1032);
AT(_FILEINFO, Height, 1036);
AT(_FILEINFO, BitsPerPixel, 1040);
AT(_FILEINFO, SizeMem, 1052);
AT(_FILEINFO, ViewPerspective, 1100);
AT(_FILEINFO, PageNumber, 1108);
AT(_FILEINFO, TotalPages, 1112);
AT(_FILEINFO, XResolution, 1116);
AT(_FILEINFO, YResolution, 1120);
/* The shortened records of the info tests end at this offset and at the next one, 2192. */
AT(_FILEINFO, bIsDocFile, 2188);
AT(_FILEINFO, dDocPageWidth, 2192);
AT(_FILEINFO, dDocPageHeight, 2200);
AT(_FILEINFO, uDocUnit, 2208);

SIZE(_BITMAPHANDLE, 216);
AT(_BITMAPHANDLE, Width, 12);
AT(_BITMAPHANDLE, Height, 16);
AT(_BITMAPHANDLE, BytesPerLine, 24);
AT(_BITMAPHANDLE, Flags, 36);
AT(_BITMAPHANDLE, XResolution, 72);
AT(_BITMAPHANDLE, YResolution, 76);

SIZE(_LOADFILEOPTION, 72);
AT(_LOADFILEOPTION, PageNumber, 20);

SIZE(_DISPATCHEXTRA, 16);
AT(_DISPATCHEXTRA, pfnStatus, 4);
AT(_DISPATCHEXTRA, pStatusUserData, 8);

/* Only offsets are checked for this record, not its full size; the same goes for _METADATADISPATCH
   and _METADATAITEMS. */
AT(_FILTERDATASLOT, pData, 12);
AT(_FILTERDATASLOT, nCurrentPage, 20);
AT(_FILTERDATASLOT, uDataSize, 40);
AT(_FILTERDATASLOT, nDataPage, 44);
AT(_FILTERDATASLOT, pszPassword, 48);

SIZE(_INFODISPATCH, 1280);
AT(_INFODISPATCH, pszFileName, 0);
AT(_INFODISPATCH, hFile, 8);
AT(_INFODISPATCH, pFileInfo, 12);
AT(_INFODISPATCH, pFilterData, 16);
AT(_INFODISPATCH, pLoadFileOption, 36);
AT(_INFODISPATCH, uZozFlags, 856);
/* The options lie in the request by value, so their size moves what follows: 860 + 68 = 928, where
   pfnUnitConvert starts. */
AT(_INFODISPATCH, RasterizeDocOptions, 860);
AT(_INFODISPATCH, pfnUnitConvert, 928);
AT(_INFODISPATCH, nErrorDetail, 1248);
AT(_INFODISPATCH, pDispatchExtra, 1256);
AT(_INFODISPATCH, pPasswordOptions, 1264);
AT(_INFODISPATCH, nOtherFormat, 1268);

SIZE(_LOADDISPATCH, 2492);
AT(_LOADDISPATCH, pszFileName, 0);
AT(_LOADDISPATCH, pBitmap, 4);
AT(_LOADDISPATCH, pfnReadRow, 12);
AT(_LOADDISPATCH, pReadRowUserData, 16);
AT(_LOADDISPATCH, pFileInfo, 56);
AT(_LOADDISPATCH, pFilterData, 60);
AT(_LOADDISPATCH, pLoadFileOption, 1944);
AT(_LOADDISPATCH, pfnLoadFromMemory, 1976);
AT(_LOADDISPATCH, uZozFlags, 2036);
/* Embedded here as well: 2040 + 68 = 2108. A new field in the options would break both requests. */
AT(_LOADDISPATCH, RasterizeDocOptions, 2040);
AT(_LOADDISPATCH, pfnUnitConvert, 2108);
AT(_LOADDISPATCH, pDrawEngine, 2212);
AT(_LOADDISPATCH, uMaxWidth, 2460);
AT(_LOADDISPATCH, uMaxHeight, 2464);
AT(_LOADDISPATCH, pDispatchExtra, 2468);
AT(_LOADDISPATCH, pPasswordOptions, 2476);

AT(_METADATADISPATCH, pszFileName, 0);
AT(_METADATADISPATCH, pItems, 4);
AT(_METADATADISPATCH, pfnItems, 8);
AT(_METADATADISPATCH, pFilterData, 36);
AT(_METADATADISPATCH, pPasswordOptions, 40);

AT(_METADATAITEMS, pItems, 12);

SIZE(_METADATAITEM, 512);
/* Splits the item into two halves of 256 bytes, with the value in the second. */
AT(_METADATAITEM, szValue, 256);

SIZE(Z_CLEANUPINTERFACE, 32);
AT(Z_CLEANUPINTERFACE, pfnCleanup, 4);
