#pragma once

#include <zfxlxu/records.h>

#include <optional>
#include <string>

namespace zfx {

/// The password in a file, or else those that the user types at a terminal.
class Passwords {
 public:
  /// `file` is "-" for stdin.
  explicit Passwords(const std::optional<std::string>& file);
  Passwords(const Passwords&) = delete;
  Passwords& operator=(const Passwords&) = delete;

  _PASSWORDOPTIONS* Options() { return &m_options; }
  bool HasAny() const { return !m_given.empty() || m_typedCount > 0; }

 private:
  static std::int32_t Prompt(const char16_t* fileName, const char16_t** password, void* userData) noexcept;

  std::u16string m_given;
  int m_typedCount = 0;
  _PASSWORDOPTIONS m_options{};
};

}  // namespace zfx
