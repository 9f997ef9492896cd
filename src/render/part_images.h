#pragma once

#include <map>
#include <optional>
#include <string>

#include "draw/bitmap.h"
#include "package/relationships.h"

namespace XlsxMultiplatform {

/// The pictures of one page. Each part is decoded once, however often it is shown, for as long as the kept
/// pixels stay within limits::kMaxKeptImageBytes. Their memory is counted in the package's room, and a
/// picture for which the room is too small is left out.
class PartImages {
 public:
  PartImages(XlsxPackage& package, const ImageDecoder& decode, AbortPoll poll)
      : m_package(package), m_decode(decode), m_poll(poll) {}

  /// Null when the part is missing or damaged, or the host cannot decode it. Valid until the next call.
  const Bitmap* LoadPartImage(const std::string& partName);
  /// For the pictures that one part refers to. It must not outlive this object or `relationships`.
  PictureLoader LoaderFor(const Relationships& relationships);

 private:
  Bitmap Decode(const std::string& partName);
  bool MakeRoomFor(const Bitmap& image);
  void Forget(const std::string& partName);

  XlsxPackage& m_package;
  const ImageDecoder& m_decode;
  AbortPoll m_poll;
  std::map<std::string, Bitmap> m_images;  ///< without pixels where the part gave none
  std::uint64_t m_keptBytes = 0;
  std::optional<std::string>
      m_surplus;  ///< the latest image for which there was no room; it goes when another comes
};

}  // namespace XlsxMultiplatform
