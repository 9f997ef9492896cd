/*
 * Checks the conversions between UTF-8, UTF-16 and numbers, mostly on input that is malformed, cut
 * short or out of range. The text functions replace or keep what they cannot convert instead of
 * failing. The integer functions clamp, while the readers of doubles give no value when there is
 * no finite number. Two tests hold a reader against another one, ReadInteger or std::from_chars,
 * instead of fixed results.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <random>

#include "base/numbers.h"

namespace XlsxMultiplatform {
namespace {

// The number of replacement characters matters. A sequence cut short gives one and keeps the z
// after it, an overlong pair gives one per byte, and an encoded surrogate or a code point above
// U+10FFFF gives one for the whole sequence.
TEST(Text, ConvertsUtf8AndReplacesWhatIsNone) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"a\u00E9\u20AC\U0001F600", u"a\u00E9\u20AC\U0001F600"},
      {"\xE2\x82z", u"\uFFFDz"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD"},
  };
  for (const auto& [utf8, text] : cases) EXPECT_EQ(ToUtf16(utf8), text);
  EXPECT_EQ(ToUtf8(cases[0].second), cases[0].first);
  // The lone surrogate is given as a number because a universal character name cannot denote one.
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'a'}), "\uFFFDa");
}

// The index is the length asked for, in UTF-16 units. The emoji takes units 2 and 3, so length 2
// would split its pair and gives "a" instead; length 4 is past the end and gives the whole text.
TEST(Text, IsNeverCutInsideACharacter) {
  const std::u16string_view heads[] = {u"", u"a", u"a", u"a😀", u"a😀"};
  for (std::size_t length = 0; length < std::size(heads); ++length) {
    EXPECT_EQ(Head(u"a😀", length), heads[length]) << length;
  }
}

// Hex digits may have either case. _x005F_ becomes an underscore, and the result is not scanned
// again, or the x000D_ behind it would turn into a carriage return. An escape that is cut off or
// has a digit such as G stays as it is.
TEST(Text, UnescapesOnlyWholeEscapes) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {{"a_x000D__x000a_b", u"a\r\nb"},
                                                                    {"_x005F_x000D_", u"_x000D_"},
                                                                    {"max_x", u"max_x"},
                                                                    {"_x00G0_", u"_x00G0_"}};
  for (const auto& [escaped, text] : cases) EXPECT_EQ(UnescapeText(escaped), text) << escaped;
}

// Halves round away from zero, and values out of range go to the nearest limit. 0x1p63 is one more
// than INT64_MAX, and a plain cast of it, or of NaN, would be undefined behaviour.
TEST(Numbers, BecomeIntegersWithoutOverflow) {
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(Round(1e300), INT32_MAX);
  EXPECT_EQ(Truncate<std::int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(Truncate<std::uint32_t>(-1), 0U);
  EXPECT_EQ(Truncate(std::nan("")), 0);
  EXPECT_EQ(ReadInteger("-99999999999"), INT32_MIN);
}

// Nine digits always fit in 32 bits, ten may or may not, and eleven without leading zeros do not,
// so the lengths here lie on both sides of that border. Signs, blanks and stray letters must also
// lead to the same result in both functions.
TEST(Numbers, ReadIndexAsIntegersOfTheWholeText) {
  for (const char* text :
       {"0", "7", "042", "123456789", "1234567890", "99999999999", "-3", " 5", "+5", "12a", "", "a"}) {
    EXPECT_EQ(ReadIndex(text), ReadInteger(text)) << text;
  }
}

// Text after the number is ignored, so px and the comma just end it, yet a blank followed by
// another digit gives no value. 1e999 overflows to infinity and is refused like inf.
TEST(Numbers, AreReadOnlyWhenFinite) {
  EXPECT_EQ(ReadDouble(" +1.5e2px"), 150);
  EXPECT_EQ(TryParseDouble(u"1,5"), 1);
  for (const char* text : {"", "inf", "nan", "1e999", "."}) EXPECT_FALSE(ReadDouble(text)) << text;
  for (const char16_t* text : {u"e5", u"1 2"}) EXPECT_FALSE(TryParseDouble(text));
}

// The fixed texts include 9007199254740993, which is 2^53 + 1 and has no exact double, so it tests
// the rounding. None begins with a plus or a blank, since std::from_chars accepts neither.
TEST(Numbers, ReadDecimalsAsTheStandardLibraryDoes) {
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "007",
                                    "5.",
                                    "-.5",
                                    "1.2.3",
                                    "0x1p3",
                                    "9007199254740993",
                                    "0.1",
                                    "123456789012.345",
                                    "1e5",
                                    "2.5E-3",
                                    "99999999999999999",
                                    "0.30000000000000004"};
  // The fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20'000; ++i) {
    // The random shift spreads the lengths from one digit to twenty; without it nearly all numbers
    // would be long.
    const std::uint64_t whole = random() >> (random() % 64);
    std::string text = std::to_string(whole);
    // The point may land before the first digit or after the last, which covers forms such as .5
    // and 5.
    text.insert(random() % (text.size() + 1), ".");
    texts.push_back((random() % 2 ? "-" : "") + text);
  }
  for (const std::string& text : texts) {
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const std::optional<double> read = ReadDouble(text);
    ASSERT_TRUE(read) << text;
    // Comparing bits tells -0 from 0 and catches an error in the last place.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

}  // namespace
}  // namespace XlsxMultiplatform
