#pragma once

#include <zembra/drawing.h>

namespace XlsxMultiplatform::testing {

/// Makes a kind of engine the toolkit's default for as long as it lives.
class EngineKindScope {
 public:
  explicit EngineKindScope(zbdrw::EngineType kind) { Z_Drw_SetDefaultEngine(kind); }
  EngineKindScope(const EngineKindScope&) = delete;
  EngineKindScope& operator=(const EngineKindScope&) = delete;
  ~EngineKindScope() { Z_Drw_SetDefaultEngine(m_before); }

 private:
  zbdrw::EngineType m_before = Z_Drw_GetDefaultEngine();
};

}  // namespace XlsxMultiplatform::testing
