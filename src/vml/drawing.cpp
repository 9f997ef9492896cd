/*
 * Draws one object of a sheet's VML drawing by dispatching on its element name. DrawVmlDrawing
 * sends a `v:group` through DrawGroup, where a GroupSpace built from the group's coordinate
 * attributes turns a child's style into a box on the sheet, and DrawChild then draws it as a typed
 * shape or a rounded rectangle. A `v:shape` at the top level goes to DrawPictureOrControl instead,
 * so its shape type is not read here. The DrawingContext is handed down all the way with the
 * engine, the resolution and the picture loader.
 */
#include "vml/drawing.h"

#include "vml/controls.h"
#include "vml/paint.h"
#include "vml/shape.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

_VMLSTYLE ReadStyle(const DrawingContext& context, XmlNode element) {
  return ParseVmlStyle(XmlAttribute(element, "style"), context.resolution);
}

/// Maps the units of a group's children to the sheet.
class GroupSpace {
 public:
  GroupSpace(const DrawingContext& context, XmlNode group, const Z_RECTD& box) : m_box(box) {
    double pair[2] = {};
    const auto readPair = [&](const char* attribute, Z_POINTD absent) {
      VmlParseNumberList(XmlAttribute(group, attribute), context.resolution.x, pair);
      // Whether the attribute exists, not what was parsed, decides between the pair and the
      // fallback. Truncation comes last, so it applies to the fallback too: a box 120.7 wide gives
      // a size of 120.
      const Z_POINTD point = XmlHas(group, attribute) ? Z_POINTD{pair[0], pair[1]} : absent;
      return Z_POINTD{std::trunc(point.x), std::trunc(point.y)};
    };
    m_origin = readPair("coordorigin", {});
    m_size = readPair("coordsize", {box.width, box.height});
  }

  // Place divides by the size, so this must be checked first. A size below one unit has already
  // been truncated to 0 and counts as empty.
  bool IsEmpty() const { return m_size.x <= 0 || m_size.y <= 0; }

  /// The child's box before it is turned. One that will lie on its side is stretched along the other axes.
  Z_RECTD Place(const _VMLSTYLE& child) const {
    const Z_POINTD scale{m_box.width / m_size.x, m_box.height / m_size.y};
    // The remainder lies between -90 and 90, so turns of 45 to 135 and of 225 to 315 degrees count
    // as on its side, ends included.
    const bool isOnItsSide = std::abs(std::remainder(child.rotation, 180)) >= 45;
    const double width = child.width * (isOnItsSide ? scale.y : scale.x);
    const double height = child.height * (isOnItsSide ? scale.x : scale.y);
    // Half the difference in size is added to keep the centre where plain scaling puts it. With
    // scales 2 and 1 and both origins at 0, a child of 40 by 20 at (10, 20) turned by 90 degrees
    // becomes 40 by 40 at (40, 10), and its centre stays at (60, 30).
    return {m_box.x + (child.left - m_origin.x) * scale.x + (child.width * scale.x - width) / 2,
            m_box.y + (child.top - m_origin.y) * scale.y + (child.height * scale.y - height) / 2, width,
            height};
  }

 private:
  Z_RECTD m_box;
  Z_POINTD m_origin{};
  Z_POINTD m_size{};
};

/// Turns and then mirrors about `centre`.
Z_MATRIX GetOrientation(const _VMLSTYLE& style, Z_POINTD centre) {
  Z_MATRIX matrix{};
  Z_Matrix_RotateAt(&matrix, style.rotation, centre.x, centre.y);
  Z_Matrix_ScaleAt(&matrix, style.flipX ? -1 : 1, style.flipY ? -1 : 1, centre.x, centre.y);
  return matrix;
}

std::int32_t ReadShapeType(XmlNode shape) {
  constexpr std::string_view kPrefix = "#_x0000_t";
  const std::string_view type = XmlAttribute(shape, "type");
  // Both "#_x0000_t75" and "75" give 75; text that holds no integer gives 0.
  return ReadInteger(type.substr(type.starts_with(kPrefix) ? kPrefix.size() : 0)).value_or(0);
}

