/*
 * Turns counted UTF-16 strings of a record into text, unit by unit from their little-endian bytes.
 */
#include "biff/cursor.h"

namespace XlsxMultiplatform::biff {
namespace {

constexpr std::uint32_t kNoString = 0xFFFFFFFF;

std::u16string ToText(Bytes bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  Cursor units(bytes);
  for (char16_t& unit : text) unit = units.U16();
  return text;
}

}  // namespace

std::u16string Cursor::ReadXlsbWideString() {
  const std::uint64_t length = U32();
  return length == kNoString ? std::u16string() : ToText(Take(length * sizeof(char16_t)));
}

std::u16string Cursor::ReadXlsbShortString() {
  const std::size_t size = U16() * sizeof(char16_t);
  // Kept because Take empties m_rest when the count exceeds it, and the characters that are there
  // are wanted.
  const Bytes rest = m_rest;
  const Bytes characters = Take(size);
  return ToText(m_hasOverrun ? rest : characters);
}

}  // namespace XlsxMultiplatform::biff
