/*
 * Turns named parts into one text and back. Both directions share kMark, whose leading newline
 * belongs to the mark, so a text must begin with that newline to hold a part. A content that holds
 * the mark itself is split there into a further part.
 */
#include "common/parts.h"

namespace XlsxMultiplatform::fuzz {
namespace {

constexpr std::string_view kMark = "\n==> ";

/// Takes what stands before `end` off `text`.
std::string_view TakeUpTo(std::string_view& text, std::string_view end) {
  const std::string_view taken = text.substr(0, text.find(end));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

testing::ZipEntries SplitParts(std::string_view text) {
  testing::ZipEntries parts;
  while (text.starts_with(kMark)) {
    text.remove_prefix(kMark.size());
    const std::string_view name = TakeUpTo(text, "\n");
    // A name that runs to the end of the text has no newline to drop, and its content is empty.
    if (!text.empty()) text.remove_prefix(1);
    parts.emplace_back(name, TakeUpTo(text, kMark));
  }
  return parts;
}

std::string JoinParts(const testing::ZipEntries& parts) {
  std::string text;
  for (const auto& [name, content] : parts) text.append(kMark).append(name).append("\n").append(content);
  return text;
}

}  // namespace XlsxMultiplatform::fuzz
