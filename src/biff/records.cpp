/*
 * Splits the bytes of a part into records and cuts shorter lists out of them by record id. The
 * iterator parses an id, a size and a payload at each step and keeps the bytes that follow; Before
 * and After measure from those. The lists are views, so the bytes must outlive them.
 */
#include "biff/records.h"

#include <algorithm>
#include <memory>

namespace XlsxMultiplatform::biff {
namespace {

/// An id or a size: up to four bytes of seven bits, the lowest first. The eighth bit says that more follow.
std::uint32_t TakeHeaderField(Bytes& bytes) {
  constexpr int kBitsPerByte = 7;
  constexpr int kMostBits = 4 * kBitsPerByte;
  constexpr std::uint32_t kValueMask = (1 << kBitsPerByte) - 1;
  std::uint32_t value = 0;
  for (int shift = 0; shift < kMostBits; shift += kBitsPerByte) {
    if (bytes.empty()) throw Failure(Status::InvalidFile);
    const std::uint8_t byte = bytes.front();
    bytes = bytes.subspan(1);
    // The bytes 0x9C 0x01 give 0x1C + (1 << 7) = 156, BundleSh.
    value |= (byte & kValueMask) << shift;
    if (!HasBit(byte, kBitsPerByte)) break;
  }
  return value;
}

}  // namespace

Cursor XlsbRecord::FieldsOfSize(std::size_t size) const {
  if (payload.size() != size) throw Failure(Status::InvalidFile);
  return Fields();
}

Cursor XlsbRecord::FieldsOfAtLeast(std::size_t size) const {
  if (payload.size() < size) throw Failure(Status::InvalidFile);
  return Fields();
}

XlsbRecordList::Iterator& XlsbRecordList::Iterator::operator++() {
  m_isAtEnd = m_rest.empty();
  if (m_isAtEnd) return *this;
  const std::uint32_t id = TakeHeaderField(m_rest);
  const std::size_t size = TakeHeaderField(m_rest);
  // A size beyond the end of the bytes is cut to what is left, and the last field notes it.
  m_record = {static_cast<RecordId>(id), m_rest.first(std::min(size, m_rest.size())), size > m_rest.size()};
  m_isAtEnd = id == 0 && size == 0;  // padding
  // Emptied at padding, so that After finds nothing there and a further step stays at the end.
  m_rest = m_isAtEnd ? Bytes() : m_rest.subspan(m_record.payload.size());
  return *this;
}

XlsbRecordList::Iterator XlsbRecordList::Find(RecordId id) const {
  Iterator record = begin();
  while (record != end() && record->id != id) ++record;
  return record;
}

std::optional<XlsbRecord> XlsbRecordList::FindXlsbRecord(RecordId id) const {
  const Iterator found = Find(id);
  return found == end() ? std::nullopt : std::optional(*found);
}

XlsbRecordList XlsbRecordList::Before(RecordId id) const {
  std::size_t size = 0;
  for (Iterator record = begin(); record != end() && record->id != id; ++record) {
    // The distance from the start to the end of this record, which leaves out the header of the
    // record sought.
    size = m_bytes.size() - record.Rest().size();
  }
  return XlsbRecordList(m_bytes.first(size));
}

XlsbRecordList XlsbRecordList::After(RecordId id) const { return XlsbRecordList(Find(id).Rest()); }

XlsbRecordList XlsbRecordList::GroupOf(const XlsbRecord& opening) const {
  // The record must come from this list, since its place is worked out from its address.
  const std::size_t start = std::to_address(opening.payload.end()) - m_bytes.data();
  return XlsbRecordList(m_bytes.subspan(start)).Before(opening.id);
}

}  // namespace XlsxMultiplatform::biff
