// The two ways of protecting a package, and what they share. Whatever does not fit throws
// Status::InvalidFile.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/abort_poll.h"
#include "crypto/library.h"

namespace XlsxMultiplatform::crypto {

using Bytes = std::vector<std::uint8_t>;

/// The two streams of a protected package.
struct EncryptedStreams {
  Bytes info;
  Bytes package;  ///< its plain size, then its blocks
};

enum class Scheme { Standard, Agile };

/// By the version at the start of the "EncryptionInfo" stream; none for any other version.
std::optional<Scheme> GetScheme(ByteView info);

/// These give the plain package, or nothing for a wrong password.
std::optional<Bytes> DecryptStandardEncryption(const CryptoLibrary& library, const EncryptedStreams& streams,
                                               std::u16string_view password);
/// `poll` is asked while the key is derived, which a file can make take seconds.
std::optional<Bytes> DecryptAgileEncryption(const CryptoLibrary& library, const EncryptedStreams& streams,
                                            std::u16string_view password, const AbortPoll& poll);

void Require(bool condition);
ByteView Slice(ByteView bytes, std::uint64_t offset, std::uint64_t size);
std::uint32_t ReadU32(ByteView bytes, std::uint64_t offset);
std::array<std::uint8_t, 4> LittleEndian(std::uint32_t number);

/// The digest of salt and password, hashed again `spinCount` times, each time after the round's number.
/// `poll` is asked now and then.
Secret HashPassword(const CryptoLibrary& library, HashAlgorithm algorithm, ByteView salt,
                    std::u16string_view password, std::uint32_t spinCount, const AbortPoll& poll);

/// The bytes of a package stream that its size field announces: the field itself and the blocks that hold the
/// plain package.
std::uint64_t AnnouncedStreamSize(ByteView packageStream);

struct PackageBlocks {
  Bytes blocks;  ///< the whole blocks that hold the plain package
  std::size_t plainSize = 0;
};

PackageBlocks ReadPackageBlocks(ByteView packageStream);

}  // namespace XlsxMultiplatform::crypto
