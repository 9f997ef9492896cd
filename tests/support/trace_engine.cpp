/*
 * Writes drawing calls down as lines of text. The Create methods go through Make, which stores the
 * new object in m_objects and gives the caller a plain pointer; ReleaseObject takes it out again.
 * When a drawing or clip method runs, Show asks the objects for their descriptions, Join puts the
 * words together and Record adds the line, so a later change to a pen or path leaves earlier lines
 * as they were. The current transform is kept and traced, but not applied to the coordinates of
 * later lines.
 */
#include "support/trace_engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "kernel/unicode.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace zbdrw;

// These tables are indexed by the value of the enum, so their order must follow it. Join drops an
// empty word, which is how a default such as the first dash style leaves no trace.
constexpr std::array kDashNames = {"", "dash", "dot", "dashdot", "dashdotdot", "custom"};
constexpr std::array kHatchNames = {"cross", "diagonalcross", "rising", "falling", "horizontal", "vertical"};
constexpr std::array kAlignmentNames = {"near", "center", "far", "", "baseline"};
constexpr std::array kCombineNames = {"", "intersect", "union", "xor", "exclude"};

template <std::size_t kCount, typename Enum>
std::string NameOf(const std::array<const char*, kCount>& names, Enum value) {
  // at() throws std::out_of_range for a value beyond the table instead of reading past its end.
  return names.at(static_cast<std::size_t>(value));
}

/// The words that are not empty, with a blank between them.
std::string Join(std::initializer_list<std::string> words) {
  std::string line;
  // The blank goes in only between two words with content, so "rect", "" and "brush(#FFFF00)" give
  // "rect brush(#FFFF00)" with a single blank.
  for (const std::string& word : words) line += line.empty() || word.empty() ? word : " " + word;
  return line;
}

// Adding zero turns -0 into 0.
std::string Show(double number) { return fmt::format("{}", std::round(number * 100) / 100 + 0.0); }

std::string Show(Z_POINTD point) { return Show(point.x) + "," + Show(point.y); }

std::string Show(const Z_RECTD& rect) {
  return Show(Z_POINTD{rect.x, rect.y}) + " " + Show(rect.width) + "x" + Show(rect.height);
}

std::string Show(Color color) {
  return fmt::format("#{}{:02X}{:02X}{:02X}", color.alpha == 0xFF ? "" : fmt::format("{:02X}", color.alpha),
                     color.red, color.green, color.blue);
}

std::string Show(std::u16string_view text) { return '"' + zbkrn::ToUtf8(text) + '"'; }

// Show(double) has to be declared above this template: for a built-in type the call is bound to
// the overloads visible here, not to later ones.
template <typename Value>
std::string ShowAll(std::span<const Value> values) {
  std::string line;
  for (const Value& value : values) line = Join({line, Show(value)});
  return line;
}

std::string ShowArc(const Z_RECTD& box, double start, double sweep) {
  return Join({Show(box), "from", Show(start), "by", Show(sweep)});
}

/// An object of the trace engine.
class Described {
 public:
  virtual ~Described() = default;
  virtual std::string Describe() const = 0;
};

// A null pen or brush gives an empty word, which Join drops. The cast goes across from the
// library's interface to Described and throws std::bad_cast for an object that does not derive
// from both.
std::string Show(const Disposable* object) {
  return object ? dynamic_cast<const Described&>(*object).Describe() : "";
}

/// An object that is nothing but its description.
template <typename Interface>
class Fixed : public Interface, public Described {
 public:
  explicit Fixed(std::string description) : m_description(std::move(description)) {}
  std::string Describe() const override { return m_description; }

 private:
  std::string m_description;
};

class TracePen final : public Pen, public Described {
 public:
  TracePen(Color color, double width, DashStyle dash) : m_color(color), m_width(width), m_dash(dash) {}

  Color GetColor() const override { return m_color; }

  // Replaces the earlier pattern. Describe reads it at the time of drawing, so it may be set after
  // the pen is made.
  Result SetDashPattern(std::span<const double> lengths) override {
    m_pattern = ShowAll(lengths);
    return Z_SUCCESS;
  }

  std::string Describe() const override {
    return "pen(" + Join({Show(m_color), Show(m_width), NameOf(kDashNames, m_dash), m_pattern}) + ")";
  }

