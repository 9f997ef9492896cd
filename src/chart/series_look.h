#pragma once

#include "chart/parse_look.h"

namespace XlsxMultiplatform::chart {

/// Reads the fills, lines and markers of the series of one chart-type element.
class SeriesLook {
 public:
  SeriesLook(XmlNode typeElement, _CHARTTYPE type, std::size_t seriesCount, const GeneralProperties& context);

  /// `series` has its points.
  void Parse(XmlNode element, Series& series) const;

 private:
  void ParseLineSeries(XmlNode element, std::size_t idx, Series& series) const;
  _Marker ParseMarker(XmlNode element, std::size_t idx) const;
  void ParsePointFormats(XmlNode element, Series& series) const;

  const GeneralProperties& m_context;
  _CHARTTYPE m_type;
  AutoColors m_colors;
  bool m_showsLines = false;
  bool m_showsMarkers = false;
  bool m_isFilledRadar = false;
};

}  // namespace XlsxMultiplatform::chart
