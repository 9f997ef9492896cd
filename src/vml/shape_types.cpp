/*
 * Finds the definition of a shape type by number, first swapping an alias for the number whose
 * definition it shares and then searching the six families in turn. The tables belong to the
 * family functions; only the aliases are kept here.
 */
#include "vml/shape_types.h"

#include <algorithm>

namespace XlsxMultiplatform::vml {
namespace {

struct Alias {
  std::int32_t number;
  // The number to look up instead; its row is shared, so nothing is copied for the alias.
  std::int32_t original;
};

constexpr Alias kAliases[] = {
    {109, 1},    // FlowChartProcess
    {110, 4},    // FlowChartDecision
    {181, 180},  // AccentBorderCallout90
};

}  // namespace

const ShapeType* FindShapeType(std::int32_t number) {
  const Alias* alias = std::ranges::find(kAliases, number, &Alias::number);
  // Replaced once only, so an original must not itself be an alias. For 109 the search goes on
  // with 1, and the row that comes back has the number 1, not 109.
  if (alias != std::end(kAliases)) number = alias->original;
  for (const auto family :
       {BasicTypes(), ArrowTypes(), FlowchartTypes(), CalloutTypes(), StarTypes(), BannerTypes()}) {
    const auto type = std::ranges::find(family, number, &ShapeType::number);
    // The pointer is to the element the span views, not to the span, which is gone after the loop.
    // Were a number in two families, the earlier family would win.
    if (type != family.end()) return &*type;
  }
  return nullptr;
}

}  // namespace XlsxMultiplatform::vml
