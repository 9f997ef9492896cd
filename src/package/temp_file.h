#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "package/file.h"

namespace XlsxMultiplatform {

/// Owns a toolkit temp file. What goes wrong with it throws Status::CannotOpen.
class TempFile {
 public:
  TempFile(const char16_t* prefix, std::span<const std::uint8_t> content);
  TempFile(TempFile&& other) noexcept : m_name(std::exchange(other.m_name, {})) {}
  TempFile& operator=(TempFile&&) = delete;
  ~TempFile();

  /// A handle with a position of its own, which keeps the content for as long as it is open.
  File Open() const;

 private:
  explicit TempFile(const char16_t* prefix);

  std::u16string m_name;
};

}  // namespace XlsxMultiplatform
