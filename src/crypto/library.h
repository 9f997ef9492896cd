// The hashes and ciphers of the system's libcrypto, which is loaded only while a password is tried.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "crypto/secret.h"

namespace XlsxMultiplatform::crypto {

enum class HashAlgorithm { Sha1, Sha256, Sha384, Sha512, Md5 };
enum class Chaining { Ecb, Cbc, Cfb8 };

inline constexpr std::size_t kAesBlockSize = 16;

constexpr std::uint64_t PaddedToBlocks(std::uint64_t size) {
  return (size + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize;
}

constexpr bool IsAesKeySize(std::int64_t bits) { return bits == 128 || bits == 192 || bits == 256; }

/// By the name that an encryption descriptor gives it.
std::optional<HashAlgorithm> FindHashAlgorithm(std::string_view name);
std::size_t DigestSize(HashAlgorithm algorithm);

class CryptoLibrary {
 public:
  /// Throws Status::NoCryptoLibrary when the library or one of its entry points is missing, and from then on
  /// does so without trying again. The caller is inside the critical section.
  CryptoLibrary();
  CryptoLibrary(const CryptoLibrary&) = delete;
  CryptoLibrary& operator=(const CryptoLibrary&) = delete;
  ~CryptoLibrary();

  /// The digest of `first` followed by `second`.
  Secret HashTwoBuffers(HashAlgorithm algorithm, ByteView first, ByteView second = {}) const;
  Secret Hmac(HashAlgorithm algorithm, ByteView key, ByteView data) const;
  /// Decrypts in place. Only Chaining::Cfb8 takes data that ends inside a block; Chaining::Ecb takes no `iv`.
  void AesDecrypt(Chaining chaining, ByteView key, ByteView iv, std::span<std::uint8_t> data) const;

 private:
  struct EntryPoints;
  std::unique_ptr<const EntryPoints> m_entries;
};

}  // namespace XlsxMultiplatform::crypto
