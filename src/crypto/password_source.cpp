#include "crypto/password_source.h"

#include <utility>

#include "base/status.h"

namespace XlsxMultiplatform {

std::u16string_view PasswordSource::Next() {
  const char16_t* password = nullptr;
  if (m_next == Stage::Slot) {
    m_next = Stage::Options;
    if (m_access.slot) password = m_access.slot->pszPassword;
  }
  if (!password && m_next == Stage::Options) {
    m_next = Stage::Callback;
    const char16_t* given = m_access.passwords ? m_access.passwords->pszPassword : nullptr;
    if (given && *given != u'\0') password = given;
  }
  if (!password) password = AskHost();
  if (!password) throw Failure(m_hasGivenAny ? Status::WrongPassword : Status::NoPassword);
  m_hasGivenAny = true;
  return password;
}

/// Null when the host has nothing new.
const char16_t* PasswordSource::AskHost() {
  const _PASSWORDOPTIONS* options = m_access.passwords;
  if (!options || !options->pfnPassword) return nullptr;
  const char16_t* password = nullptr;
  Check(options->pfnPassword(m_access.fileName, &password, options->pUserData));
  if (password == m_fromCallback.get() || (m_access.slot && password == m_access.slot->pszPassword)) {
    return nullptr;
  }
  m_fromCallback.reset(password);
  return password;
}

void PasswordSource::Remember() {
  if (m_fromCallback && m_access.slot) {
    Z_FreeCallbackString(std::exchange(m_access.slot->pszPassword, m_fromCallback.release()));
  }
}

}  // namespace XlsxMultiplatform
