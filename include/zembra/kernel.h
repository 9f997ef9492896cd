/* The toolkit's kernel: files, bitmaps, matrices and module registration. Plain C.
 *
 * Unless a function says otherwise it returns Z_SUCCESS or one of the negative codes below, and may be called
 * from several threads at once on different objects. */
#ifndef ZEMBRA_KERNEL_H
#define ZEMBRA_KERNEL_H

#include <stddef.h>
#include <stdint.h>

#ifndef __cplusplus
typedef uint_least16_t char16_t;
#endif

#define Z_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum {
  Z_SUCCESS = 1,
  Z_ERROR_NO_MEMORY = -1,
  Z_ERROR_NO_BITMAP = -2,
  Z_ERROR_FILE_READ = -7,
  Z_ERROR_FILE_FORMAT = -9,
  Z_ERROR_INVALID_ARGUMENT = -13,
  Z_ERROR_FILE_OPEN = -14,
  Z_ERROR_ENGINE = -100 /* the drawing engine failed */
};

/* ---- Memory ---- */

/* A block of the runtime heap whose bytes are not yet set, or null. A large one lies in huge pages where the
 * system has them. */
Z_API void* Z_LocalAllocRaw(size_t size);
Z_API void Z_LocalFree(void* block);

/* ---- Files ---- */

/* An open file. */
typedef intptr_t Z_HFILE;
#define Z_INVALID_HFILE ((Z_HFILE)-1)

enum {
  Z_OPEN_READ = 0,
  Z_OPEN_WRITE = 0x1,
  Z_OPEN_CREATE = 0x100,
  Z_OPEN_TRUNCATE = 0x200,
  Z_OPEN_BINARY = 0x8000, /* every file is binary; the flag changes nothing */
  Z_PERMISSION_READ = 0x100
};

enum { Z_SEEK_BEGIN = 0, Z_SEEK_CURRENT = 1, Z_SEEK_END = 2 };

/* File functions that a host puts in the place of the file system. Each gets `user` as its last argument and
 * answers like the Z_Redirected function of its name. `write` may be null. */
typedef struct Z_FILEIO {
  Z_HFILE (*open)(const char16_t* name, int32_t flags, int32_t permission, void* user);
  int64_t (*read)(Z_HFILE file, void* buffer, size_t size, void* user);
  int64_t (*write)(Z_HFILE file, const void* buffer, size_t size, void* user);
  int64_t (*seek)(Z_HFILE file, int64_t offset, int32_t origin, void* user);
  int32_t (*close)(Z_HFILE file, void* user);
  void* user;
} Z_FILEIO;

/* Sends the files opened from now on, by any thread, through `io`; null goes back to the file system. A file
 * keeps the functions that it was opened with. Temp files are never redirected. */
Z_API void Z_RedirectIO(const Z_FILEIO* io);

/* Gives Z_INVALID_HFILE when the file cannot be opened; errno is then ENOMEM if memory was short. */
Z_API Z_HFILE Z_RedirectedOpen(const char16_t* name, int32_t flags, int32_t permission);
/* Gives the bytes read, fewer than `size` only at the end of the file, or -1. */
Z_API int64_t Z_RedirectedRead(Z_HFILE file, void* buffer, size_t size);
/* Gives the bytes written, or -1. */
Z_API int64_t Z_RedirectedWrite(Z_HFILE file, const void* buffer, size_t size);
/* Gives the new position, or -1. */
Z_API int64_t Z_RedirectedSeek(Z_HFILE file, int64_t offset, int32_t origin);
Z_API int32_t Z_RedirectedClose(Z_HFILE file);

/* Temp files are anonymous: their names mean something only inside this process, no other user can read one,
 * and none outlives the process. Their handles are read, written, moved and closed by the functions above,
 * and each handle has a position of its own. */
Z_API int32_t Z_MakeTempFileName(char16_t* name, size_t capacity, const char16_t* prefix);
Z_API Z_HFILE Z_RedirectedTempFileOpen(const char16_t* name, int32_t flags, int32_t permission);
/* The contents go once the last handle is closed. */
Z_API int32_t Z_DeleteTempFile(const char16_t* name);

/* ---- Bitmaps ---- */

enum { Z_BITMAP_ALLOCATED = 0x1 };

/* Rows run from the top and are padded to four bytes. A pixel is blue, green, red (24 bits), or those and a
 * straight, not premultiplied, alpha (32 bits). The record is 216 bytes with 32-bit pointers. */
typedef struct _BITMAPHANDLE {
  uint32_t uStructSize;
  uint8_t* pData; /* the toolkit's; null unless Flags has Z_BITMAP_ALLOCATED */
  uint32_t reserved1;
  int32_t Width;
  int32_t Height;
  int32_t BitsPerPixel;
  uint32_t BytesPerLine;
  uint32_t reserved2[2];
  uint32_t Flags;
  uint32_t reserved3[8];
  int32_t XResolution; /* dots per inch */
  int32_t YResolution;
  uint32_t reserved4[34];
} _BITMAPHANDLE;

