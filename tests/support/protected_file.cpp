/*
 * Encrypts a package under a password and packs streams into a compound file. EncryptAgile and
 * EncryptStandard both give the streams EncryptionInfo and EncryptedPackage, which
 * MakeCompoundFile can lay out in sectors. Salts, secrets and verifiers are constants, so equal
 * input gives equal bytes.
 */
#include "support/protected_file.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "support/little_endian.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::size_t kBlock = 16;

// Cuts bytes that are too long as well as filling up short ones; the key derivations below rely on
// both.
std::string Resized(std::string_view bytes, std::size_t size, char filler = 0) {
  std::string resized(bytes);
  resized.resize(size, filler);
  return resized;
}

std::string Padded(std::string_view bytes, std::size_t unit, char filler = 0) {
  // Rounds up to whole units: 130 bytes in units of 64 become 192. Full units and empty input stay
  // as they are.
  return Resized(bytes, (bytes.size() + unit - 1) / unit * unit, filler);
}

/// Sectors, and the table that chains them.
struct Sectors {
  std::size_t size;
  std::string data;
  std::string table;

  std::size_t Count() const { return data.size() / size; }

  /// Gives the first sector of the new chain.
  std::size_t Add(std::string_view content) {
    const std::size_t first = Count();
    data += Padded(content, size);
    // Keeps one table entry per sector, each naming the next sector. Three sectors added after two
    // others get the entries 3, 4 and the end of the chain.
    for (std::size_t id = first; id < Count(); ++id) table += U32(id + 1 < Count() ? id + 1 : kEndOfChain);
    return content.empty() ? kEndOfChain : first;
  }
};

std::string DirectoryEntry(std::u16string_view name, char type, std::size_t right, std::size_t child,
                           std::size_t firstSector, std::size_t size) {
  // An entry is 128 bytes: 116 up to the first sector's field, then 4 and 8. The name has room for
  // 31 units and a null, which its stored length includes.
  return Resized(Resized(Utf16Bytes(name), 64) + U16(2 * name.size() + 2) + type + '\0' + U32(kNone) +
                     U32(right) + U32(child),
                 116) +
         U32(firstSector) + LittleEndian(size, 8);
}

/// Appends the allocation table and the sectors that list it. Gives the header's fields about both: the
/// table's sector count, and what stands from the first listing sector's id on.
std::pair<std::string, std::string> AppendTable(Sectors& file) {
  constexpr std::size_t kListedInHeader = 109 * 4;
  // Copied before the loop, because each Add extends file.table.
  const std::string table = Padded(file.table, file.size, '\xFF');
  std::string ids;
  for (std::size_t at = 0; at < table.size(); at += file.size) {
    ids += U32(file.Add(table.substr(at, file.size)));
  }

  const std::size_t firstList = file.Count();
  // Runs only when the header's 109 places are not enough. Each listing sector ends with the id of
  // the next one; Count() is still the id of the sector being added when the argument is built.
  for (std::size_t at = kListedInHeader; at < ids.size(); at += file.size - 4) {
    file.Add(Resized(ids.substr(at), file.size - 4, '\xFF') + U32(file.Count() + 1));
  }
  return {U32(ids.size() / 4),
          U32(firstList) + U32(file.Count() - firstList) + Resized(ids, kListedInHeader, '\xFF')};
}

std::uint8_t* Writable(std::string& bytes) { return reinterpret_cast<std::uint8_t*>(bytes.data()); }

std::string Digest(const EVP_MD* hash, const std::string& data) {
  std::string digest(EVP_MD_get_size(hash), '\0');
  EVP_Digest(data.data(), data.size(), Writable(digest), nullptr, hash, nullptr);
  return digest;
}

std::string Aes(std::string_view mode, const std::string& key, const std::string& iv, std::string_view data) {
  // The length of the key picks the cipher: 16 bytes in mode cbc give aes-128-cbc.
  const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-{}", 8 * key.size(), mode).c_str());
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  std::string blocks = Padded(data, kBlock, '\x36');
  int size = 0;
  EVP_EncryptInit(context.get(), cipher, BytesOf(key), BytesOf(iv));
  // Encrypts in place. The data is already whole blocks, so the update writes all of it, and no
  // final call adds a padding block.
  EVP_EncryptUpdate(context.get(), Writable(blocks), &size, BytesOf(blocks), static_cast<int>(blocks.size()));
  return blocks;
}

