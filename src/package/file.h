#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace XlsxMultiplatform {

/// A file that is open through the toolkit's redirected I/O.
class File {
 public:
  /// Empty when the file cannot be opened.
  static std::optional<File> Open(const char16_t* name);
  static std::optional<File> OpenTemp(const char16_t* name, std::int32_t flags = Z_OPEN_READ);
  /// A file that the host opened and will close.
  static File Borrow(Z_HFILE handle) { return {handle, false}; }

  File(File&& other) noexcept : m_handle(other.m_handle), m_isOwned(std::exchange(other.m_isOwned, false)) {}
  File& operator=(File&&) = delete;
  ~File();

  Z_HFILE Handle() const { return m_handle; }
  /// Throws Status::ShortRead when the file cannot be sized.
  std::uint64_t Size() const;
  /// Gives the bytes read: fewer than asked for at the end of the file or on an error.
  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

 private:
  File(Z_HFILE handle, bool isOwned) : m_handle(handle), m_isOwned(isOwned) {}
  static std::optional<File> OpenWith(decltype(&Z_RedirectedOpen) open, const char16_t* name,
                                      std::int32_t flags);

  Z_HFILE m_handle;
  bool m_isOwned;
};

}  // namespace XlsxMultiplatform
