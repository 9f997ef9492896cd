// Standard encryption: AES without chaining, under a key that is derived from the password with SHA-1.
#include <algorithm>

#include "crypto/scheme.h"

namespace XlsxMultiplatform::crypto {
namespace {

constexpr HashAlgorithm kHash = HashAlgorithm::Sha1;
/// They take some milliseconds, too few to ask the host.
constexpr std::uint32_t kSpinCount = 50'000;

struct StandardInfo {
  std::size_t keySize = 0;  ///< bytes
  ByteView salt;
  ByteView encryptedVerifier;
  ByteView encryptedVerifierHash;
};

StandardInfo ParseStandardInfo(ByteView info) {
  // Where the fields lie: in the stream, and in the verifier that follows the header.
  constexpr std::size_t kHeaderSize = 8, kFlags = 12, kCipher = 20, kHashId = 24, kKeyBits = 28;
  constexpr std::size_t kSaltSize = 0, kSalt = 4, kVerifier = 20, kVerifierHash = 40;
  constexpr std::uint32_t kCryptoApiWithAes = 0x24, kAes128 = 0x660E, kAes256 = 0x6610, kSha1 = 0x8004;

  const std::uint32_t cipher = ReadU32(info, kCipher);
  const std::uint32_t keyBits = ReadU32(info, kKeyBits);
  Require(ReadU32(info, kFlags) == kCryptoApiWithAes && cipher >= kAes128 && cipher <= kAes256 &&
          ReadU32(info, kHashId) == kSha1 && IsAesKeySize(keyBits));

  const ByteView verifier =
      Slice(info, std::uint64_t{kFlags} + ReadU32(info, kHeaderSize), kVerifierHash + 2 * kAesBlockSize);
  Require(ReadU32(verifier, kSaltSize) == kVerifier - kSalt);
  return {keyBits / 8, verifier.subspan(kSalt, kVerifier - kSalt), verifier.subspan(kVerifier, kAesBlockSize),
          verifier.subspan(kVerifierHash)};
}

Secret DeriveStandardKey(const CryptoLibrary& library, const StandardInfo& info,
                         std::u16string_view password) {
  const Secret hash = library.HashTwoBuffers(
      kHash, HashPassword(library, kHash, info.salt, password, kSpinCount, AbortPoll()), LittleEndian(0));
  constexpr std::uint8_t kMasks[] = {0x36, 0x5C};
  Secret derived(2 * DigestSize(kHash));
  auto next = derived.Bytes().begin();
  for (const std::uint8_t mask : kMasks) {
    Secret masked(hash, Secret::kCapacity);
    for (std::uint8_t& byte : masked.Bytes()) byte ^= mask;
    next = std::ranges::copy(ByteView(library.HashTwoBuffers(kHash, masked)), next).out;
  }
  return {derived, info.keySize};
}

bool VerifyStandardPassword(const CryptoLibrary& library, const StandardInfo& info, const Secret& key) {
  const auto decrypt = [&](ByteView encrypted) {
    Secret value(encrypted, encrypted.size());
    library.AesDecrypt(Chaining::Ecb, key, {}, value.Bytes());
    return value;
  };
  return library.HashTwoBuffers(kHash, decrypt(info.encryptedVerifier)) ==
         Secret(decrypt(info.encryptedVerifierHash), DigestSize(kHash));
}

}  // namespace

std::optional<Bytes> DecryptStandardEncryption(const CryptoLibrary& library, const EncryptedStreams& streams,
                                               std::u16string_view password) {
  const StandardInfo info = ParseStandardInfo(streams.info);
  const Secret key = DeriveStandardKey(library, info, password);
  if (!VerifyStandardPassword(library, info, key)) return std::nullopt;

  PackageBlocks package = ReadPackageBlocks(streams.package);
  library.AesDecrypt(Chaining::Ecb, key, {}, package.blocks);
  package.blocks.resize(package.plainSize);
  return std::move(package.blocks);
}

}  // namespace XlsxMultiplatform::crypto
