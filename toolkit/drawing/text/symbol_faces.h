// Symbol faces keep pictures at the codes of ordinary letters. Their texts are drawn as the Unicode
// characters that they mean, so that a tick is a tick on every machine.
#pragma once

#include <string_view>

namespace zbdrw {

struct SymbolFace;

/// Null for an ordinary face.
const SymbolFace* FindSymbolFace(std::u16string_view name);

/// The character that `code` shows in the face, or in an ordinary one when `face` is null.
char32_t MeaningOf(char32_t code, const SymbolFace* face);

}  // namespace zbdrw
