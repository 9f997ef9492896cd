/* The workbook filter's five exports. Plain C.
 *
 * A host asks fltInfo about a document, draws its pages with fltLoad and ends with fltFreeData. Any number of
 * threads may make requests at once, also on one slot. Each export answers Z_SUCCESS, the answer of a
 * callback that stopped it, one of the kernel's Z_ERROR codes or one of those below. Z_ERROR_NO_MEMORY also
 * stands for a workbook or a page beyond the module's limits. */
#ifndef ZFXLXU_FILTER_H
#define ZFXLXU_FILTER_H

#include <zfxlxu/records.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  ZFX_ERROR_FILE_NOT_FOUND = -10, /* fltLoad cannot open a document that is not cached */
  ZFX_ERROR_UNEXPECTED = -149,    /* fltLoad failed outside loading and drawing; the others answer 0 */
  ZFX_ERROR_WRONG_PASSWORD = -912,
  ZFX_ERROR_DECRYPTION = -1863, /* fltInfo's answer for every failed decryption: see nErrorDetail */
  ZFX_ERROR_NO_CRYPTO_LIBRARY = -1864,
  ZFX_ERROR_NO_PASSWORD = -1876,
  ZFX_ERROR_OTHER_DOCUMENT = -1877 /* a protected file holds something other than a workbook */
};

/* Reports the format, the page count and the size of one page. The parsed workbook is kept in the request's
 * slot, and parsed again only for other flags or page options. */
Z_API int32_t fltInfo(_INFODISPATCH* request);

/* Draws one page, from the slot's workbook when that was parsed for the same page options. */
Z_API int32_t fltLoad(_LOADDISPATCH* request);

/* Releases a slot's pData, unless `keep` is not 0 or the data is not this module's. No request on that slot
 * may be running. Always succeeds. */
Z_API int32_t fltFreeData(void* filterData, uint32_t keep);

/* Reports the document's properties. */
Z_API int32_t fltReadFileMetaDataItems(_METADATADISPATCH* request);

/* Registers the module with the toolkit's kernel. No request depends on it. */
Z_API int32_t _ORVO_Load(void);

#ifdef __cplusplus
}
#endif

#endif /* ZFXLXU_FILTER_H */