 private:
  Color m_color;
  double m_width;
  DashStyle m_dash;
  std::string m_pattern;
};

class TraceBrush final : public Fixed<SolidBrush> {
 public:
  explicit TraceBrush(Color color) : Fixed("brush(" + Show(color) + ")"), m_color(color) {}
  Color GetColor() const override { return m_color; }

 private:
  Color m_color;
};

class TraceFont final : public Font, public Described {
 public:
  // The face is copied, so the caller's text need not outlive the font. The sign of the size is
  // dropped: -11 and 11 give the same font.
  TraceFont(std::u16string_view face, double points, std::uint32_t style)
      : m_face(face), m_points(std::abs(points)), m_style(style) {}

  std::u16string_view GetFamilyName() const override { return m_face; }
  double Points() const { return m_points; }

  std::string Describe() const override {
    const auto nameIfSet = [this](FontStyle bit, const char* name) { return m_style & bit ? name : ""; };
    return "font(" +
           Join({zbkrn::ToUtf8(m_face), Show(m_points), nameIfSet(kBold, "bold"),
                 nameIfSet(kItalic, "italic"), nameIfSet(kUnderline, "underline"),
                 nameIfSet(kStrikeOut, "strikeout")}) +
           ")";
  }

 private:
  std::u16string m_face;
  double m_points;
  std::uint32_t m_style;
};

}  // namespace

/// A segment that starts where the last one ended adds only its end; one that starts elsewhere shows the line
/// that joins them. After an arc the start is always shown.
class TraceEngine::Path final : public GraphicsPath, public Described {
 public:
  explicit Path(TraceEngine& engine) : m_engine(engine) {}

  Result StartFigure() override {
    m_isOpen = false;
    return Z_SUCCESS;
  }

  // Without an open figure there is nothing to close, and no stray Z is written.
  Result CloseFigure() override { return m_isOpen ? AddAndEnd("Z") : Z_SUCCESS; }

  Result AddLine(Z_POINTD from, Z_POINTD to) override { return AddSegment(from, "L " + Show(to), to); }

  Result AddLines(std::span<const Z_POINTD> points) override {
    // Starts at 1, so an empty list or a single point adds nothing.
    for (std::size_t i = 1; i < points.size(); ++i) AddLine(points[i - 1], points[i]);
    return Z_SUCCESS;
  }

  Result AddBezier(Z_POINTD from, Z_POINTD control1, Z_POINTD control2, Z_POINTD to) override {
    return AddSegment(from, Join({"C", Show(control1), Show(control2), Show(to)}), to);
  }

  Result AddArc(const Z_RECTD& box, double start, double sweep) override {
    Add("A " + ShowArc(box, start, sweep));
    m_isOpen = true;
    // The end of the arc is not worked out. An empty m_end equals no shown point, so the next
    // segment of this figure writes its start as an "L".
    m_end.clear();
    return Z_SUCCESS;
  }

  Result AddPolygon(std::span<const Z_POINTD> points) override {
    // Leaves an open figure unclosed and makes the polygon start with its own M: 0,0 5,0 5,5 gives
    // "M 0,0 L 5,0 L 5,5 Z".
    StartFigure();
    AddLines(points);
    return CloseFigure();
  }

  Result AddString(Engine& /*engine*/, std::u16string_view text, const Font& font, Z_POINTD origin,
                   const StringFormat& format) override {
    return AddAndEnd(Join({"T", Show(text), "at", Show(origin), Show(&format), Show(&font)}));
  }

  // The data is a copy of the segments so far. It is a live object of the engine and has to be
  // released like a pen.
  Result GetPathData(PathData** data) const override {
    return m_engine.Make<Fixed<PathData>>(data, m_segments);
  }

  Result AddPathData(const PathData& data) override { return AddAndEnd(Show(&data)); }

  std::string Describe() const override { return "[" + m_segments + "]"; }

 private:
  void Add(const std::string& words) {
    m_segments += m_segments.empty() || words.empty() ? words : " " + words;
  }

  Result AddAndEnd(const std::string& words) {
    Add(words);
    return StartFigure();
  }

