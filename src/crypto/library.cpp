#include "crypto/library.h"

// The hash functions that work on a caller's context are the ones that neither lock nor allocate.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/format.h>
#include <openssl/aes.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/opensslv.h>
#include <openssl/sha.h>
#include <zembra/kernel.h>
#include <zembra/system.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace XlsxMultiplatform::crypto {
namespace {

struct HashDescription {
  std::string_view name;  ///< also the start of its functions' names
  const char* digestGetter;
  std::size_t size;
};

/// By HashAlgorithm.
constexpr HashDescription kHashes[] = {
    {"SHA1", "EVP_sha1", SHA_DIGEST_LENGTH},        {"SHA256", "EVP_sha256", SHA256_DIGEST_LENGTH},
    {"SHA384", "EVP_sha384", SHA384_DIGEST_LENGTH}, {"SHA512", "EVP_sha512", SHA512_DIGEST_LENGTH},
    {"MD5", "EVP_md5", MD5_DIGEST_LENGTH},
};

union HashContext {
  SHA512_CTX sha512;  // the largest, so that all of it starts as zeros
  SHA256_CTX sha256;
  SHA_CTX sha1;
  MD5_CTX md5;
};

/// A library that is looked for in the toolkit's resource directory, then beside this module.
class LoadedLibrary {
 public:
  LoadedLibrary() {
    const std::string_view module = zbsys::GetModuleFileName(&kHashes);
    for (const std::string_view folder : {std::string_view(Z_IntGetResourceDirectory()), FolderOf(module)}) {
      if (m_handle || folder.empty()) continue;
      m_handle.reset(
          zbsys::LoadLibrary(fmt::format("{}/libcrypto.so.{}", folder, OPENSSL_SHLIB_VERSION).c_str()));
    }
    if (!m_handle) throw Failure(Status::NoCryptoLibrary);
  }

  template <typename Function>
  void Resolve(Function*& function, const std::string& name) const {
    function = reinterpret_cast<Function*>(zbsys::GetProcAddress(m_handle.get(), name.c_str()));
    if (!function) throw Failure(Status::NoCryptoLibrary);
  }

 private:
  static std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

  std::unique_ptr<void, void (*)(void*)> m_handle{nullptr, zbsys::FreeLibrary};
};

struct HashFunctions {
  int (*init)(HashContext* context);
  int (*update)(HashContext* context, const void* data, std::size_t size);
  int (*final)(std::uint8_t* digest, HashContext* context);
  const EVP_MD* (*getDigest)();
};

}  // namespace

struct CryptoLibrary::EntryPoints {
  EntryPoints() {
    for (const HashDescription& hash : kHashes) {
      HashFunctions& functions = hashes.emplace_back();
      library.Resolve(functions.init, fmt::format("{}_Init", hash.name));
      library.Resolve(functions.update, fmt::format("{}_Update", hash.name));
      library.Resolve(functions.final, fmt::format("{}_Final", hash.name));
      library.Resolve(functions.getDigest, hash.digestGetter);
    }
    library.Resolve(setDecryptKey, "AES_set_decrypt_key");
    library.Resolve(setEncryptKey, "AES_set_encrypt_key");
    library.Resolve(ecb, "AES_ecb_encrypt");
    library.Resolve(cbc, "AES_cbc_encrypt");
    library.Resolve(cfb8, "AES_cfb8_encrypt");
    library.Resolve(hmac, "HMAC");
  }

  const HashFunctions& operator[](HashAlgorithm algorithm) const {
    return hashes[static_cast<std::size_t>(algorithm)];
  }

  LoadedLibrary library;
  std::vector<HashFunctions> hashes;
  decltype(&AES_set_decrypt_key) setDecryptKey = nullptr;
  decltype(&AES_set_encrypt_key) setEncryptKey = nullptr;
  decltype(&AES_ecb_encrypt) ecb = nullptr;
  decltype(&AES_cbc_encrypt) cbc = nullptr;
  decltype(&AES_cfb8_encrypt) cfb8 = nullptr;
  decltype(&HMAC) hmac = nullptr;
};

std::optional<HashAlgorithm> FindHashAlgorithm(std::string_view name) {
  const auto* found = std::ranges::find(kHashes, name, &HashDescription::name);
  if (found == std::end(kHashes)) return std::nullopt;
  return static_cast<HashAlgorithm>(found - std::begin(kHashes));
}

std::size_t DigestSize(HashAlgorithm algorithm) { return kHashes[static_cast<std::size_t>(algorithm)].size; }

CryptoLibrary::CryptoLibrary() {
  // A library that failed to load is not looked for again in this process; threads may find that at once.
  static std::atomic<bool> isMissing = false;
  if (isMissing.load(std::memory_order_relaxed)) throw Failure(Status::NoCryptoLibrary);
  try {
    m_entries = std::make_unique<const EntryPoints>();
  } catch (const Failure&) {
    isMissing.store(true, std::memory_order_relaxed);
    throw;
  }
}

CryptoLibrary::~CryptoLibrary() = default;

Secret CryptoLibrary::HashTwoBuffers(HashAlgorithm algorithm, ByteView first, ByteView second) const {
  const HashFunctions& hash = (*m_entries)[algorithm];
  Wiped<HashContext> context;
  Secret digest(DigestSize(algorithm));
  hash.init(&context.value);
  hash.update(&context.value, first.data(), first.size());
  hash.update(&context.value, second.data(), second.size());
  hash.final(digest.Bytes().data(), &context.value);
  return digest;
}

Secret CryptoLibrary::Hmac(HashAlgorithm algorithm, ByteView key, ByteView data) const {
  Secret code(DigestSize(algorithm));
  if (!m_entries->hmac((*m_entries)[algorithm].getDigest(), key.data(), static_cast<int>(key.size()),
                       data.data(), data.size(), code.Bytes().data(), nullptr)) {
    throw Failure(Status::NoCryptoLibrary);
  }
  return code;
}

void CryptoLibrary::AesDecrypt(Chaining chaining, ByteView key, ByteView iv,
                               std::span<std::uint8_t> data) const {
  // The feedback mode runs the cipher forwards also to decrypt.
  const bool isFeedback = chaining == Chaining::Cfb8;
  const auto setKey = isFeedback ? m_entries->setEncryptKey : m_entries->setDecryptKey;
  Wiped<AES_KEY> schedule;
  if (setKey(key.data(), static_cast<int>(key.size() * 8), &schedule.value) != 0 ||
      (!isFeedback && data.size() % kAesBlockSize != 0)) {
    throw Failure(Status::InvalidFile);
  }

  Secret state(iv, kAesBlockSize);
  if (isFeedback) {
    int position = 0;
    m_entries->cfb8(data.data(), data.data(), data.size(), &schedule.value, state.Bytes().data(), &position,
                    AES_DECRYPT);
  } else if (chaining == Chaining::Cbc) {
    m_entries->cbc(data.data(), data.data(), data.size(), &schedule.value, state.Bytes().data(), AES_DECRYPT);
  } else {
    for (std::size_t at = 0; at < data.size(); at += kAesBlockSize) {
      m_entries->ecb(&data[at], &data[at], &schedule.value, AES_DECRYPT);
    }
  }
}

}  // namespace XlsxMultiplatform::crypto
