#pragma once

#include <optional>

#include "render/page_cells.h"

namespace XlsxMultiplatform {

/// Takes the upright grid lines and borders out from under texts that run over their neighbours.
class TextBackground {
 public:
  explicit TextBackground(const PageContext& page);

  /// Paints over the column edges of `row` between `left` and `right`, in sheet pixels.
  void ClearTextBkgnd(const PageRow& row, double left, double right) const;

 private:
  /// The colour that hides the line between two cells; nothing when there is none to hide.
  std::optional<Color> GetCoverColor(const MyXlsxObject& before, const MyXlsxObject& after) const;

  const PageContext& m_page;
  RangeIndex m_tables;  ///< those on the page
};

}  // namespace XlsxMultiplatform
