// The formula language in which a geometry works out its coordinates from the size of its box.
#pragma once

#include <zembra/kernel.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/xml.h"

namespace XlsxMultiplatform::shapes {

/// A number, a share of the box or a guide, as a multiple of one of the values that Guides::Evaluate gives.
struct Operand {
  std::size_t slot = 0;
  double factor = 0;

  double In(std::span<const double> values) const { return values[slot] * factor; }
};

/// A value that a shape gives one of its preset's adjust guides.
struct AdjustValue {
  std::string_view name;
  double value = 0;
};

/// The guides of an `a:avLst` whose formula is a plain number.
std::vector<AdjustValue> ReadAdjustValues(XmlNode list);

/// The guides of one geometry, with every name looked up once.
class Guides {
 public:
  /// Reads the `a:avLst` and the `a:gdLst` among the children of `geometry`.
  explicit Guides(XmlNode geometry);

  /// What a word of a formula or a path stands for; 0 for an unknown name. Where a name is given to several
  /// guides, the latest counts.
  Operand Resolve(std::string_view token) const;
  /// The values for a box of that size. A division by zero flows on as infinity or NaN.
  std::vector<double> Evaluate(Z_POINTD size, std::span<const AdjustValue> adjustValues) const;

 private:
  struct Guide {
    double (*operation)(double x, double y, double z);
    std::array<Operand, 3> operands;
  };

  void Add(XmlNode guide);

  std::vector<Guide> m_guides;
  std::vector<std::string> m_adjustNames;  ///< of the first guides
  std::map<std::string, std::size_t, std::less<>> m_slots;
};

/// An angle of a geometry, which is in 60000ths of a degree.
double ToRadians(double angle);

}  // namespace XlsxMultiplatform::shapes
