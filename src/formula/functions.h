// The bodies of the worksheet functions. The function table has checked the number of their arguments and
// converted them.
#pragma once

#include "formula/operation.h"

namespace XlsxMultiplatform::formula {

// logical_functions.cpp
ExcelValue FnAND(const Call& call);
ExcelValue FnFALSE(const Call& call);
ExcelValue FnIF(const Call& call);
ExcelValue FnIFERROR(const Call& call);
ExcelValue FnISERR(const Call& call);
ExcelValue FnISERROR(const Call& call);
ExcelValue FnNOT(const Call& call);
ExcelValue FnOR(const Call& call);
ExcelValue FnTRUE(const Call& call);

// math_functions.cpp
ExcelValue FnEVEN(const Call& call);
ExcelValue FnINT(const Call& call);
ExcelValue FnMOD(const Call& call);
ExcelValue FnODD(const Call& call);
ExcelValue FnRAND(const Call& call);

// range_functions.cpp
ExcelValue FnAVERAGE(const Call& call);
ExcelValue FnCOLUMN(const Call& call);
ExcelValue FnMAX(const Call& call);
ExcelValue FnMEDIAN(const Call& call);
ExcelValue FnMIN(const Call& call);
ExcelValue FnROW(const Call& call);
ExcelValue FnSUM(const Call& call);

// text_functions.cpp
ExcelValue FnCONCATENATE(const Call& call);
ExcelValue FnLEFT(const Call& call);

// date_functions.cpp
ExcelValue FnDATEDIF(const Call& call);
ExcelValue FnNOW(const Call& call);
ExcelValue FnTODAY(const Call& call);
ExcelValue FnWEEKDAY(const Call& call);

}  // namespace XlsxMultiplatform::formula
