#include "crypto/agile_info.h"

#include "base/limits.h"
#include "package/package.h"

namespace XlsxMultiplatform::crypto {
namespace {

/// Characters outside the alphabet, such as the padding, are passed over.
Bytes Base64Decode(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  Bytes bytes;
  std::size_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const std::size_t sextet = kAlphabet.find(c);
    if (sextet == std::string_view::npos) continue;
    bits = bits << 6 | sextet;
    bitCount += 6;
    if (bitCount >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
  }
  return bytes;
}

Bytes BytesIn(XmlNode element, const char* attribute) {
  return Base64Decode(XmlAttribute(element, attribute));
}

XmlNode LastChild(XmlNode parent, std::string_view name, XmlNode earlier = {}) {
  for (const XmlNode child : XmlChildren(parent, name)) earlier = child;
  return earlier;
}

XmlNode FindPasswordKeyEncryptor(XmlNode root) {
  XmlNode found;
  for (const XmlNode encryptor : XmlChildren(LastChild(root, "keyEncryptors"), "keyEncryptor")) {
    found = LastChild(encryptor, "p:encryptedKey", found);
  }
  return found;
}

CipherParameters ReadCipherParameters(XmlNode element) {
  const std::optional<HashAlgorithm> hash = FindHashAlgorithm(XmlAttribute(element, "hashAlgorithm"));
  if (!hash) throw Failure(Status::InvalidFile);
  const std::int32_t keyBits = XmlInt(element, "keyBits");
  Bytes salt = BytesIn(element, "saltValue");
  Require(XmlAttribute(element, "cipherAlgorithm") == "AES" && IsAesKeySize(keyBits) &&
          std::cmp_equal(XmlInt(element, "blockSize"), kAesBlockSize) &&
          std::cmp_equal(XmlInt(element, "hashSize"), DigestSize(*hash)) &&
          std::cmp_equal(XmlInt(element, "saltSize"), salt.size()) && !salt.empty());
  const bool isCbc = XmlAttribute(element, "cipherChaining") == "ChainingModeCBC";
  return {static_cast<std::size_t>(keyBits / 8), isCbc ? Chaining::Cbc : Chaining::Cfb8, *hash,
          std::move(salt)};
}

std::optional<DataIntegrity> ReadDataIntegrity(XmlNode element) {
  if (!element) return std::nullopt;
  return DataIntegrity{BytesIn(element, "encryptedHmacKey"), BytesIn(element, "encryptedHmacValue")};
}

}  // namespace

AgileEncryptionInfo ParseAgileEncryptionInfo(ByteView info) {
  constexpr std::size_t kDescriptor = 8;
  Require(info.size() > kDescriptor && info.size() <= limits::kMaxEncryptionInfo);
  const XmlDocument descriptor(std::string(info.begin() + kDescriptor, info.end()));
  const XmlNode root = descriptor.Top().first_child();
  const XmlNode encryptor = FindPasswordKeyEncryptor(root);
  const auto spinCount = static_cast<std::uint32_t>(XmlInt(encryptor, "spinCount"));
  Require(spinCount <= limits::kMaxSpinCount);
  return {.keyData = ReadCipherParameters(LastChild(root, "keyData")),
          .dataIntegrity = ReadDataIntegrity(LastChild(root, "dataIntegrity")),
          .keyEncryptor = ReadCipherParameters(encryptor),
          .spinCount = spinCount,
          .encryptedVerifierHashInput = BytesIn(encryptor, "encryptedVerifierHashInput"),
          .encryptedVerifierHashValue = BytesIn(encryptor, "encryptedVerifierHashValue"),
          .encryptedKeyValue = BytesIn(encryptor, "encryptedKeyValue")};
}

}  // namespace XlsxMultiplatform::crypto
