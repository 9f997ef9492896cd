// The parts of a binary workbook are streams of records: an id, a size and a payload.
#pragma once

#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/limits.h"
#include "base/status.h"
#include "biff/cursor.h"
#include "biff/record_id.h"

namespace XlsxMultiplatform::biff {

struct XlsbRecord {
  RecordId id{};
  Bytes payload;
  bool isCutOff = false;  ///< the part ends before the payload does

  Cursor Fields() const { return Cursor(payload); }
  /// The fields of a record that must have that size; any other is a damaged file and throws
  /// Status::InvalidFile.
  Cursor FieldsOfSize(std::size_t size) const;
  Cursor FieldsOfAtLeast(std::size_t size) const;
};

/// The records in some bytes, which must outlive the list and its records. Nothing is copied or indexed: each
/// walk reads the headers, and throws Status::InvalidFile when it comes to one that is cut off.
class XlsbRecordList {
 public:
  class Iterator {
   public:
    explicit Iterator(Bytes bytes) : m_rest(bytes) { ++*this; }

    const XlsbRecord& operator*() const { return m_record; }
    const XlsbRecord* operator->() const { return &m_record; }
    Iterator& operator++();
    bool operator==(std::default_sentinel_t /*end*/) const { return m_isAtEnd; }

    /// The bytes after the present record.
    Bytes Rest() const { return m_rest; }

   private:
    Bytes m_rest;
    XlsbRecord m_record;
    bool m_isAtEnd = false;
  };

  explicit XlsbRecordList(Bytes bytes) : m_bytes(bytes) {}

  Iterator begin() const { return Iterator(m_bytes); }
  static std::default_sentinel_t end() { return {}; }

  /// The first record with that id.
  std::optional<XlsbRecord> FindXlsbRecord(RecordId id) const;
  /// The fields of that record; none when there is no such record.
  Cursor FieldsOf(RecordId id) const { return FindXlsbRecord(id).value_or(XlsbRecord()).Fields(); }

  /// The records before the first one with that id; all when there is none.
  XlsbRecordList Before(RecordId id) const;
  /// The records after the first one with that id; none when there is none.
  XlsbRecordList After(RecordId id) const;
  /// The records between `opening`, which is one of this list, and the next of its kind.
  XlsbRecordList GroupOf(const XlsbRecord& opening) const;

  /// What `parse` makes of each record with that id. Too many throw Status::NoMemory.
  template <typename Parser>
  auto ParseEach(RecordId id, Parser parse) const {
    std::vector<std::invoke_result_t<Parser, XlsbRecord>> entries;
    for (const XlsbRecord& record : *this) {
      if (record.id != id) continue;
      if (entries.size() == limits::kMaxXlsbListEntries) throw Failure(Status::NoMemory);
      entries.push_back(parse(record));
    }
    return entries;
  }

 private:
  Iterator Find(RecordId id) const;

  Bytes m_bytes;
};

}  // namespace XlsxMultiplatform::biff
