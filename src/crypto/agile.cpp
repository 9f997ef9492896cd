// Agile encryption: the password opens a secret key, which opens the package segment by segment.
#include <algorithm>

#include "crypto/agile_info.h"

namespace XlsxMultiplatform::crypto {
namespace {

/// What is mixed into a derivation, so that each value has a key or an initialisation vector of its own.
using BlockKey = std::array<std::uint8_t, 8>;
constexpr BlockKey kVerifierInputBlock = {0xfe, 0xa7, 0xd2, 0x76, 0x3b, 0x4b, 0x9e, 0x79};
constexpr BlockKey kVerifierValueBlock = {0xd7, 0xaa, 0x0f, 0x6d, 0x30, 0x61, 0x34, 0x4e};
constexpr BlockKey kKeyValueBlock = {0x14, 0x6e, 0x0b, 0xe7, 0xab, 0xac, 0xd0, 0xd6};
constexpr BlockKey kHmacKeyBlock = {0x5f, 0xb2, 0xad, 0x01, 0x0c, 0xb9, 0xe1, 0xf6};
constexpr BlockKey kHmacValueBlock = {0xa0, 0x67, 0x7f, 0x02, 0xb2, 0x2c, 0x84, 0x33};

/// Fills up a key or an initialisation vector that is too short.
constexpr std::uint8_t kFiller = 0x36;
constexpr std::size_t kSegmentSize = 4096;

class AgileDecryption {
 public:
  AgileDecryption(const CryptoLibrary& library, ByteView info, const AbortPoll& poll)
      : m_library(library), m_info(ParseAgileEncryptionInfo(info)), m_poll(poll) {}

  /// None for a wrong password.
  std::optional<Secret> OpenSecretKey(std::u16string_view password) const {
    const CipherParameters& encryptor = m_info.keyEncryptor;
    const Secret hash =
        HashPassword(m_library, encryptor.hashAlgorithm, encryptor.salt, password, m_info.spinCount, m_poll);
    if (!VerifyAgilePassword(hash)) return std::nullopt;
    return DecryptAgileKey(hash, kKeyValueBlock, m_info.encryptedKeyValue, m_info.keyData.keySize);
  }

  bool IsIntact(const Secret& key, ByteView packageStream) const {
    if (!m_info.dataIntegrity) return true;
    const HashAlgorithm algorithm = m_info.keyData.hashAlgorithm;
    const auto decrypt = [&](ByteView encrypted, const BlockKey& block) {
      return DecryptValue(m_info.keyData.chaining, key, DataIv(block), encrypted, DigestSize(algorithm));
    };
    return m_library.Hmac(algorithm, decrypt(m_info.dataIntegrity->encryptedHmacKey, kHmacKeyBlock),
                          packageStream) ==
           decrypt(m_info.dataIntegrity->encryptedHmacValue, kHmacValueBlock);
  }

  Bytes DecryptAgilePackage(const Secret& key, ByteView packageStream) const {
    PackageBlocks package = ReadPackageBlocks(packageStream);
    std::span<std::uint8_t> rest = package.blocks;
    for (std::uint32_t index = 0; !rest.empty(); ++index) {
      const std::span<std::uint8_t> segment = rest.first(std::min(kSegmentSize, rest.size()));
      m_library.AesDecrypt(m_info.keyData.chaining, key, DataIv(LittleEndian(index)), segment);
      rest = rest.subspan(segment.size());
    }
    package.blocks.resize(package.plainSize);
    return std::move(package.blocks);
  }

 private:
  /// The first `size` bytes of an encrypted value; what pads it to whole blocks is the writer's choice.
  Secret DecryptValue(Chaining chaining, ByteView key, ByteView iv, ByteView encrypted,
                      std::size_t size) const {
    const std::size_t stored = chaining == Chaining::Cbc ? PaddedToBlocks(size) : size;
    Secret value(Slice(encrypted, 0, stored), stored);
    m_library.AesDecrypt(chaining, key, iv, value.Bytes());
    return {value, size};
  }

  Secret DecryptAgileKey(const Secret& passwordHash, const BlockKey& block, ByteView encrypted,
                         std::size_t size) const {
    const CipherParameters& encryptor = m_info.keyEncryptor;
    const Secret key(m_library.HashTwoBuffers(encryptor.hashAlgorithm, passwordHash, block),
                     encryptor.keySize, kFiller);
    return DecryptValue(encryptor.chaining, key, Secret(encryptor.salt, kAesBlockSize, kFiller), encrypted,
                        size);
  }

  bool VerifyAgilePassword(const Secret& passwordHash) const {
    const HashAlgorithm algorithm = m_info.keyEncryptor.hashAlgorithm;
    const Secret verifier =
        DecryptAgileKey(passwordHash, kVerifierInputBlock, m_info.encryptedVerifierHashInput,
                        m_info.keyEncryptor.salt.size());
    return m_library.HashTwoBuffers(algorithm, verifier) == DecryptAgileKey(passwordHash, kVerifierValueBlock,
                                                                            m_info.encryptedVerifierHashValue,
                                                                            DigestSize(algorithm));
  }

  Secret DataIv(ByteView block) const {
    return {m_library.HashTwoBuffers(m_info.keyData.hashAlgorithm, m_info.keyData.salt, block), kAesBlockSize,
            kFiller};
  }

  const CryptoLibrary& m_library;
  AgileEncryptionInfo m_info;
  const AbortPoll& m_poll;
};

}  // namespace

std::optional<Bytes> DecryptAgileEncryption(const CryptoLibrary& library, const EncryptedStreams& streams,
                                            std::u16string_view password, const AbortPoll& poll) {
  const AgileDecryption decryption(library, streams.info, poll);
  const std::optional<Secret> key = decryption.OpenSecretKey(password);
  if (!key) return std::nullopt;
  Require(decryption.IsIntact(*key, streams.package));
  return decryption.DecryptAgilePackage(*key, streams.package);
}

}  // namespace XlsxMultiplatform::crypto
