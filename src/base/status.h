#pragma once

#include <cstdint>
#include <exception>

namespace XlsxMultiplatform {

/// What a request answers. A host callback may stop a request with any other number, which passes unchanged.
enum class Status : std::int32_t {
  Success = 1,
  Nothing = 0,    ///< a part without text, or a request that ended without a reason to give
  NoMemory = -1,  ///< also a size beyond one of the limits
  NoBitmap = -2,
  ShortRead = -7,
  InvalidFile = -9,
  FileNotFound = -10,
  InvalidArgument = -13,
  CannotOpen = -14,
  Unexpected = -149,
  WrongPassword = -912,
  DecryptionFailed = -1863,  ///< the information request holds the reason
  NoCryptoLibrary = -1864,
  NoPassword = -1876,
  OtherDocumentKind = -1877,
};

/// Ends a request. The exports turn it back into its number.
class Failure : public std::exception {
 public:
  explicit Failure(Status status) : m_status(status) {}
  Status GetStatus() const { return m_status; }
  const char* what() const noexcept override { return "the request failed"; }

 private:
  Status m_status;
};

/// Ends a request for a reason that lies in no one object: the host's wish, a read that failed, or memory or
/// a budget that ran out. Code that passes over a failing object lets this one through.
class Aborted : public Failure {
 public:
  using Failure::Failure;
};

/// Does `work`, and goes on as if it were done when it fails for a reason of its own.
template <typename Work>
void PassOverFailure(const Work& work) {
  try {
    work();
  } catch (const Aborted&) {
    throw;
  } catch (const Failure&) {
    return;
  }
}

/// Whether `result`, from the toolkit or a host callback, is success. Throws when memory ran out.
inline bool Succeeded(std::int32_t result) {
  if (static_cast<Status>(result) == Status::NoMemory) throw Aborted(Status::NoMemory);
  return static_cast<Status>(result) == Status::Success;
}

/// Throws unless `result` is success.
inline void Check(std::int32_t result) {
  if (!Succeeded(result)) throw Failure(static_cast<Status>(result));
}

}  // namespace XlsxMultiplatform
