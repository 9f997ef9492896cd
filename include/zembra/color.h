/* The toolkit's image-colour operations. Plain C. Each works in place on a 24- or 32-bit bitmap, leaves its
 * alpha alone, and returns Z_SUCCESS or a negative code. */
#ifndef ZEMBRA_COLOR_H
#define ZEMBRA_COLOR_H

#include <zembra/kernel.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Both values are tenths of a percent, from -1000 to 1000. */
Z_API int32_t Z_ContBrightIntBitmap(_BITMAPHANDLE* bitmap, int32_t contrast, int32_t brightness);
Z_API int32_t Z_GrayScaleBitmap(_BITMAPHANDLE* bitmap);
/* Black and white, at the threshold that separates the image's tones best. */
Z_API int32_t Z_AutoBinaryBitmap(_BITMAPHANDLE* bitmap);
/* Black and white: black where the grey is below firstWhite (0 to 256), white elsewhere. */
Z_API int32_t Z_BinaryBitmap(_BITMAPHANDLE* bitmap, int32_t firstWhite);
Z_API int32_t Z_GetBitmapColorCount(const _BITMAPHANDLE* bitmap, uint32_t* count);

#ifdef __cplusplus
}
#endif

#endif /* ZEMBRA_COLOR_H */
