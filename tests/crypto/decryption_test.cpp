/*
 * These tests build compound files and encrypted packages in memory, then read, probe or decrypt
 * them and compare the plain bytes or the status. In the Streams of an encrypted document, index 0
 * is the encryption description and index 1 the encrypted package, and the tests edit them by that
 * position. Damaged files are made from sound ones by changing a few bytes, so each refusal has a
 * single cause.
 */
#include <gtest/gtest.h>
#include <zembra/compound.h>

#include <algorithm>
#include <random>

#include "crypto/protected_document.h"
#include "support/little_endian.h"
#include "support/protected_file.h"
#include "support/status_of.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {
namespace {

// The password mixes Cyrillic with a character that takes two UTF-16 units, so a key derived from
// narrowed or split text would not match.
constexpr const char16_t* kPassword = u"пароль \U0001F511";

// The generator is default-seeded on each call, so the bytes look random but are the same in every
// run.
std::string Noise(std::size_t size) {
  std::string bytes(size, '\0');
  std::ranges::generate(bytes,
                        [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
  return bytes;
}

std::string DecryptedFile(const std::string& document, const char16_t* password = kPassword) {
  const _PASSWORDOPTIONS options{password};
  // The temp file object ends with this statement while the reads follow, so the opened File has
  // to stay usable without it. The options are a named local because the access holds only a
  // pointer to them.
  const File plain = DecryptPackageToTempFile(MakeFile(document), {u"name", &options}).Open();
  std::vector<std::uint8_t> bytes(plain.Size());
  plain.ReadAt(0, bytes);
  return {bytes.begin(), bytes.end()};
}

std::string Decrypted(const Streams& streams, const char16_t* password = kPassword) {
  return DecryptedFile(MakeCompoundFile(streams), password);
}

TEST(CompoundFile, GivesSmallAndLargeStreamsOfBothVersions) {
  // The largest needs more table sectors than the header of version 3 can list.
  const Streams streams = {
      {u"mini", Noise(4095)}, {u"plain", Noise(4096)}, {u"huge", std::string(16 << 20, 'h') + "end"}};
  // Streams below 4096 bytes go into the mini stream, hence the sizes 4095 and 4096. With 512-byte
  // sectors the header lists 109 table sectors of 128 entries each, enough for about 7 MB, so the
  // 16 MiB stream needs a longer list.
  for (const std::size_t sectorSize : {512, 4096}) {
    const File file = MakeFile(MakeCompoundFile(streams, sectorSize));
    std::unique_ptr<zbcfb::Storage> storage;
    ASSERT_EQ(zbcfb::Storage::Open(file.Handle(), &storage), Z_SUCCESS);
    for (const auto& [name, content] : streams) {
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(storage->ReadStream(name, &bytes), Z_SUCCESS);
      EXPECT_TRUE(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == content);
    }
    // The root has a directory entry like any stream, but must not be found as one.
    EXPECT_FALSE(storage->Exists(u"Root Entry"));
  }
}

TEST(CompoundFile, IsRefusedWhenItLoopsOrPointsOutside) {
  const std::string sound =
      MakeCompoundFile({{u"EncryptionInfo", U32(0x40004) + Noise(5000)}, {u"EncryptedPackage", "x"}});
  // Directory entries are 128 bytes, and entry 0 is the root, so this is the entry of the first
  // stream. The sector table fills the last 512 bytes, four for each sector.
  const std::size_t firstStream = 512 + 128;
  const std::size_t table = sound.size() - 512;
  const std::pair<std::size_t, std::uint32_t> patches[] = {
      {44, 0x7FFFFFFF},                 // the table's sector count
      {76, 900},                        // its first sector
      {table, 0},                       // the directory's chain
      {table + 4 * 3, 1},               // the stream's chain
      {firstStream + 72, 1},            // its sibling
      {firstStream + 116, 100},         // its first sector
      {firstStream + 120, 0x7FFFFFFF},  // its size
  };
  // The unpatched file has to pass first, or the refusals below would prove nothing.
  EXPECT_TRUE(DetectEncryptedDocument(MakeFile(sound)));
  for (const auto& [offset, value] : patches) {
    // Exactly four bytes are replaced, so no other offset shifts. Writing 0 into table entry 0,
    // for example, makes the directory's sector its own successor, a loop that must end in a
    // status.
    const File file = MakeFile(std::string(sound).replace(offset, 4, U32(value)));
    EXPECT_EQ(StatusOf([&] { DetectEncryptedDocument(file); }), Status::ShortRead) << offset;
  }
}

TEST(Probe, TellsOpenDocumentsFromOtherFiles) {
  // A file that is merely not encrypted, or has version 4.3 of the encryption info, passes without
  // an error. Version 4.4 without a package stream is invalid, and "PK" is too short to judge.
  const std::pair<std::string, Status> cases[] = {
      {MakeZip({{"a", "a"}}), Status::Success},
      {MakeCompoundFile({{u"Workbook", "old"}}), Status::Success},
      {MakeCompoundFile({{u"EncryptionInfo", U16(4) + U16(3)}, {u"EncryptedPackage", "x"}}), Status::Success},
      {MakeCompoundFile({{u"EncryptionInfo", U16(4) + U16(4)}}), Status::InvalidFile},
      {"a plain text", Status::InvalidFile},
      {"PK", Status::ShortRead},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(StatusOf([&] { EXPECT_FALSE(DetectEncryptedDocument(MakeFile(one.first))); }), one.second);
  }
}

TEST(Decryption, OpensEverySchemeWithTheRightPasswordOnly) {
  // The workbook's entry comes long before the end of the central directory.
  const std::string package = MakeZip({{"xl/a", Noise(9000)}, {std::string(5000, 'n'), "b"}});
  // The hashes differ in length from the keys: SHA1 gives 20 bytes for a 32-byte key and must be
  // extended, SHA384 gives 48 for 16 and must be cut, and MD5 fits exactly.
  const Streams cases[] = {
      EncryptStandard(package, kPassword, 256),
      EncryptAgile(package, kPassword),
      EncryptAgile(package, kPassword, {"SHA256", 192}),
      EncryptAgile(package, kPassword, {"SHA384", 128, true}),
      EncryptAgile(package, kPassword, {"SHA1", 256, true}),
      EncryptAgile(package, kPassword, {"MD5", 128}),
  };
  for (const Streams& streams : cases) {
    EXPECT_TRUE(Decrypted(streams) == package) << streams[0].second;
    EXPECT_EQ(StatusOf([&] { Decrypted(streams, u"other"); }), Status::WrongPassword);
  }
}

TEST(Decryption, RefusesWhatDoesNotFitInsteadOfBlamingThePassword) {
  const Streams sound = EncryptAgile(MakeZip({{"xl/a", "a"}}), kPassword);
  const std::pair<std::string_view, std::string_view> edits[] = {
      {"\"AES\"", "\"RC2\""},
      {"\"SHA512\"", "\"SHA3\""},
      {"keyBits=\"256\"", "keyBits=\"4096\""},
      {"saltSize=\"16\"", "saltSize=\"65536\""},
      {"blockSize=\"16\"", "blockSize=\"0\""},
      {"hashSize=\"64\"", "hashSize=\"20\""},
      {"spinCount=\"100\"", "spinCount=\"10000001\""},
      {"encryptedKeyValue=\"", "encryptedKeyValue=\"AA\" was=\""},
      {"p:encryptedKey", "q:encryptedKey"},
  };
  for (const auto& [from, to] : edits) {
    Streams streams = sound;
    // The last match is replaced, so for attributes that occur twice the password's key entry
    // changes and the earlier one stays. A text that is not found makes replace throw, so no edit
    // can miss silently.
    streams[0].second.replace(streams[0].second.rfind(from), from.size(), to);
    EXPECT_EQ(StatusOf([&] { Decrypted(streams); }), Status::InvalidFile) << to;
  }
}

TEST(Decryption, RefusesAPackageThatWasChangedOrCut) {
  const std::string package = MakeZip({{"xl/a", Noise(9000)}});
  Streams changed = EncryptAgile(package, kPassword);
  changed[1].second[1000] ^= 1;
  Streams cut = EncryptStandard(package, kPassword, 128);
  // The 4992 bytes after the 8-byte size are whole 16-byte cipher blocks, so the cut shows only
  // against the announced size.
  cut[1].second.resize(5000);
  for (const Streams& streams : {changed, cut}) {
    EXPECT_EQ(StatusOf([&] { Decrypted(streams); }), Status::InvalidFile);
  }
}

TEST(Decryption, AsksTheHostWhileAKeyIsDerivedAndStopsWhenItSaysSo) {
  constexpr auto kStop = static_cast<Status>(-4711);
  Streams streams = EncryptAgile(MakeZip({{"xl/a", "a"}}), kPassword);
  const std::string_view spinCount = "spinCount=\"100\"";
  // So many rounds give the derivation time to reach a poll. The count is also the highest one
  // accepted, as 10000001 is refused above.
  streams[0].second.replace(streams[0].second.find(spinCount), spinCount.size(), "spinCount=\"10000000\"");
  int pollCount = 0;
  const auto stop = [](std::uint32_t /*percent*/, void* count) {
    ++*static_cast<int*>(count);
    return static_cast<std::int32_t>(kStop);
  };
  const _PASSWORDOPTIONS options{kPassword};
  const DocumentAccess access{u"name", &options, nullptr, nullptr, AbortPoll(stop, &pollCount)};
  EXPECT_EQ(StatusOf([&] { DecryptPackageToTempFile(MakeFile(MakeCompoundFile(streams)), access); }), kStop);
  // The host's own number comes back unchanged, and a second poll would mean that work went on
  // after the stop.
  EXPECT_EQ(pollCount, 1);
}

TEST(Decryption, ReadsAPackageWhoseChainEndsBeforeItsSizeButHoldsAllThatItAnnounces) {
  // This is the size field, at byte 120 of the third directory entry, after the 512-byte header,
  // the root and the encryption info.
  constexpr std::size_t kPackageSize = 512 + 2 * 128 + 120;  // in the directory
  struct Case {
    std::string package;  // as large streams are chained, or as small ones
    std::uint32_t sizeLongerBy;
    std::uint32_t announcedLongerBy;
    Status status;
  };
  // The added 1000 bytes exceed the slack of a 512-byte sector, and 100 that of a 64-byte mini
  // sector, so the chain really ends early. That is accepted as long as the announced plain size
  // can still be read.
  const Case cases[] = {
      {MakeZip({{"xl/a", Noise(9000)}}), 1000, 0, Status::Success},
      {MakeZip({{"xl/a", "a"}}), 100, 0, Status::Success},
      {MakeZip({{"xl/a", Noise(9000)}}), 5000, 5000, Status::ShortRead},
      {MakeZip({{"xl/a", "a"}}), 100, 100, Status::ShortRead},
  };
  for (const auto& [package, sizeLongerBy, announcedLongerBy, status] : cases) {
    for (Streams streams : {EncryptStandard(package, kPassword, 128), EncryptAgile(package, kPassword)}) {
      std::string& packageStream = streams[1].second;
      // The package stream starts with its plain size in little-endian order, of which this
      // replaces the low four bytes.
      packageStream.replace(0, 4, U32(package.size() + announcedLongerBy));
      const std::string document =
          MakeCompoundFile(streams).replace(kPackageSize, 4, U32(packageStream.size() + sizeLongerBy));
      std::string plain;
      EXPECT_EQ(StatusOf([&] { plain = DecryptedFile(document); }), status)
          << sizeLongerBy << " " << announcedLongerBy;
      EXPECT_TRUE(status != Status::Success || plain == package);
    }
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
