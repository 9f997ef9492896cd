/*
 * Guards the pointer in the host's slot: it is read and filled atomically, and its tag is checked
 * before it is used as a record.
 */
#include "filter/filter_data.h"

#include <atomic>
#include <cstring>
#include <tuple>

namespace XlsxMultiplatform {
namespace {

/// Several threads may ask about a document whose slot is still empty.
std::atomic_ref<void*> DataOf(_FILTERDATASLOT& slot) { return std::atomic_ref(slot.pData); }

MYDATA* AsRecord(void* data) {
  // The tag is compared before the cast, so other filters' data is never read as a MYDATA or
  // deleted.
  const bool isOwn = data && std::memcmp(data, FilterDataTag::kOwn.data(), FilterDataTag::kOwn.size()) == 0;
  return isOwn ? static_cast<MYDATA*>(static_cast<FilterDataTag*>(data)) : nullptr;
}

}  // namespace

MYDATA* GetFilterData(_FILTERDATASLOT* slot) { return slot ? AsRecord(DataOf(*slot).load()) : nullptr; }

bool IsEmptySlot(_FILTERDATASLOT* slot) { return slot && !DataOf(*slot).load(); }

void SetFilterData(_FILTERDATASLOT& slot, std::unique_ptr<MYDATA> record) {
  void* empty = nullptr;
  // Only an empty slot is filled. On a lost race `record` still owns its object and deletes it on
  // return; after a win the slot owns it.
  if (!DataOf(slot).compare_exchange_strong(empty, static_cast<FilterDataTag*>(record.get()))) return;
  std::ignore = record.release();
  slot.uDataSize = 0;
  slot.nDataPage = slot.nCurrentPage;
}

void FreeXlsxFilterData(void* data) { delete AsRecord(data); }

}  // namespace XlsxMultiplatform