  Result AddSegment(Z_POINTD from, const std::string& words, Z_POINTD to) {
    // After a line from 0,0 to 5,0, one from 5,0 to 5,5 adds "L 5,5", while one from 9,9 to 9,12
    // adds "L 9,9 L 9,12". With no open figure the start is written as M.
    if (!m_isOpen || m_end != Show(from)) Add((m_isOpen ? "L " : "M ") + Show(from));
    Add(words);
    m_isOpen = true;
    m_end = Show(to);
    return Z_SUCCESS;
  }

  TraceEngine& m_engine;
  std::string m_segments;
  // Kept as shown text, so that points equal after rounding count as joined: 5.001 and 5 are both
  // "5".
  std::string m_end;
  bool m_isOpen = false;
};

// The caller gets a raw pointer while m_objects owns the object, so the pointer is good until
// ReleaseObject or the end of the engine.
template <typename Object, typename Interface, typename... Arguments>
Result TraceEngine::Make(Interface** object, Arguments&&... arguments) {
  auto made = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
  *object = made.get();
  // The key is converted to the Disposable base, as the argument of ReleaseObject is, so both use
  // the same address for an object.
  m_objects.emplace(*object, std::move(made));
  return Z_SUCCESS;
}

Result TraceEngine::Record(std::initializer_list<std::string> words) {
  m_lines.push_back(Join(words));
  return Z_SUCCESS;
}

std::vector<std::string> TraceEngine::Lines(std::string_view prefix) const {
  std::vector<std::string> lines;
  // The match is at the start of the line: "rect" does not find "roundrect", nor "clip" "unclip".
  std::ranges::copy_if(m_lines, std::back_inserter(lines),
                       [prefix](const std::string& line) { return line.starts_with(prefix); });
  return lines;
}

std::string TraceEngine::Text() const {
  std::string text;
  for (const std::string& line : m_lines) text += line + '\n';
  return text;
}

void TraceEngine::ReleaseObject(Disposable* object) {
  // Erasing the entry destroys the object. Null is accepted and does nothing.
  if (object && m_objects.erase(object) == 0) throw std::logic_error("released twice, or on another engine");
}

Result TraceEngine::CreatePen(Pen** pen, Color color, double width, DashStyle dash) {
  return Make<TracePen>(pen, color, width, dash);
}

Result TraceEngine::CreateSolidBrush(Brush** brush, Color color) { return Make<TraceBrush>(brush, color); }

Result TraceEngine::CreateHatchBrush(Brush** brush, HatchStyle hatch, Color foreground, Color background) {
  return Make<Fixed<Brush>>(
      brush, "brush(" + Join({Show(foreground), NameOf(kHatchNames, hatch), "on", Show(background)}) + ")");
}

Result TraceEngine::CreatePath(GraphicsPath** path) { return Make<Path>(path, *this); }

Result TraceEngine::CreateFont(Font** font, std::u16string_view face, double points, std::uint32_t style) {
  return Make<TraceFont>(font, face, points, style);
}

Result TraceEngine::CreateStringFormat(StringFormat** format, Alignment horizontal, Alignment vertical,
                                       std::uint32_t flags) {
  // If either alignment differs from near, both are written. With near twice and no flags the
  // description is empty and drops out of the line.
  const bool isDefault = horizontal == Alignment::Near && vertical == Alignment::Near;
  const std::string alignment =
      fmt::format("align({} {})", NameOf(kAlignmentNames, horizontal), NameOf(kAlignmentNames, vertical));
  return Make<Fixed<StringFormat>>(
      format, Join({isDefault ? "" : alignment, flags == 0 ? "" : fmt::format("flags({:#x})", flags)}));
}

Result TraceEngine::DrawLine(const Pen& pen, Z_POINTD from, Z_POINTD to) {
  return Record({"line", Show(from), Show(to), Show(&pen)});
}

Result TraceEngine::DrawPath(const Pen* pen, const Brush* brush, const GraphicsPath& path) {
  return Record({"path", Show(&path), Show(pen), Show(brush)});
}

Result TraceEngine::DrawRectangle(const Pen* pen, const Brush* brush, const Z_RECTD& rect) {
  return Record({"rect", Show(rect), Show(pen), Show(brush)});
}

Result TraceEngine::DrawRoundRect(const Pen* pen, const Brush* brush, const Z_RECTD& rect, double rx,
                                  double ry) {
  return Record({"roundrect", Show(rect), "radii", Show(Z_POINTD{rx, ry}), Show(pen), Show(brush)});
}

