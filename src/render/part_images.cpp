#include "render/part_images.h"

#include "base/limits.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {
namespace {

std::uint64_t BytesOf(const Bitmap& image) {
  return image.HasPixels() ? std::uint64_t{image.Handle()->BytesPerLine} * image.Height() : 0;
}

}  // namespace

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

/// A picture is kept only while the page's room also holds two working copies of it, such as a recoloured
/// one and the same shrunk, which are made and dropped while it is drawn.
bool PartImages::MakeRoomFor(const Bitmap& image) {
  constexpr std::uint64_t kWorkingCopies = 2;
  const std::uint64_t bytes = BytesOf(image);
  return m_package.RoomLeft() / (1 + kWorkingCopies) >= bytes && m_package.TryToKeep(bytes);
}

const Bitmap* PartImages::LoadPartImage(const std::string& partName) {
  const auto [entry, isNew] = m_images.try_emplace(partName);
  Bitmap& image = entry->second;
  if (isNew) {
    if (m_surplus) Forget(*std::exchange(m_surplus, std::nullopt));
    image = Decode(partName);
    if (!MakeRoomFor(image)) image = Bitmap();
    const std::uint64_t bytes = BytesOf(image);
    if (m_keptBytes + bytes <= limits::kMaxKeptImageBytes) {
      m_keptBytes += bytes;
    } else {
      m_surplus = partName;
    }
  }
  return image.HasPixels() && HasArea(image.Area()) ? &image : nullptr;
}

void PartImages::Forget(const std::string& partName) {
  const auto found = m_images.find(partName);
  m_package.Release(BytesOf(found->second));
  m_images.erase(found);
}

PictureLoader PartImages::LoaderFor(const Relationships& relationships) {
  return [this, &relationships](std::string_view id) {
    const Relationship* part = relationships.FindRelationshipById(id);
    return part && m_decode ? LoadPartImage(part->path) : nullptr;
  };
}

}  // namespace XlsxMultiplatform
