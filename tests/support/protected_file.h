// Compound files and protected packages, written without any of the module's code.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace XlsxMultiplatform::testing {

using Streams = std::vector<std::pair<std::u16string, std::string>>;

/// The directory is sector 0 and the allocation table comes last. 512 bytes a sector make version 3, 4096
/// version 4.
std::string MakeCompoundFile(const Streams& streams, std::size_t sectorSize = 512);

struct AgileSettings {
  std::string hash = "SHA512";
  int keyBits = 256;
  bool usesFeedback = false;  ///< CFB in the place of CBC
};

/// These give the "EncryptionInfo" stream and then the "EncryptedPackage" stream.
Streams EncryptAgile(std::string_view package, std::u16string_view password,
                     const AgileSettings& settings = {});
Streams EncryptStandard(std::string_view package, std::u16string_view password, int keyBits);

}  // namespace XlsxMultiplatform::testing
