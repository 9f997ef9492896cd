/*
 * Names the output files and makes output appear only when it is complete. An OutputFile writes to
 * a draft beside its target, and Commit renames it into place; without a Commit the destructor
 * deletes the draft. StdoutBuffer does the same for stdout by collecting the bytes in memory.
 * Special files are written directly.
 */
#include "output.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <new>

#include "error.h"

namespace zfx {
namespace {

constexpr int kMaxDigits = 20;

bool Flushes(std::FILE* stream) { return std::fflush(stream) == 0 && std::ferror(stream) == 0; }

Error CannotWrite(std::string_view name) { return SystemError(ExitCode::Output, name, "cannot be written"); }

/// Takes the "d" or "03d" that follows a percent sign off `text`, and gives its digit count.
std::optional<int> TakePageField(std::string_view& text) {
  int digits = 0;
  const char* end = text.data();
  // Digits are read only after a leading zero: "03d" gives 3 and "d" gives 1, while "3d" is
  // refused because it does not start with d.
  if (text.starts_with('0')) end = std::from_chars(end, end + text.size(), digits).ptr;
  text.remove_prefix(end - text.data());
  if (!text.starts_with('d') || digits > kMaxDigits) return std::nullopt;
  text.remove_prefix(1);
  return std::max(digits, 1);
}

/// Renaming a file over one of these would replace the link or the device itself.
bool IsSpecialFile(const std::string& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(name, error);
  return is_symlink(status) || is_other(status);
}

}  // namespace

// "a%03d.png" gives "a" before, 3 digits and ".png" after, so page 7 becomes "a007.png". A second
// field resets m_digits, which leads to the error below.
NamePattern::NamePattern(std::string_view pattern) {
  for (std::string_view rest = pattern; !rest.empty();) {
    const bool isField = rest.starts_with('%') && !rest.starts_with("%%");
    if (!isField) (m_digits ? m_after : m_before) += rest.front();
    rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
    if (!isField) continue;
    m_digits = m_digits ? std::nullopt : TakePageField(rest);
    if (!m_digits) {
      throw Error(ExitCode::Usage,
                  fmt::format("{}: a pattern takes one %d or %03d, and %% for a %", pattern));
    }
  }
}

NamePattern NamePattern::After(const std::filesystem::path& workbook, std::string_view extension) {
  NamePattern pattern(fmt::format("-%d{}", extension));
  // The stem is added after parsing, so a percent sign in the workbook's name is not taken for a
  // field.
  pattern.m_before.insert(0, workbook.stem().string());
  return pattern;
}

std::string NamePattern::NameOf(std::int32_t page) const {
  return m_digits ? fmt::format("{}{:0{}}{}", m_before, page, *m_digits, m_after) : m_before;
}

OutputFile::OutputFile(std::string name) : m_name(std::move(name)) {
  if (!IsSpecialFile(m_name)) m_draftName = fmt::format("{}.{}.part", m_name, getpid());
  // The x makes the opening fail if the draft exists. The constructor then throws and the
  // destructor does not run, so that file is left alone.
  m_stream.reset(m_draftName.empty() ? std::fopen(m_name.c_str(), "wb")
                                     : std::fopen(m_draftName.c_str(), "wbx"));
  if (!m_stream) throw CannotWrite(m_name);
}

OutputFile::~OutputFile() {
  if (!m_draftName.empty()) std::remove(m_draftName.c_str());
}

void OutputFile::Commit() {
  if (!Flushes(Stream()) || std::fclose(m_stream.release()) != 0) throw CannotWrite(m_name);
  if (!m_draftName.empty() && std::rename(m_draftName.c_str(), m_name.c_str()) != 0) {
    throw CannotWrite(m_name);
  }
  // The draft's name is cleared so that the destructor has nothing left to remove.
  m_draftName.clear();
}

StdoutBuffer::StdoutBuffer() : m_stream(open_memstream(&m_bytes, &m_size)) {
  if (!m_stream) throw std::bad_alloc();
}

StdoutBuffer::~StdoutBuffer() {
  // Closing comes first, because the stream still uses the buffer and may move it until then.
  m_stream.reset();
  std::free(m_bytes);
}

void StdoutBuffer::Commit() {
  // A memory stream brings m_bytes and m_size up to date only when it is flushed, so this has to
  // precede the write.
  if (!Flushes(Stream())) throw std::bad_alloc();
  std::fwrite(m_bytes, 1, m_size, stdout);
  FlushStdout();
}

void FlushStdout() {
  if (!Flushes(stdout)) throw CannotWrite("stdout");
}

}  // namespace zfx
