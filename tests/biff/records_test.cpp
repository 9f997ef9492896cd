/*
 * Reads binary workbook data from byte strings built in memory, from the split into records down
 * to single fields and packed numbers. Listed turns a record list into text, so a whole split is
 * compared at once. Broken input has to end in a Status, which StatusOf reports for the lambda it
 * runs.
 */
#include <gtest/gtest.h>

#include "biff/values.h"
#include "support/record_writer.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace biff;

/// "id:size" for each record, with "!" after one that is cut off.
std::string Listed(XlsbRecordList records) {
  std::string text;
  for (const XlsbRecord& record : records) {
    text += std::to_string(static_cast<int>(record.id)) + ':' + std::to_string(record.payload.size()) +
            (record.isCutOff ? "! " : " ");
  }
  return text;
}

TEST(Records, SplitsAPartByItsHeaders) {
  // Ids and sizes carry seven bits a byte, low bits first: 9C 01 is 28 + 128 = 156. Id 0 with a
  // payload is listed, but id 0 with size 0 ends the list, so the record behind it stays out. The
  // last size claims 268,435,455 bytes and is cut to the 40 present.
  const std::pair<std::string, std::string_view> cases[] = {
      {"\x9C\x01\x08" + Zeros(8) + "\x3C" + Zeros(1), "156:8 60:0 "},
      {"\x01\x80\x01" + Zeros(128), "1:128 "},
      {Zeros(1) + "\x02--" + Zeros(2) + "\x01\x01-", "0:2 "},
      {"\x01\xFF\xFF\xFF\xFF" + Zeros(40), "1:40! "},
  };
  for (const auto& [part, listed] : cases) EXPECT_EQ(Listed(XlsbRecordList(ViewOf(part))), listed);

  // Unlike a short payload, a header that stops in its id, before its size or inside its size is
  // an error.
  for (const std::string part : {"\x9C", "\x9C\x01", "\x01\x01-\x01\x80"}) {
    EXPECT_EQ(StatusOf([&] { Listed(XlsbRecordList(ViewOf(part))); }), Status::InvalidFile);
  }
}

TEST(Records, FindsTheFirstOfAnIdAndWhatLiesAroundIt) {
  const std::string part = Record(RecordId::Font) + Record(RecordId::Fill, "a") + Record(RecordId::Xf) +
                           Record(RecordId::Fill, "bc");
  const XlsbRecordList records(ViewOf(part));
  EXPECT_EQ(Listed(records.Before(RecordId::Fill)), "43:0 ");
  EXPECT_EQ(Listed(records.After(RecordId::Fill)), "47:0 45:2 ");
  EXPECT_EQ(Listed(records.GroupOf(records.FindXlsbRecord(RecordId::Fill).value())), "47:0 ");
  EXPECT_EQ(Listed(records.Before(RecordId::Dxf)), Listed(records));
  EXPECT_EQ(Listed(records.After(RecordId::Dxf)), "");
}

TEST(Records, RefusesAListWithoutEnd) {
  std::string part;
  for (std::size_t i = 0; i <= limits::kMaxXlsbListEntries; ++i) part.append({'\x2B', '\0'});
  const auto parse = [](const XlsbRecord& record) { return record.id; };
  EXPECT_EQ(StatusOf([&] { XlsbRecordList(ViewOf(part)).ParseEach(RecordId::Font, parse); }),
            Status::NoMemory);
}

TEST(Cursor, GivesNothingFromTheFirstFieldThatIsNotThere) {
  // Length 0xFFFFFFFF reads as an empty string without an overrun. Doubled in 32 bits, 0x80000001
  // would wrap to 2, exactly the bytes left.
  const std::string bytes = U32(0xFFFFFFFF) + WideString(u"añ") + U32(0x80000001) + "ab";
  Cursor fields(ViewOf(bytes));
  EXPECT_EQ(fields.ReadXlsbWideString(), u"");
  EXPECT_EQ(fields.ReadXlsbWideString(), u"añ");
  EXPECT_FALSE(fields.HasOverrun());
  EXPECT_EQ(fields.ReadXlsbWideString(), u"");
  EXPECT_TRUE(fields.HasOverrun());
  EXPECT_EQ(fields.U8(), 0);

  const std::string cutOff = ShortString(u"abc").substr(0, 7);
  EXPECT_EQ(Cursor(ViewOf(cutOff)).ReadXlsbShortString(), u"ab");
}

TEST(Values, UnpacksNumbers) {
  // Bit 0 divides by 100 and bit 1 marks an integer in the upper 30 bits: 0x0B is 2 / 100.
  // Otherwise the upper bits are the top of a double.
  const std::pair<std::uint32_t, double> cases[] = {
      {0x0000000A, 2}, {0xFFFFFFFA, -2},   {0x0000000B, 0.02},
      {0x3FF00000, 1}, {0x3FF00001, 0.01}, {0xC0040000, -2.5},
  };
  for (const auto& [packed, value] : cases) EXPECT_EQ(DecodeRkNumber(packed), value) << packed;
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
