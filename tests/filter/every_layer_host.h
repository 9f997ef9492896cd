// A host of the workbook with every layer, for the tests that disturb its requests.
#pragma once

#include "support/every_layer.h"
#include "support/fake_host.h"
#include "support/protected_file.h"

namespace XlsxMultiplatform::testing {

enum class Protection { None, Password };

inline const std::string& EveryLayerFile(Protection protection) {
  static const std::string plain = EveryLayerWorkbook();
  static const std::string encrypted = MakeCompoundFile(EncryptAgile(plain, u"secret"));
  return protection == Protection::None ? plain : encrypted;
}

/// Asks for all of the first sheet, and answers the password callback.
struct EveryLayerHost : FakeHost {
  explicit EveryLayerHost(Protection protection = Protection::None, const Exports& exports = LinkedExports())
      : FakeHost(EveryLayerFile(protection), exports) {
    flags = ZOZ_GRID_LINES;
    pageWidth = kEveryLayerWidth;
    pageHeight = kEveryLayerHeight;
    passwords.pfnPassword = [](const char16_t*, const char16_t** password, void*) {
      *password = Z_AllocCallbackString(u"secret");
      return std::int32_t{Z_SUCCESS};
    };
  }
};

/// Page options that give the same pages but need a parse of their own: without ZOZ_MARGINS no margin shows.
inline constexpr auto kOtherOptions = [](auto& request) { request.RasterizeDocOptions.dRightMargin = 1; };

}  // namespace XlsxMultiplatform::testing
