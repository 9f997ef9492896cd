#pragma once

#include "document.h"
#include "settings.h"

namespace zfx {

/// Draws the chosen pages, several at once, into their files or in their order to stdout. The first page that
/// fails stops the others.
void RenderPages(Document& document, const Settings& settings);

}  // namespace zfx
