#pragma once

#include "crypto/scheme.h"

namespace XlsxMultiplatform::crypto {

/// How one thing is encrypted, always with AES: the package, or the package's key.
struct CipherParameters {
  std::size_t keySize = 0;  ///< bytes
  Chaining chaining = Chaining::Cbc;
  HashAlgorithm hashAlgorithm = HashAlgorithm::Sha1;
  Bytes salt;
};

struct DataIntegrity {
  Bytes encryptedHmacKey;
  Bytes encryptedHmacValue;
};

struct AgileEncryptionInfo {
  CipherParameters keyData;
  std::optional<DataIntegrity> dataIntegrity;

  CipherParameters keyEncryptor;
  std::uint32_t spinCount = 0;
  Bytes encryptedVerifierHashInput;
  Bytes encryptedVerifierHashValue;
  Bytes encryptedKeyValue;
};

/// Reads the "EncryptionInfo" stream of Agile encryption.
AgileEncryptionInfo ParseAgileEncryptionInfo(ByteView info);

}  // namespace XlsxMultiplatform::crypto
