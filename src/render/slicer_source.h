// What a slicer shows, gathered from the parts that describe it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/page_context.h"

namespace XlsxMultiplatform {

struct _SLICERITEM {
  std::u16string caption;  ///< never empty
  bool selected = true;
  bool noData = false;
};

struct Slicer {
  std::span<const _SLICERITEM> items;
  std::int32_t columnCount = 1;
  double rowHeight = 0;  ///< EMU
};

/// The slicers of one page's sheet. It reads each part once; one that cannot be read throws.
class SlicerSource {
 public:
  explicit SlicerSource(const PageContext& page);

  /// Without items when the sheet has no slicer of that name, or the workbook not its cache.
  Slicer Find(const std::u16string& name);
  /// What the workbook's first slicer style gives an item in that state.
  const Dxf& GetFormat(const _SLICERITEM& item) const { return m_formats[2 * item.selected + item.noData]; }

 private:
  struct Entry {
    XmlNode element;
    std::optional<Slicer> resolved;
  };

  struct Cache {
    XmlNode definition;
    std::optional<std::vector<_SLICERITEM>> items;
  };

  /// The root elements of the XML parts of a type; they live as long as this object.
  std::vector<XmlNode> LoadParts(const Relationships& relationships, std::string_view type);
  Slicer Resolve(XmlNode element);
  void ReadStyle(XmlNode styleSheet);
  std::vector<_SLICERITEM> GetSlicerTabularData(XmlNode cache);

  const PageContext& m_page;
  std::vector<XmlDocument> m_documents;
  std::map<std::u16string, Entry> m_slicers;  ///< these two by name
  std::map<std::string_view, Cache> m_caches;
  std::optional<std::vector<XmlNode>> m_pivotCaches;
  std::size_t m_pivotCacheBytes = 0;  ///< of their markup, which is searched for each cache
  std::array<Dxf, 4> m_formats;
};

}  // namespace XlsxMultiplatform