Result TraceEngine::DrawEllipse(const Pen* pen, const Brush* brush, const Z_RECTD& box) {
  return Record({"ellipse", Show(box), Show(pen), Show(brush)});
}

Result TraceEngine::DrawPie(const Pen* pen, const Brush* brush, const Z_RECTD& box, double start,
                            double sweep) {
  return Record({"pie", ShowArc(box, start, sweep), Show(pen), Show(brush)});
}

Result TraceEngine::DrawPolygon(const Pen* pen, const Brush* brush, std::span<const Z_POINTD> points,
                                FillMode mode) {
  return Record(
      {"polygon", ShowAll(points), mode == FillMode::Winding ? "winding" : "", Show(pen), Show(brush)});
}

Result TraceEngine::DrawImage(const _BITMAPHANDLE& bitmap, const Z_RECTD& destination, const Z_RECTD& source,
                              double opacity) {
  // Only the size of the bitmap is written, not its pixels. The opacity is left out at exactly 1.
  return Record({fmt::format("image {}x{}", bitmap.Width, bitmap.Height), Show(source), "to",
                 Show(destination), opacity == 1 ? "" : "opacity " + Show(opacity)});
}

Result TraceEngine::DrawStringAt(std::u16string_view text, const Font& font, const Brush& brush,
                                 Z_POINTD origin, const StringFormat& format) {
  return Record({"text", Show(text), "at", Show(origin), Show(&format), Show(&font), Show(&brush)});
}

Result TraceEngine::DrawStringInRect(std::u16string_view text, const Font& font, const Brush& brush,
                                     const Z_RECTD& rect, const StringFormat& format) {
  return Record({"text", Show(text), "in", Show(rect), Show(&format), Show(&font), Show(&brush)});
}

Result TraceEngine::MeasureString(std::u16string_view text, const Font& font, Z_POINTD* size) {
  const double em = dynamic_cast<const TraceFont&>(font).Points() * GetDpi() / 72;
  double lines = 1;
  double length = 0;
  double longest = 0;
  for (const char16_t unit : text) {
    // The comparison adds 1 for a line feed. u"ab\ncde" at 11 points has 2 lines, the longest of 3
    // units, which gives 21 by 36; empty text is 0 by 18.
    lines += unit == u'\n';
    length = unit == u'\n' ? 0 : length + 1;
    longest = std::max(longest, length);
  }
  *size = {longest * std::round(em / 2), lines * std::round(em * 1.2)};
  return Z_SUCCESS;
}

// The other transform methods change m_transform only through here, which keeps the stored matrix
// and the trace in step.
Result TraceEngine::SetTransform(const Z_MATRIX& matrix) {
  m_transform = matrix;
  return Record({"transform", Show(Z_Matrix_GetM11(&matrix)), Show(Z_Matrix_GetM12(&matrix)),
                 Show(Z_Matrix_GetM21(&matrix)), Show(Z_Matrix_GetM22(&matrix)),
                 Show(Z_Matrix_GetOffsetX(&matrix)), Show(Z_Matrix_GetOffsetY(&matrix))});
}

Result TraceEngine::ApplyTransform(const Z_MATRIX& matrix) {
  Z_MATRIX combined = m_transform;
  Z_Matrix_Prepend(&combined, &matrix);
  return SetTransform(combined);
}

Result TraceEngine::GetTransform(Z_MATRIX* matrix) const {
  *matrix = m_transform;
  return Z_SUCCESS;
}

// Goes back to the value m_transform starts with, and writes a line even when nothing changes.
Result TraceEngine::ResetTransform() { return SetTransform({}); }

// A clip is only written down: what is drawn outside it afterwards is still recorded.
Result TraceEngine::SetClipPath(const GraphicsPath& path, CombineMode mode) {
  return Record({"clip", NameOf(kCombineNames, mode), Show(&path)});
}

Result TraceEngine::SetClipRect(const Z_RECTD& rect, CombineMode mode) {
  return Record({"clip", NameOf(kCombineNames, mode), Show(rect)});
}

Result TraceEngine::ResetClip() { return Record({"unclip"}); }

}  // namespace XlsxMultiplatform::testing
