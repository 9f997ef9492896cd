// The two commands that print.
#pragma once

#include "document.h"

namespace zfx {

void PrintInfo(Document& document, bool asJson);
void PrintProperties(Document& document, bool asJson);

}  // namespace zfx
