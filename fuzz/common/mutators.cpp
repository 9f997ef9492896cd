/*
 * Changes fuzzing inputs in ways that mostly keep their form. MutateInput splits an input into
 * options and body, passes the body to the given mutator and writes both back. MutateParts picks
 * one part of a body and sends it on as records, markup or plain bytes. The markup mutations find
 * a stretch from a random offset and replace it, while the record mutations take the list apart
 * and write it anew. Input that cannot be taken apart falls back to MutateBytes. All choices made
 * here come from one seeded generator.
 */
#include "common/mutators.h"

#include <algorithm>

#include "common/input.h"
#include "common/parts.h"
#include "support/record_writer.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace XlsxMultiplatform::fuzz {
namespace {

constexpr auto kNotFound = std::string::npos;

/// The ends of the types, of the grid and of the formats' own ranges.
constexpr std::string_view kEdgeNumbers[] = {"0",
                                             "1",
                                             "-1",
                                             "2",
                                             "0.5",
                                             "255",
                                             "256",
                                             "16384",
                                             "21600",
                                             "65536",
                                             "1048576",
                                             "5400000",
                                             "-21600000",
                                             "2147483647",
                                             "-2147483648",
                                             "4294967295",
                                             "9223372036854775807",
                                             "1e9",
                                             "1e15",
                                             "1e38",
                                             "1e300",
                                             "-1e300",
                                             "1.7e308",
                                             "-1.7e308",
                                             "1e-9",
                                             "1e-300",
                                             "5e-324",
                                             "nan",
                                             ""};

bool OneIn(std::size_t count, Random& random) { return random() % count == 0; }

// The list must not be empty, as its size is the divisor. The result is a reference, so writing to
// it changes the list.
template <typename List>
auto& AnyOf(List& list, Random& random) {
  return list[random() % std::size(list)];
}

/// One of libFuzzer's mutations, which know the dictionary and the values that the code compares with.
void MutateBytes(std::string& bytes) {
  // libFuzzer may lengthen the bytes only within this room, so an empty string comes back with at
  // most 64. The second resize cuts the string to the size that was returned.
  constexpr std::size_t kRoomToGrow = 64;
  const std::size_t size = bytes.size();
  bytes.resize(size + kRoomToGrow);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

struct Stretch {
  std::size_t start = 0;
  std::size_t size = 0;
};

// When either end is missing the stretch is empty and lies at offset 0, so a replacement there
// becomes an insertion at the start of the markup.
Stretch Between(std::size_t start, std::size_t end) {
  return start == kNotFound || end == kNotFound ? Stretch() : Stretch{start, end - start};
}

// Each of these finds the first of its kind at or after `from`.

Stretch FindNumber(std::string_view markup, std::size_t from) {
  constexpr std::string_view kDigits = "0123456789";
  // Only digits count, so the sign and fraction of "-1.5" stay when its 1 is replaced. A search
  // that starts inside a number finds its tail: in "1048" from offset 2 it is "48", and putting
  // 255 there gives "10255".
  const std::size_t start = markup.find_first_of(kDigits, from);
  return Between(start, markup.find_first_not_of(kDigits, start));
}

/// An attribute's value, or an element's text.
Stretch FindValue(std::string_view markup, std::size_t from) {
  // In <c r="A1">5</c> a search from offset 0 finds A1, and one from offset 5 finds the text 5. An
  // empty attribute gives an empty stretch between its quotes, where a value can still be put.
  for (std::size_t at = from; at + 1 < markup.size(); ++at) {
    if (markup[at] == '=' && markup[at + 1] == '"') return Between(at + 2, markup.find('"', at + 2));
    if (markup[at] == '>' && markup[at + 1] != '<') return Between(at + 1, markup.find('<', at + 1));
  }
  return {};
}

Stretch FindElement(std::string_view markup, std::size_t from) {
  std::size_t start = markup.find('<', from);
  while (start != kNotFound && markup.substr(start).starts_with("</")) start = markup.find('<', start + 1);
  // An opening tag adds one, a closing tag takes one away and a self-closed tag changes nothing;
  // the element ends where the depth is 0. In <a><b/></a> the depths are 1, 1 and 0, so the
  // stretch is all 11 characters. A self-closed first element ends at once.
  int depth = 0;
  for (std::size_t tag = start; tag != kNotFound; tag = markup.find('<', tag + 1)) {
    const std::size_t end = markup.find('>', tag);
    if (end == kNotFound) break;
    if (markup[end - 1] != '/') depth += markup[tag + 1] == '/' ? -1 : 1;
    if (depth == 0) return Between(start, end + 1);
  }
  return {};
}

using Finder = Stretch (*)(std::string_view markup, std::size_t from);

class MarkupMutation {
 public:
  MarkupMutation(std::string& markup, Random& random) : m_markup(markup), m_random(random) {}

  void SetEdgeNumber() { Replace(Any(FindNumber), AnyOf(kEdgeNumbers, m_random)); }
  // Copy returns a string of its own, so the text does not change under Replace while the markup
  // is edited.
  void CopyValue() { Replace(Any(FindValue), Copy(Any(FindValue))); }
  void DropElement() { Replace(Any(FindElement), ""); }
  // A size of 0 makes this an insertion before the element that was found, so nothing is
  // overwritten.
  void CopyElement() { Replace({Any(FindElement).start, 0}, Copy(Any(FindElement))); }
  void ChangeBytes() { MutateBytes(m_markup); }

  void ChangeValue() {
    const Stretch stretch = Any(FindValue);
    // Half the time the old value is the starting point; otherwise the new one grows from nothing.
    std::string value = OneIn(2, m_random) ? Copy(stretch) : "";
    MutateBytes(value);
    Replace(stretch, value);
  }

  /// Puts an entry of the dictionary, most likely, before an element.
  void InsertBytes() {
    std::string bytes;
    MutateBytes(bytes);
    Replace({Any(FindElement).start, 0}, bytes);
  }

 private:
  // The offset may equal the size, where nothing is found. The added 1 also keeps the divisor
  // above zero for empty markup.
  Stretch Any(Finder find) const { return find(m_markup, m_random() % (m_markup.size() + 1)); }
  std::string Copy(Stretch stretch) const { return m_markup.substr(stretch.start, stretch.size); }
  void Replace(Stretch stretch, std::string_view text) {
    m_markup.replace(stretch.start, stretch.size, text);
  }

  std::string& m_markup;
  Random& m_random;
};

/// As far as their headers are whole.
std::vector<biff::XlsbRecord> ListRecords(const std::string& bytes) {
  std::vector<biff::XlsbRecord> records;
  PassOverFailure([&] {
    for (const biff::XlsbRecord& record : biff::XlsbRecordList(testing::ViewOf(bytes))) {
      records.push_back(record);
    }
  });
  return records;
}

/// Most records are refused when their size changes, so it mostly stays.
void MutateFields(std::string& fields, Random& random) {
  constexpr std::uint32_t kEdgeFields[] = {0,          1,          0x3FFF,     0xFFFF,    0xFFFFF,
                                           0x7FF00000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  const std::size_t size = fields.size();
  if (OneIn(3, random)) {
    // This overwrites up to four bytes. Near the end it lengthens the fields: with 6 bytes and
    // offset 5 the result has 9, which the resize below cuts back to 6 in three cases of four.
    fields.replace(random() % (size + 1), sizeof(std::uint32_t), testing::U32(AnyOf(kEdgeFields, random)));
  } else {
    MutateBytes(fields);
  }
  if (!OneIn(4, random)) fields.resize(size);
}

}  // namespace

void MutateMarkup(std::string& markup, Random& random) {
  using M = MarkupMutation;
  // Repeated entries are weights: three picks in ten set an edge number, two change a value, and
  // each other mutation has one.
  constexpr void (M::*kMutations[])() = {
      &M::SetEdgeNumber, &M::SetEdgeNumber, &M::SetEdgeNumber, &M::ChangeValue, &M::ChangeValue,
      &M::CopyValue,     &M::DropElement,   &M::CopyElement,   &M::InsertBytes, &M::ChangeBytes};
  MarkupMutation mutation(markup, random);
  (mutation.*AnyOf(kMutations, random))();
}

void MutateRecords(std::string& bytes, Random& random) {
  std::vector<biff::XlsbRecord> records = ListRecords(bytes);
  if (records.empty() || OneIn(20, random)) return MutateBytes(bytes);
  const auto chosen = records.begin() + random() % records.size();
  // This copy must live until the records are written out below, because the chosen payload may
  // become a view of it.
  std::string fields(TextOf(chosen->payload.data(), chosen->payload.size()));
  // One time in eight a record is dropped, and one in eight of the rest a record is repeated. That
  // leaves 49 in 64, about 77%, for a change of fields.
  if (OneIn(8, random)) {
    records.erase(chosen);
  } else if (OneIn(8, random)) {
    records.insert(chosen, AnyOf(records, random));
  } else {
    MutateFields(fields, random);
    chosen->payload = testing::ViewOf(fields);
  }
  std::string changed;
  // Writing every record anew from its id and payload carries a changed size through. Bytes after
  // the last listed record are not kept.
  for (const auto& [id, payload, isCutOff] : records) {
    changed += testing::Record(id, std::string(TextOf(payload.data(), payload.size())));
  }
  bytes = std::move(changed);
}

void MutateParts(std::string& text, Random& random) {
  testing::ZipEntries parts = SplitParts(text);
  if (parts.empty()) return MutateBytes(text);
  // The binding is a reference, so the mutation edits the part in place and JoinParts picks it up.
  auto& [name, content] = AnyOf(parts, random);
  if (name.ends_with(".bin")) {
    MutateRecords(content, random);
  } else if (content.ends_with('>') || content.starts_with('<')) {
    MutateMarkup(content, random);
  } else {
    MutateBytes(content);
  }
  text = JoinParts(parts);
}

std::size_t MutateInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                        Mutator mutate) {
  Random random(seed);
  const Input input(data, size);
  std::string options(input.options);
  std::string body(input.body);
  // An input shorter than the options is filled up with zero bytes, so that the body starts at the
  // same offset in every result.
  options.resize(Input::kOptionsSize);
  if (OneIn(10, random)) AnyOf(options, random) = static_cast<char>(random());
  // The body is changed at least once in every call, whether or not an option byte was, and twice
  // on average.
  do {
    mutate(body, random);
  } while (OneIn(2, random));
  // The copy stops at maxSize, so a body that has grown too long loses its end while the options
  // in front stay.
  return (options + body).copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace XlsxMultiplatform::fuzz