AdjustValues ReadAdjustValues(const DrawingContext& context, XmlNode shape) {
  std::array<double, std::tuple_size_v<AdjustValues>> numbers{};
  // kDefaultAdjust marks a value that the list does not set; GetVmlShapeDefinition replaces it
  // with the type's own.
  numbers.fill(kDefaultAdjust);
  VmlParseNumberList(XmlAttribute(shape, "adj"), context.resolution.x, numbers);
  AdjustValues adjust{};
  std::ranges::transform(numbers, adjust.begin(), Truncate<std::int32_t>);
  return adjust;
}

void DrawTypedShape(const DrawingContext& context, XmlNode shape, const Z_RECTD& box) {
  // Only a pen and a brush are given, so the line ends stay None and no heads are drawn.
  DrawVmlShape(context.engine, box, ReadShapeType(shape), ReadAdjustValues(context, shape),
               {MakeStrokePen(context, shape, kBlack), MakeFillBrush(context, shape)});
}

void DrawRoundRect(const DrawingContext& context, XmlNode shape, const Z_RECTD& box) {
  const std::string_view arcSize = shape.attribute("arcsize").as_string("0.2");
  const double share = VmlLengthToPixels(arcSize, context.resolution.x) / (arcSize.ends_with('%') ? 100 : 1);
  // The clamp keeps the radius within half the shorter side: a share of 0.2 in a box of 100 by 50
  // gives 5.
  const double radius = std::min(box.width, box.height) / 2 * std::clamp(share, 0.0, 1.0);
  AddDrawRoundRect(context.engine, SetDrawPen(context.engine, SolidPen(kBlack)),
                   MakeFillBrush(context, shape), box, radius, radius);
}

void DrawChild(const DrawingContext& context, XmlNode child, const GroupSpace& space) {
  const bool isTyped = XmlIsNamed(child, "v:shape");
  if (!isTyped && !XmlIsNamed(child, "v:roundrect")) return;
  const _VMLSTYLE style = ReadStyle(context, child);
  const Z_RECTD box = space.Place(style);
  // The sum is infinite or NaN as soon as one of its parts is, so one test covers position, size
  // and angle.
  if (style.hidden || !std::isfinite(Right(box) + Bottom(box) + style.rotation)) return;

  // Declared outside the block so that the transform still holds while the shape is drawn below.
  std::optional<TransformScope> orientation;
  if (style.rotation != 0 || style.flipX || style.flipY) {
    orientation.emplace(context.engine, GetOrientation(style, Center(box)));
  }
  (isTyped ? DrawTypedShape : DrawRoundRect)(context, child, box);
}

void DrawGroup(const DrawingContext& context, XmlNode group, const GroupSpace& space) {
  if (space.IsEmpty()) return;
  std::size_t count = 0;
  for (const XmlNode child : group.children()) {
    DrawChild(context, child, space);
    // Children that draw nothing count as well, so a long run of them still reaches the timeout
    // check.
    context.poll.CheckTimeoutAt(++count);
  }
}

void DrawPicture(const DrawingContext& context, XmlNode imageData, const Z_RECTD& box) {
  if (const Bitmap* picture = context.loadPicture(XmlAttribute(imageData, "o:relid"))) {
    AddDrawImage(context.engine, *picture, box);
  }
}

void DrawPictureOrControl(const DrawingContext& context, XmlNode shape, const Z_RECTD& box) {
  // A picture takes precedence: with `v:imagedata` present, the client data is not looked at.
  if (const XmlNode imageData = XmlChild(shape, "v:imagedata")) return DrawPicture(context, imageData, box);
  const std::string_view objectType = XmlAttribute(XmlChild(shape, "x:ClientData"), "ObjectType");
  if (objectType == "Checkbox") DrawVmlCheckbox(context, shape, box);
  if (objectType == "Button") DrawVmlButton(context, shape, box);
}

}  // namespace

void DrawVmlDrawing(const DrawingContext& context, XmlNode element, const Z_RECTD& box) {
  // The element's own style serves only for its hidden flag here; a turn or flip given there is
  // not applied to a group or a picture.
  if (ReadStyle(context, element).hidden || !HasArea(box)) return;
  if (XmlIsNamed(element, "v:group")) DrawGroup(context, element, GroupSpace(context, element, box));
  if (XmlIsNamed(element, "v:shape")) DrawPictureOrControl(context, element, box);
}

}  // namespace XlsxMultiplatform::vml
