#include "render/part_images.h"

#include "base/limits.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {

/// What the host did is known only afterwards. A picture that it began and gave up may have been of any size.
Bitmap PartImages::Decode(const std::string& partName) {
  constexpr std::uint64_t kStepsPerPixel = 1;
  Bitmap image;
  PassOverFailure([&] {
    const std::vector<std::uint8_t> file = m_package.ExtractPackagePart(partName);
    try {
      image = m_decode(file, ColorOrder::Bgr);
    } catch (const Failure& failure) {
      if (failure.GetStatus() == Status::ShortRead) m_poll.Charge(limits::kStepsPerDamagedImage);
    }
  });
  for (std::int32_t row = 0; row < image.Height(); ++row) m_poll.Charge(kStepsPerPixel * image.Width());
  return image;
}

const Bitmap* PartImages::LoadPartImage(const std::string& partName) {
  const auto [entry, isNew] = m_images.try_emplace(partName);
  Bitmap& image = entry->second;
  if (isNew) {
    if (m_surplus) m_images.erase(*std::exchange(m_surplus, std::nullopt));
    image = Decode(partName);
    const std::uint64_t bytes = std::uint64_t{image.Handle()->BytesPerLine} * image.Height();
    if (m_keptBytes + bytes <= limits::kMaxKeptImageBytes) {
      m_keptBytes += bytes;
    } else {
      m_surplus = partName;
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
