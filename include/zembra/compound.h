// Reads OLE2 compound files, versions 3 and 4, through the toolkit's redirected file I/O.
#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zbcfb {

/// The first bytes of every compound file.
inline constexpr std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

/// The streams at the top of a compound file. No operation throws. A file that ends early, or whose sector
/// chains or directory loop or point outside it, gives Z_ERROR_FILE_READ.
class Z_API Storage {
 public:
  /// `file` must stay open while the storage is used.
  static std::int32_t Open(Z_HFILE file, std::unique_ptr<Storage>* storage);

  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  virtual ~Storage() = default;

  virtual bool Exists(std::u16string_view stream) const = 0;
  /// Reads a whole stream, which is never larger than its file.
  virtual std::int32_t ReadStream(std::u16string_view stream, std::vector<std::uint8_t>* bytes) const = 0;
  /// Reads as much of a stream as its chain of sectors holds, which in the files of some writers ends before
  /// the size that the directory gives. `isWhole` tells whether it held all of it.
  virtual std::int32_t ReadChainedStream(std::u16string_view stream, std::vector<std::uint8_t>* bytes,
                                         bool* isWhole) const = 0;

 protected:
  Storage() = default;
};

}  // namespace zbcfb
