#include "render/part_images.h"

#include "base/limits.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {

const Bitmap* PartImages::LoadPartImage(const std::string& partName) {
  const auto [entry, isNew] = m_images.try_emplace(partName);
  Bitmap& image = entry->second;
  if (isNew) {
    PassOverFailure([&] { image = m_decode(m_package.ExtractPackagePart(partName), ColorOrder::Bgr); });
    const std::uint64_t bytes = std::uint64_t{image.Handle()->BytesPerLine} * image.Height();
    if (m_keptBytes + bytes <= limits::kMaxKeptImageBytes) {
      m_keptBytes += bytes;
    } else {
      m_images.erase(std::exchange(m_surplusName, partName));
    }
  }
  return image.HasPixels() && HasArea(image.Area()) ? &image : nullptr;
}

PictureLoader PartImages::LoaderFor(const Relationships& relationships) {
  return [this, &relationships](std::string_view id) {
    const Relationship* part = relationships.FindRelationshipById(id);
    return part && m_decode ? LoadPartImage(part->path) : nullptr;
  };
}

}  // namespace XlsxMultiplatform
