// Where the lines of a text stand in their cell.
#pragma once

#include "layout/text_box.h"
#include "model/workbook.h"

namespace XlsxMultiplatform {

enum class TextSide { Left, Center, Right };

/// By the format, or else by the kind of value and by the direction of `text` in `font`.
TextSide GetTextSide(const CellXf& format, CellType type, std::u16string_view text, const _DOC_LOGFONT& font);

/// The top of the first line.
double GetTextTop(const CellXf& format, FileFormat fileFormat, const _XLSTEXTBOX& box, const Z_RECTD& rect);

}  // namespace XlsxMultiplatform
