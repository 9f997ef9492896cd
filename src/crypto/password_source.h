#pragma once

#include <zfxlxu/records.h>

#include <memory>
#include <string_view>

#include "base/abort_poll.h"

namespace XlsxMultiplatform {

/// What a request has to open a protected document with. All but the name may be null.
struct DocumentAccess {
  const char16_t* fileName = nullptr;
  const _PASSWORDOPTIONS* passwords = nullptr;
  _FILTERDATASLOT* slot = nullptr;
  _INFODISPATCH* info = nullptr;  ///< told why a decryption failed
  AbortPoll poll;                 ///< asked while a key is derived from a password
};

/// The passwords of one request in turn: the slot's, the options', then the callback's for as long as it has
/// new ones. None of them is copied. Its user is inside the critical section, which guards the slot's
/// password.
class PasswordSource {
 public:
  explicit PasswordSource(const DocumentAccess& access) : m_access(access) {}

  /// Throws the status that ends the attempts when there is no further password.
  std::u16string_view Next();
  /// Leaves the last password in the slot when the callback gave it, so that the host is not asked again.
  void Remember();

 private:
  enum class Stage { Slot, Options, Callback };

  const char16_t* AskHost();

  DocumentAccess m_access;
  Stage m_next = Stage::Slot;
  bool m_hasGivenAny = false;
  std::unique_ptr<const char16_t, void (*)(const char16_t*)> m_fromCallback{nullptr, Z_FreeCallbackString};
};

}  // namespace XlsxMultiplatform
