/*
 * Turns the XML of a shape's outline into paths whose coordinates are still formulas. Words are
 * resolved to operands here, once, so a geometry can be evaluated for many box sizes without its
 * XML. Unknown commands are skipped.
 */
#include "shapes/geometry.h"

#include "base/limits.h"
#include "base/name_table.h"

namespace XlsxMultiplatform::shapes {
namespace {

constexpr Named<PathVerb> kVerbs[] = {
    {"a:moveTo", PathVerb::MoveTo},
    {"a:lnTo", PathVerb::LineTo},
    {"a:quadBezTo", PathVerb::QuadBezierTo},
    {"a:cubicBezTo", PathVerb::CubicBezierTo},
    {"a:arcTo", PathVerb::ArcTo},
    {"a:close", PathVerb::Close},
};

constexpr Named<PathFill> kFills[] = {
    {"", PathFill::Normal},
    {"norm", PathFill::Normal},
    {"normal", PathFill::Normal},
    {"darken", PathFill::Darken},
    {"darkenLess", PathFill::DarkenLess},
    {"lighten", PathFill::Lighten},
    {"lightenLess", PathFill::LightenLess},
};

PathCommand ReadCommand(PathVerb verb, XmlNode element, const Guides& guides) {
  const auto read = [&](XmlNode node, const char* name) { return guides.Resolve(XmlAttribute(node, name)); };
  if (verb == PathVerb::ArcTo) {
    // An arc has no points; its four values are attributes of the element itself.
    return {verb, {read(element, "wR"), read(element, "hR"), read(element, "stAng"), read(element, "swAng")}};
  }
  PathCommand command{verb};
  XmlNode point = XmlChild(element, "a:pt");
  // Three points fill the six operands and further ones are ignored. Operands without a point keep
  // the factor 0 and so evaluate to 0.
  for (std::size_t at = 0; point && at < command.operands.size(); at += 2) {
    command.operands[at] = read(point, "x");
    command.operands[at + 1] = read(point, "y");
    point = XmlNextSibling(point, "a:pt");
  }
  return command;
}

_SHAPEPATH ReadPath(XmlNode element, const Guides& guides) {
  // A word that kFills lacks gives None, so such a path is not filled.
  _SHAPEPATH path{.fill = FindNamed(kFills, XmlAttribute(element, "fill")).value_or(PathFill::None),
                  .stroke = XmlBool(element, "stroke", true),
                  .size = {XmlDouble(element, "w"), XmlDouble(element, "h")}};
  for (const XmlNode command : element.children()) {
    // The limit counts the commands kept, not the elements read; the rest of a longer path is
    // dropped.
    if (path.commands.size() == limits::kMaxPathCommands) break;
    if (const std::optional<PathVerb> verb = FindNamed(kVerbs, command.name())) {
      path.commands.push_back(ReadCommand(*verb, command, guides));
    }
  }
  return path;
}

}  // namespace

// The guides have to be complete before the paths are read, since Resolve looks names up at once
// and an unknown one becomes 0.
Geometry::Geometry(XmlNode element) : guides(element) {
  for (const XmlNode path : XmlChildren(XmlChild(element, "a:pathLst"), "a:path")) {
    paths.push_back(ReadPath(path, guides));
  }
}

}  // namespace XlsxMultiplatform::shapes