/* Makes `bitmap` describe an image without giving it pixels. */
Z_API int32_t Z_SetBitmapHeader(_BITMAPHANDLE* bitmap, int32_t width, int32_t height, int32_t bitsPerPixel);
/* Makes `bitmap` a new image whose pixels are not yet set; Z_ERROR_NO_MEMORY when it is too large. */
Z_API int32_t Z_AllocBitmapPixels(_BITMAPHANDLE* bitmap, int32_t width, int32_t height, int32_t bitsPerPixel);
/* Releases the pixels, when there are any. */
Z_API void Z_FreeBitmap(_BITMAPHANDLE* bitmap);
Z_API int32_t Z_CopyBitmap(_BITMAPHANDLE* copy, const _BITMAPHANDLE* bitmap);
/* `color` is 0xAABBGGRR. */
Z_API int32_t Z_FillBitmap(_BITMAPHANDLE* bitmap, uint32_t color);
/* The BytesPerLine bytes of a row, or null when the bitmap has no such row. */
Z_API uint8_t* Z_GetBitmapRow(const _BITMAPHANDLE* bitmap, int32_t row);
/* Resamples the image: averaging when it shrinks, interpolating when it grows. */
Z_API int32_t Z_SizeBitmap(_BITMAPHANDLE* bitmap, int32_t width, int32_t height);
/* Mirrors top to bottom. */
Z_API int32_t Z_FlipBitmap(_BITMAPHANDLE* bitmap);
/* Mirrors left to right. */
Z_API int32_t Z_ReverseBitmap(_BITMAPHANDLE* bitmap);

/* The screen's resolution in dots per inch. */
Z_API int32_t Z_GetDefaultDpiX(void);
Z_API int32_t Z_GetDefaultDpiY(void);

/* ---- Geometry ---- */

typedef struct Z_POINTD {
  double x, y;
} Z_POINTD;

typedef struct Z_RECTD {
  double x, y, width, height;
} Z_RECTD;

/* Maps (x, y) to (m11 x + m21 y + dx, m12 x + m22 y + dy). Read and write it through the functions below: a
 * zero-filled record is the identity. */
typedef struct Z_MATRIX {
  uint64_t opaque[6];
} Z_MATRIX;

Z_API void Z_Matrix_Set(Z_MATRIX* matrix, double m11, double m12, double m21, double m22, double dx,
                        double dy);
Z_API double Z_Matrix_GetM11(const Z_MATRIX* matrix);
Z_API double Z_Matrix_GetM12(const Z_MATRIX* matrix);
Z_API double Z_Matrix_GetM21(const Z_MATRIX* matrix);
Z_API double Z_Matrix_GetM22(const Z_MATRIX* matrix);
Z_API double Z_Matrix_GetOffsetX(const Z_MATRIX* matrix);
Z_API double Z_Matrix_GetOffsetY(const Z_MATRIX* matrix);
Z_API int32_t Z_Matrix_IsIdentity(const Z_MATRIX* matrix);

/* These add a step that is taken after the matrix's own. Degrees run clockwise on the page. */
Z_API void Z_Matrix_Translate(Z_MATRIX* matrix, double dx, double dy);
Z_API void Z_Matrix_Scale(Z_MATRIX* matrix, double sx, double sy);
Z_API void Z_Matrix_ScaleAt(Z_MATRIX* matrix, double sx, double sy, double cx, double cy);
Z_API void Z_Matrix_RotateAt(Z_MATRIX* matrix, double degrees, double cx, double cy);

/* These add a step that is taken before the matrix's own. */
Z_API void Z_Matrix_Prepend(Z_MATRIX* matrix, const Z_MATRIX* first);
Z_API void Z_Matrix_TranslatePrepend(Z_MATRIX* matrix, double dx, double dy);
Z_API void Z_Matrix_ScalePrepend(Z_MATRIX* matrix, double sx, double sy);

Z_API void Z_Matrix_TransformPoint(const Z_MATRIX* matrix, Z_POINTD* point);
/* Replaces the rectangle by the bounds of its four mapped corners. */
Z_API void Z_Matrix_TransformRect(const Z_MATRIX* matrix, Z_RECTD* rect);

/* ---- Modules ---- */

/* Tells the kernel that the module holding the code at `entry` is loaded. */
Z_API int32_t Z_RegisterModuleEntry(const void* entry);

typedef void (*Z_CLEANUPCALLBACK)(void* argument1, void* argument2);

/* How a module has the kernel run its clean-up. 32 bytes with 32-bit pointers. */
typedef struct Z_CLEANUPINTERFACE {
  uint32_t uStructSize;
  /* Runs, newest first, and forgets the callbacks registered under `library`. */
  int32_t (*pfnCleanup)(int32_t library, int32_t reserved1, int32_t reserved2, int32_t reserved3,
                        int32_t detaching);
  uint32_t reserved[6];
} Z_CLEANUPINTERFACE;

Z_API int32_t Z_GetCleanupInterface(Z_CLEANUPINTERFACE* cleanup, size_t size);
Z_API int32_t Z_RegisterCleanupCallback(int32_t library, Z_CLEANUPCALLBACK callback, void* argument1,
                                        void* argument2);

/* A zero-terminated copy of `text` for a host callback to hand to a module, or null when memory is short. */
Z_API char16_t* Z_AllocCallbackString(const char16_t* text);
/* Wipes and releases such a text; null is ignored. */
Z_API void Z_FreeCallbackString(const char16_t* text);

/* The folder of the libraries that modules load at run time, as UTF-8. */
Z_API const char* Z_IntGetResourceDirectory(void);

#ifdef __cplusplus
}
#endif

#endif /* ZEMBRA_KERNEL_H */
