// A host of the workbooks with every layer, for the tests that disturb its requests.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "support/every_layer.h"
#include "support/fake_host.h"
#include "support/protected_file.h"

namespace XlsxMultiplatform::testing {

/// Each format, and each inside one kind of encryption.
enum class Document { Xml, Binary, XmlInAgile, BinaryInStandard };

inline constexpr std::array kEveryDocument = {Document::Xml, Document::Binary, Document::XmlInAgile,
                                              Document::BinaryInStandard};

inline std::string_view NameOf(Document document) {
  constexpr std::string_view kNames[] = {"Xml", "Binary", "XmlInAgile", "BinaryInStandard"};
  return kNames[static_cast<std::size_t>(document)];
}

inline void PrintTo(Document document, std::ostream* out) { *out << NameOf(document); }
inline constexpr std::u16string_view kEveryLayerPassword = u"secret";

inline const std::string& EveryLayerFile(Document document) {
  static const std::array files = [] {
    const std::string xml = EveryLayerWorkbook();
    const std::string binary = EveryLayerBinaryWorkbook();
    return std::array{xml, binary, MakeCompoundFile(EncryptAgile(xml, kEveryLayerPassword)),
                      MakeCompoundFile(EncryptStandard(binary, kEveryLayerPassword, 128))};
  }();
  return files.at(static_cast<std::size_t>(document));
}

inline bool IsProtected(Document document) {
  return document == Document::XmlInAgile || document == Document::BinaryInStandard;
}

/// Asks for all of the first sheet, and answers the password callback.
struct EveryLayerHost : FakeHost {
  explicit EveryLayerHost(Document document = Document::Xml, const Exports& exports = LinkedExports())
      : FakeHost(EveryLayerFile(document), exports) {
    flags = ZOZ_GRID_LINES;
    pageWidth = kEveryLayerWidth;
    pageHeight = kEveryLayerHeight;
    passwords.pfnPassword = [](const char16_t*, const char16_t** password, void*) {
      *password = Z_AllocCallbackString(kEveryLayerPassword.data());
      return std::int32_t{Z_SUCCESS};
    };
  }
};

/// Page options that give the same pages but need a parse of their own: without ZOZ_MARGINS no margin shows.
inline constexpr auto kOtherOptions = [](auto& request) { request.RasterizeDocOptions.dRightMargin = 1; };

}  // namespace XlsxMultiplatform::testing