std::string Base64(const std::string& bytes) {
  // Base64 makes four characters of three bytes and EVP_EncodeBlock appends a null, so the buffer
  // starts larger and is cut to the returned length. Sixteen bytes give 24 characters.
  std::string text(2 * bytes.size(), '\0');
  text.resize(EVP_EncodeBlock(Writable(text), BytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string Spin(const EVP_MD* hash, const std::string& salt, std::u16string_view password, int rounds) {
  std::string digest = Digest(hash, salt + Utf16Bytes(password));
  // The round number goes before the digest, while the salt went before the password.
  for (int round = 0; round < rounds; ++round) digest = Digest(hash, U32(round) + digest);
  return digest;
}

}  // namespace

std::string MakeCompoundFile(const Streams& streams, std::size_t sectorSize) {
  Sectors file{sectorSize};
  Sectors mini{64};
  // Reserves the directory first, so that it starts at sector 0 as the header says. Its entries
  // are written over the zeros later, once the first sectors of the streams are known.
  file.Add(std::string(128 * (streams.size() + 1), '\0'));
  std::string entries;
  for (std::size_t id = 1; id <= streams.size(); ++id) {
    const auto& [name, content] = streams[id - 1];
    // Streams below 4096 bytes go to the 64-byte sectors of the mini stream; the header states the
    // same limit.
    const std::size_t first = (content.size() < 4096 ? mini : file).Add(content);
    // The streams form a list through their right siblings, starting at entry 1, the child of the
    // root.
    entries += DirectoryEntry(name, 2, id < streams.size() ? id + 1 : kNone, kNone, first, content.size());
  }
  // The root is entry 0 and owns the mini stream, which is complete only after the loop.
  entries.insert(0, DirectoryEntry(u"Root Entry", 5, kNone, 1, file.Add(mini.data), mini.data.size()));
  file.data.replace(0, entries.size(), entries);

  // The header gives this table one sector, so with 512-byte sectors the small streams may take at
  // most 128 mini sectors, or 8192 bytes.
  const std::size_t miniTable = file.Add(Padded(mini.table, sectorSize, '\xFF'));
  // Comes after all other sectors, since the table has to chain them.
  const auto [tableCount, tableList] = AppendTable(file);
  const bool isLarge = sectorSize == 4096;
  const std::string version = U16(0x3E) + U16(isLarge ? 4 : 3) + U16(0xFFFE) + U16(isLarge ? 12 : 9) + U16(6);
  const std::string header = Resized("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 24) + Resized(version, 20) +
                             tableCount + U32(0) + U32(0) + U32(4096) + U32(miniTable) + U32(1) + tableList;
  // The header fills a whole sector, so sector n starts at (n + 1) * sectorSize.
  return Resized(header, sectorSize) + file.data;
}

Streams EncryptAgile(std::string_view package, std::u16string_view password, const AgileSettings& settings) {
  constexpr int kSpinCount = 100;
  const EVP_MD* hash = EVP_get_digestbyname(settings.hash.c_str());
  const char* mode = settings.usesFeedback ? "cfb8" : "cbc";
  const std::string salt = "sixteen salt pcs";
  const std::string secret(settings.keyBits / 8, 's');
  // The package and its integrity values are encrypted under the secret, and the secret under the
  // password. The digest serves as the initialization vector, of which the cipher reads the first
  // 16 bytes.
  const auto underSecret = [&](const std::string& block, std::string_view data) {
    return Aes(mode, secret, Digest(hash, salt + block), data);
  };
  // The spun hash is computed once, in the capture, and shared by the three calls. A digest
  // shorter than the key is filled with 0x36: SHA-1 gives 20 bytes, so a 256-bit key gets 12 more.
  // The block is a C string and must not contain a zero byte.
  const auto underPassword = [&, spun = Spin(hash, salt, password, kSpinCount)](const char* block,
                                                                                std::string_view data) {
    return Base64(Aes(mode, Resized(Digest(hash, spun + block), secret.size(), '\x36'), salt, data));
  };

  // The true size goes in front because the last segment is padded to 16 bytes. A package of 5000
  // bytes gives 8 + 4096 + 912.
  std::string stream = LittleEndian(package.size(), 8);
  for (std::size_t at = 0; at < package.size(); at += 4096) {
    stream += underSecret(U32(at / 4096), package.substr(at, 4096));
  }
  const std::string hmacKey(EVP_MD_get_size(hash), 'h');
  std::string hmac = hmacKey;
  // Covers the whole stream with its size field, so it has to follow the loop. The copy of the key
  // only gives the result its length.
  HMAC(hash, hmacKey.data(), EVP_MD_get_size(hash), BytesOf(stream), stream.size(), Writable(hmac), nullptr);

  const std::string parameters = fmt::format(
      R"(saltSize="16" blockSize="16" keyBits="{}" hashSize="{}" cipherAlgorithm="AES" )"
      R"(cipherChaining="ChainingMode{}" hashAlgorithm="{}" saltValue="{}")",
      settings.keyBits, hmac.size(), settings.usesFeedback ? "CFB" : "CBC", settings.hash, Base64(salt));
  const std::string verifier = "any sixteen byte";
  // The first key encryptor carries no parameters, so a reader has to find the second one. Both
  // uses of {0} share one salt and one set of settings.
  const std::string descriptor = fmt::format(
      R"(<encryption><keyData {0}/><dataIntegrity encryptedHmacKey="{1}" encryptedHmacValue="{2}"/><keyEncryptors>
         <keyEncryptor><c:encryptedKey/></keyEncryptor><keyEncryptor><p:encryptedKey {0} spinCount="{3}"
         encryptedVerifierHashInput="{4}" encryptedVerifierHashValue="{5}" encryptedKeyValue="{6}"/></keyEncryptor>
         </keyEncryptors></encryption>)",
      parameters, Base64(underSecret("\x5f\xb2\xad\x01\x0c\xb9\xe1\xf6", hmacKey)),
      Base64(underSecret("\xa0\x67\x7f\x02\xb2\x2c\x84\x33", hmac)), kSpinCount,
      underPassword("\xfe\xa7\xd2\x76\x3b\x4b\x9e\x79", verifier),
      underPassword("\xd7\xaa\x0f\x6d\x30\x61\x34\x4e", Digest(hash, verifier)),
      underPassword("\x14\x6e\x0b\xe7\xab\xac\xd0\xd6", secret));
  return {{u"EncryptionInfo", U16(4) + U16(4) + U32(0x40) + descriptor}, {u"EncryptedPackage", stream}};
}

Streams EncryptStandard(std::string_view package, std::u16string_view password, int keyBits) {
  const std::string salt = "sixteen salt pcs";
  const std::string spun = Digest(EVP_sha1(), Spin(EVP_sha1(), salt, password, 50'000) + U32(0));
  std::string key;
  // The two masked digests make 40 bytes, enough for a 256-bit key; a 128-bit key is the start of
  // the first one.
  for (const char mask : {'\x36', '\x5C'}) {
    std::string masked = Resized(spun, 64);
    for (char& byte : masked) byte ^= mask;
    key += Digest(EVP_sha1(), masked);
  }
  key.resize(keyBits / 8);

  const std::string verifier = "any sixteen byte";
  // The algorithm id follows the key size: 0x660E for 128 bits, 0x660F for 192 and 0x6610 for 256.
  const std::string header =
      Resized(U32(0x24) + U32(0) + U32(0x660E + (keyBits - 128) / 64) + U32(0x8004) + U32(keyBits), 34);
  // The 20 is the length of the SHA-1 digest itself; its encrypted form is padded to 32 bytes.
  const std::string info = U16(4) + U16(2) + U32(0x24) + U32(header.size()) + header + U32(salt.size()) +
                           salt + Aes("ecb", key, "", verifier) + U32(20) +
                           Aes("ecb", key, "", Digest(EVP_sha1(), verifier));
  return {{u"EncryptionInfo", info},
          {u"EncryptedPackage", LittleEndian(package.size(), 8) + Aes("ecb", key, "", package)}};
}

}  // namespace XlsxMultiplatform::testing
