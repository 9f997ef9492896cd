// Where the images go. What cannot be written throws an output Error.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zfx {

/// Names the file of each page.
class NamePattern {
 public:
  /// "%d" and "%03d" stand for the page, "%%" for a percent sign. Throws a usage error for any other "%".
  explicit NamePattern(std::string_view pattern);
  /// "NAME-%d" with `extension`, in the working directory.
  static NamePattern After(const std::filesystem::path& workbook, std::string_view extension);

  bool HasPageNumber() const { return m_digits.has_value(); }
  std::string NameOf(std::int32_t page) const;

 private:
  std::string m_before;
  std::optional<int> m_digits;  ///< at least so many
  std::string m_after;
};

struct StreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

using OwnedStream = std::unique_ptr<std::FILE, StreamCloser>;

/// A file that appears whole or not at all: it is written under another name, and renamed by Commit. A link,
/// a device or a pipe is written through.
class OutputFile {
 public:
  explicit OutputFile(std::string name);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  std::FILE* Stream() const { return m_stream.get(); }
  void Commit();

 private:
  std::string m_name;
  std::string m_draftName;  ///< empty when there is nothing to rename or to remove
  OwnedStream m_stream;
};

/// Keeps an image in memory until Commit sends it to stdout.
class StdoutBuffer {
 public:
  StdoutBuffer();
  StdoutBuffer(const StdoutBuffer&) = delete;
  StdoutBuffer& operator=(const StdoutBuffer&) = delete;
  ~StdoutBuffer();

  std::FILE* Stream() const { return m_stream.get(); }
  void Commit();

 private:
  char* m_bytes = nullptr;
  std::size_t m_size = 0;
  OwnedStream m_stream;
};

/// Sends on what stdout still holds, and throws when any of its output was lost.
void FlushStdout();

}  // namespace zfx
