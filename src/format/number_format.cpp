#include "format/number_format.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "format/date_writer.h"
#include "format/general.h"
#include "format/number_writer.h"
#include "format/scanner.h"

namespace XlsxMultiplatform {
namespace {

using format::Condition;
using format::DatePicture;
using format::NumberPicture;
using format::Section;
using format::Token;
using format::TokenKind;

constexpr Condition kAnyValue{.below = true, .equal = true, .above = true};
constexpr Condition kPositive{.above = true};
constexpr Condition kNegative{.below = true};
constexpr Condition kZero{.equal = true};
constexpr Condition kNotNegative{.equal = true, .above = true};

/// A section for numbers, ready to be written.
struct Choice {
  Condition condition;
  /// The section itself marks a value as negative, so it is given the magnitude.
  bool marksSign = false;
  std::variant<NumberPicture, DatePicture> picture;
};

/// The fourth section is for texts, and so is a last one with "@". A lone "@" shows numbers as well.
std::optional<Section> TakeTextSection(std::vector<Section>& sections) {
  if (sections.size() < format::kMaxSections && !sections.back().Has(TokenKind::Text)) return std::nullopt;
  Section section = sections.back();
  if (sections.size() > 1) sections.pop_back();
  return section;
}

/// What a section without a condition of its own takes of the values that the earlier ones left.
Condition ImpliedCondition(const std::vector<Section>& sections, std::size_t index) {
  if (index == 0 && sections.size() > 1) return sections.size() == 2 ? kNotNegative : kPositive;
  const bool isForNegatives = index == 1 && (sections.size() == 3 || !sections.front().condition);
  return isForNegatives ? kNegative : kAnyValue;
}

bool StartsWithSign(const Section& section) {
  const auto isNumber = [](const Token& token) {
    return token.kind == TokenKind::Digit || token.kind == TokenKind::General;
  };
  return std::any_of(section.tokens.begin(), std::ranges::find_if(section.tokens, isNumber),
                     [](const Token& token) { return token.symbol == u'-' || token.symbol == u'('; });
}

/// The literals that can be seen.
std::u16string MarksOf(const Section& section) {
  std::u16string marks;
  for (const Token& token : section.tokens) {
    const bool isLiteral = token.kind == TokenKind::Literal || token.kind == TokenKind::Letters;
    if (isLiteral && token.symbol != u' ') marks += token.symbol;
  }
  return marks;
}

/// The section for negative values marks them, unless it does so by a colour alone, as in "0;[Red]0". One for
/// only some of them, such as "[<-99]", needs a "-" or "(" of its own.
bool MarksSign(const std::vector<Section>& sections, std::size_t index, const Condition& condition) {
  if (sections.size() == 1) return false;
  const Section& section = sections[index];
  const bool positivesAreTaken =
      std::any_of(sections.begin(), sections.begin() + index, [](const Section& earlier) {
        return earlier.condition == kPositive || earlier.condition == kNotNegative;
      });
  if (condition == kNegative || (condition == kAnyValue && positivesAreTaken)) {
    return !section.colored || MarksOf(section) != MarksOf(sections[index == 0 ? 1 : 0]);
  }
  return !condition.above && condition.limit <= 0 && StartsWithSign(section);
}

Choice ReadChoice(const std::vector<Section>& sections, std::size_t index) {
  const Section& section = sections[index];
  const Condition condition = section.condition.value_or(ImpliedCondition(sections, index));
  const bool marksSign = MarksSign(sections, index, condition);
  if (IsDateSection(section)) return {condition, marksSign, ReadDatePicture(section)};
  NumberPicture picture = ReadNumberPicture(section.tokens);
  picture.blankZero = index == 2 || condition == kZero;
  return {condition, marksSign, std::move(picture)};
}

FormatKind KindOf(const std::vector<Choice>& choices) {
  for (const Choice& choice : choices) {
    const auto* const number = std::get_if<NumberPicture>(&choice.picture);
    if (!number) return FormatKind::DateTime;
    if (number->kind != FormatKind::Number) return number->kind;
  }
  return FormatKind::Number;
}

bool IsGeneral(const std::vector<Section>& sections) {
  const Section& first = sections.front();
  return sections.size() == 1 && !first.condition && first.tokens.size() == 1 &&
         first.Has(TokenKind::General);
}

}  // namespace

struct NumberFormat::Analysis {
  FormatKind kind = FormatKind::Number;
  std::vector<Choice> choices;
  std::optional<Section> textSection;
  /// "[>0]0" leaves zero out on purpose; any other value that no section takes is shown as General.
  bool hidesZero = false;
};

NumberFormat::NumberFormat(std::u16string_view code) {
  if (code.empty()) return;
  std::vector<Section> sections = format::ScanFormatCode(code);
  Analysis analysis{.textSection = TakeTextSection(sections)};
  for (std::size_t i = 0; i < sections.size(); ++i) {
    analysis.choices.push_back(ReadChoice(sections, i));
    if (sections[i].condition == kPositive || sections[i].condition == kNegative) analysis.hidesZero = true;
  }
  analysis.kind = IsGeneral(sections) ? FormatKind::General : KindOf(analysis.choices);
  m_analysis = std::make_shared<const Analysis>(std::move(analysis));
}

FormatKind NumberFormat::Kind() const { return m_analysis ? m_analysis->kind : FormatKind::General; }

std::u16string NumberFormat::Format(double value, DateSystem system) const {
  if (std::isnan(value)) value = 0;
  if (!m_analysis || std::isinf(value)) return ShortGeneralText(value);
  for (const Choice& choice : m_analysis->choices) {
    if (!choice.condition.Holds(value)) continue;
    const double shown = choice.marksSign ? std::abs(value) : value;
    if (const auto* const number = std::get_if<NumberPicture>(&choice.picture)) {
      return WriteNumber(*number, shown);
    }
    std::optional<std::u16string> date = WriteDateTime(std::get<DatePicture>(choice.picture), shown, system);
    return date ? std::move(*date) : ShortGeneralText(value);
  }
  return value == 0 && m_analysis->hidesZero ? u"" : ShortGeneralText(value);
}

std::optional<std::u16string> NumberFormat::FormatText(std::u16string_view text) const {
  if (!m_analysis || !m_analysis->textSection) return std::nullopt;
  std::u16string shown;
  std::u16string_view unplaced = text;  // Placed once, so that a code cannot multiply a long text.
  for (const Token& token : m_analysis->textSection->tokens) {
    if (token.kind == TokenKind::Text || token.kind == TokenKind::General) {
      shown += std::exchange(unplaced, {});
    } else {
      shown.append(token.length, token.symbol);
    }
  }
  if (shown == text) return std::nullopt;
  return shown;
}

}  // namespace XlsxMultiplatform
