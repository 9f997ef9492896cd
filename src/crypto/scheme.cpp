#include "crypto/scheme.h"

#include <bit>

namespace XlsxMultiplatform::crypto {

std::optional<Scheme> GetScheme(ByteView info) {
  if (info.size() < sizeof(std::uint32_t)) return std::nullopt;
  const std::uint32_t major = ReadU32(info, 0) & 0xFFFF;
  const std::uint32_t minor = ReadU32(info, 0) >> 16;
  if (major == 4 && minor == 4) return Scheme::Agile;
  if (major >= 2 && major <= 4 && minor == 2) return Scheme::Standard;
  return std::nullopt;
}

void Require(bool condition) {
  if (!condition) throw Failure(Status::InvalidFile);
}

ByteView Slice(ByteView bytes, std::uint64_t offset, std::uint64_t size) {
  Require(offset <= bytes.size() && size <= bytes.size() - offset);
  return bytes.subspan(offset, size);
}

static_assert(std::endian::native == std::endian::little,
              "numbers and passwords are taken as they lie in memory");

std::uint32_t ReadU32(ByteView bytes, std::uint64_t offset) {
  std::uint32_t number = 0;
  std::memcpy(&number, Slice(bytes, offset, sizeof number).data(), sizeof number);
  return number;
}

std::array<std::uint8_t, 4> LittleEndian(std::uint32_t number) {
  return std::bit_cast<std::array<std::uint8_t, 4>>(number);
}

Secret HashPassword(const CryptoLibrary& library, HashAlgorithm algorithm, ByteView salt,
                    std::u16string_view password, std::uint32_t spinCount, const AbortPoll& poll) {
  // About 50 ms of SHA-512, the dearest of the hashes, at a third of a microsecond a round.
  constexpr std::uint32_t kRoundsBetweenPolls = 150'000;
  const ByteView passwordBytes(reinterpret_cast<const std::uint8_t*>(password.data()),
                               password.size() * sizeof(char16_t));
  Secret hash = library.HashTwoBuffers(algorithm, salt, passwordBytes);
  for (std::uint32_t round = 0; round < spinCount; ++round) {
    hash = library.HashTwoBuffers(algorithm, LittleEndian(round), hash);
    if ((round + 1) % kRoundsBetweenPolls == 0) poll.CheckTimeout();
  }
  return hash;
}

namespace {

constexpr std::size_t kSizeField = 8;  // only its lower half counts

}  // namespace

std::uint64_t AnnouncedStreamSize(ByteView packageStream) {
  if (packageStream.size() < kSizeField) return kSizeField;
  return kSizeField + PaddedToBlocks(ReadU32(packageStream, 0));
}

PackageBlocks ReadPackageBlocks(ByteView packageStream) {
  const std::uint64_t plainSize = ReadU32(packageStream, 0);
  const ByteView blocks = Slice(packageStream, kSizeField, PaddedToBlocks(plainSize));
  return {{blocks.begin(), blocks.end()}, plainSize};
}

}  // namespace XlsxMultiplatform::crypto
