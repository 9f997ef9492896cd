/* The records and callbacks through which a host talks to the workbook filter. Plain C.
 *
 * Start every record zero-filled. The module neither reads nor writes a reserved field; with 32-bit pointers
 * those keep every other field at the offset that the toolkit's codec layer gives it. Texts are
 * zero-terminated UTF-16. */
#ifndef ZFXLXU_RECORDS_H
#define ZFXLXU_RECORDS_H

#include <zembra/kernel.h>

#ifdef __cplusplus
namespace zbdrw {
class Engine;
}
typedef zbdrw::Engine Z_DRAWENGINE;
extern "C" {
#else
typedef struct Z_DRAWENGINE Z_DRAWENGINE;
#endif

/* ---- Page options ---- */

/* The bits of a request's uZozFlags. */
enum {
  ZOZ_PAGED = 0x01,          /* sheets are printed at their scale and cut into pages */
  ZOZ_WHOLE_CELLS = 0x02,    /* pages are cut between cells, not through them */
  ZOZ_HIDDEN_SHEETS = 0x04,  /* hidden sheets give pages too */
  ZOZ_SHEET_WIDTH = 0x08,    /* with ZOZ_PAGED: a page is as wide as its sheet */
  ZOZ_DOWN_THEN_OVER = 0x10, /* the order of a sheet's pages */
  ZOZ_MARGINS = 0x20,        /* with ZOZ_PAGED: the margins take effect */
  ZOZ_GRID_LINES = 0x40
};

/* How a sheet that is one page goes onto a page of the host's size. */
typedef enum RASTERIZEDOC_SIZEMODE {
  RASTERIZEDOC_SIZEMODE_NONE = 0,   /* no size is given: a sheet keeps its own, a cut page is 8.5 x 11 in */
  RASTERIZEDOC_SIZEMODE_SHRINK = 1, /* fitted, but never enlarged; an unknown mode is read as this one */
  RASTERIZEDOC_SIZEMODE_FIT = 2,
  RASTERIZEDOC_SIZEMODE_FIT_WIDTH = 3,
  RASTERIZEDOC_SIZEMODE_STRETCH = 4
} RASTERIZEDOC_SIZEMODE;

/* The one unit that the module knows. Any other means what the host's UnitConvertCallback makes of it. */
enum { RASTERIZEDOC_UNIT_INCH = 1 };

#pragma pack(push, 4)

/* A cached document serves only requests whose options are equal to its own in all 68 bytes. */
typedef struct _RASTERIZEDOCOPTIONS {
  uint32_t uStructSize; /* the size of this record */
  double dPageWidth;    /* the six lengths are in uUnit */
  double dPageHeight;
  double dLeftMargin;
  double dTopMargin;
  double dRightMargin;
  double dBottomMargin;
  uint32_t uUnit;        /* handed to UnitConvertCallback */
  uint32_t uXResolution; /* dots per inch: the larger of the two serves both ways, the screen's when 0 */
  uint32_t uYResolution;
  uint32_t uSizeMode; /* a RASTERIZEDOC_SIZEMODE */
} _RASTERIZEDOCOPTIONS;

/* ---- The answer of fltInfo ---- */

/* The toolkit's identifiers of file formats. */
enum {
  ZFX_FORMAT_DOCX = 99, /* these two are only reported, in nOtherFormat */
  ZFX_FORMAT_PPTX = 101,
  ZFX_FORMAT_XLSX = 351,
  ZFX_FORMAT_XLSB = 403
};

typedef struct _FILEINFO {
  uint32_t uStructSize; /* set by the host: the bytes that it allocated for this record */
  int32_t Format;       /* ZFX_FORMAT_XLSX or ZFX_FORMAT_XLSB */
  uint32_t reserved1[256];
  int32_t Width; /* of the page asked for, in pixels, with its margins */
  int32_t Height;
  int32_t BitsPerPixel; /* 24 */
  uint32_t reserved2[2];
  uint64_t SizeMem; /* the bytes of the page's rows, each padded to four */
  uint32_t reserved3[10];
  int32_t ViewPerspective; /* 1: rows run from the top */
  uint32_t reserved4;
  int32_t PageNumber; /* the page asked for, held within 1 and TotalPages */
  int32_t TotalPages;
  int32_t XResolution; /* dots per inch */
  int32_t YResolution;
  uint32_t reserved5[266];
  /* These four are written only when uStructSize covers them. */
  int32_t bIsDocFile;   /* 1: the page is laid out, not stored as pixels */
  double dDocPageWidth; /* the page size of the options, in uDocUnit */
  double dDocPageHeight;
  uint32_t uDocUnit; /* RASTERIZEDOC_UNIT_INCH */
  uint32_t reserved6[24];
} _FILEINFO;

#pragma pack(pop)

/* ---- Callbacks: each runs on the thread of its request ---- */

/* Polled during long work, with `percent` 0. Any answer but Z_SUCCESS ends the request with that answer. */
typedef int32_t (*StatusCallback)(uint32_t percent, void* userData);

/* Gives `value` in `toUnit`, which is always inches. `isHorizontal` is 1 for a length across the page. */
typedef double (*UnitConvertCallback)(double value, int32_t isHorizontal, uint32_t fromResolution,
                                      uint32_t fromUnit, uint32_t toResolution, int32_t toUnit);

/* The bits of a ReadRowCallback's `flags`. */
enum { ZFX_ROW_WHOLE_PASS = 0x3 /* on every row */, ZFX_ROW_FIRST = 0x4, ZFX_ROW_LAST = 0x8 };

/* Takes one row (`rowCount` is 1) of blue, green and red bytes, from the top down. `bitmap` describes the
 * page as it is delivered. Any answer but Z_SUCCESS ends the request with that answer. */
typedef int32_t (*ReadRowCallback)(_FILEINFO* info, _BITMAPHANDLE* bitmap, uint8_t* row, uint32_t flags,
                                   uint32_t rowIndex, uint32_t rowCount, void* userData);

/* Decodes the image file of `size` bytes at `file` into `bitmap`, whose pixels it gets from
 * Z_AllocBitmapPixels and the module frees. `bitsPerPixel` is 0, the image's own; `order` (0 or 1, the
 * module's wish for red or blue first) changes nothing in a toolkit whose bitmaps have one order; the last
 * two are null. Any answer but Z_SUCCESS means that there is no image. */
typedef int32_t (*LoadFromMemoryCallback)(const uint8_t* file, _BITMAPHANDLE* bitmap, uint32_t structSize,
                                          int32_t bitsPerPixel, int32_t order, size_t size, void* loadOption,
                                          _FILEINFO* info);

/* Asked again after each wrong password. Answers Z_SUCCESS with a text from Z_AllocCallbackString in
 * `*password`, which the module takes over, or with none to give up. Any other answer ends the request. */
typedef int32_t (*PasswordCallback)(const char16_t* fileName, const char16_t** password, void* userData);

/* ---- What the requests share ---- */

typedef struct _LOADFILEOPTION {
  uint32_t reserved1[5];
  int32_t PageNumber; /* from 1; a smaller number is rewritten to 1, one beyond the last means the last */
  uint32_t reserved2[12];
} _LOADFILEOPTION;

typedef struct _DISPATCHEXTRA {
  uint32_t reserved1;
  StatusCallback pfnStatus; /* may be null */
  void* pStatusUserData;
  uint32_t reserved2;
} _DISPATCHEXTRA;

/* Tried after the slot's password, in this order. */
typedef struct _PASSWORDOPTIONS {
  const char16_t* pszPassword;  /* may be null or empty */
  PasswordCallback pfnPassword; /* may be null */
  void* pUserData;
} _PASSWORDOPTIONS;

/* What a host keeps for one open document and hands to every request on it, from any number of threads.
 * fltInfo stores the parsed workbook in an empty slot. A slot that holds anything else (another filter's
 * item, or a "ZMLT" list of items) is left as it is, and its requests work without a cache. */
typedef struct _FILTERDATASLOT {
  uint32_t reserved1[3];
  void* pData; /* goes to fltFreeData when the document is closed */
  uint32_t reserved2;
  int32_t nCurrentPage; /* set by the host */
  uint32_t reserved3[4];
  uint32_t uDataSize; /* 0 for this module's data */
  int32_t nDataPage;  /* nCurrentPage when the data was stored */
  /* The password from PasswordCallback that opened the document. The host releases it with
   * Z_FreeCallbackString when the document is closed. */
  const char16_t* pszPassword;
} _FILTERDATASLOT;

/* ---- The requests ---- */

typedef struct _INFODISPATCH {
  const char16_t* pszFileName; /* opened through the toolkit's redirected I/O */
  uint32_t reserved1;
  Z_HFILE hFile;                /* the same file, open; read (and moved) only while nothing is cached */
  _FILEINFO* pFileInfo;         /* the answer */
  _FILTERDATASLOT* pFilterData; /* may be null: nothing is cached */
  uint32_t reserved2[4];
  _LOADFILEOPTION* pLoadFileOption;
  uint32_t reserved3[204];
  uint32_t uZozFlags; /* ZOZ_ bits */
  _RASTERIZEDOCOPTIONS RasterizeDocOptions;
  UnitConvertCallback pfnUnitConvert;
  uint32_t reserved4[79];
  int32_t nErrorDetail; /* written with ZFX_ERROR_DECRYPTION: its reason */
  uint32_t reserved5;
  _DISPATCHEXTRA* pDispatchExtra; /* may be null */
  uint32_t reserved6;
  _PASSWORDOPTIONS* pPasswordOptions; /* may be null */
  int32_t nOtherFormat;               /* written with ZFX_ERROR_OTHER_DOCUMENT: what the file holds */
  uint32_t reserved7[2];
} _INFODISPATCH;

typedef struct _LOADDISPATCH {
  const char16_t* pszFileName; /* opened through the toolkit's redirected I/O */
  _BITMAPHANDLE* pBitmap;      /* only read: the size and resolution of the page, as fltInfo gave them */
  uint32_t reserved1;
  ReadRowCallback pfnReadRow; /* may be null when pDrawEngine is given */
  void* pReadRowUserData;
  uint32_t reserved2[9];
  _FILEINFO* pFileInfo;         /* handed to pfnReadRow; may be null */
  _FILTERDATASLOT* pFilterData; /* may be null: the workbook is parsed for this page alone */
  uint32_t reserved3[470];
  _LOADFILEOPTION* pLoadFileOption;
  uint32_t reserved4[7];
  LoadFromMemoryCallback pfnLoadFromMemory; /* decodes pictures and the marks of check boxes */
  uint32_t reserved5[14];
  uint32_t uZozFlags; /* ZOZ_ bits; a cached document is drawn with those that fltInfo was given */
  _RASTERIZEDOCOPTIONS RasterizeDocOptions;
  UnitConvertCallback pfnUnitConvert;
  uint32_t reserved6[25];
  Z_DRAWENGINE* pDrawEngine; /* when not null, the page is drawn on it and no row is delivered */
  uint32_t reserved7[61];
  uint32_t uMaxWidth; /* when both are above 0 and below pBitmap's, the page is shrunk to exactly this size */
  uint32_t uMaxHeight;
  _DISPATCHEXTRA* pDispatchExtra; /* may be null */
  uint32_t reserved8;
  _PASSWORDOPTIONS* pPasswordOptions; /* may be null */
  uint32_t reserved9[3];
} _LOADDISPATCH;

/* One document property. The keys, in their order: "author", "create_date", "modified_date", "keywords",
 * "last_saved_by", "revision_number", "subject", "title". Dates are local time: "01/15/2023 10:20:30 AM". */
typedef struct _METADATAITEM {
  char16_t szKey[128];
  char16_t szValue[128];
} _METADATAITEM;

typedef struct _METADATAITEMS {
  uint32_t reserved[3];
  _METADATAITEM* pItems; /* the host's array, which the module fills from its start */
} _METADATAITEMS;

/* Called once, unless the document has no properties, to point `items->pItems` to room for `count` items.
 * Any answer but Z_SUCCESS ends the request with that answer. */
typedef int32_t (*MetadataItemsCallback)(_METADATAITEMS* items, uint32_t count);

typedef struct _METADATADISPATCH {
  const char16_t* pszFileName; /* opened through the toolkit's redirected I/O */
  _METADATAITEMS* pItems;
  MetadataItemsCallback pfnItems;
  uint32_t reserved[6];
  _FILTERDATASLOT* pFilterData;       /* may be null; only its password is used */
  _PASSWORDOPTIONS* pPasswordOptions; /* may be null */
} _METADATADISPATCH;

#ifdef __cplusplus
}
#endif

#endif /* ZFXLXU_RECORDS_H */
