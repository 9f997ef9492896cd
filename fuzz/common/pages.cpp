#include "common/pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/input.h"
#include "render/drawing_fixture.h"
#include "support/fake_host.h"
#include "support/little_endian.h"

namespace XlsxMultiplatform::fuzz {
namespace {

using namespace testing;

/// Pixels cost time and reach no further code: of a middling page only the corner is asked for, and of a
/// large one a thumbnail.
constexpr std::int32_t kCornerSide = 500;
constexpr std::int32_t kLargeSide = 4000;
constexpr std::int32_t kThumbnailSide = 150;

/// The first byte is the flags. Of the second, two bits are the resolution, three the size mode, and one asks
/// for a thumbnail.
class Options {
 public:
  explicit Options(std::string_view bytes) { std::ranges::copy(bytes, m_bytes); }

  std::uint32_t Flags() const { return m_bytes[0]; }
  bool WantsThumbnail() const { return m_bytes[1] >> 5 & 1; }

  _RASTERIZEDOCOPTIONS Page() const {
    constexpr std::uint32_t kResolutions[] = {96, 9, 150, 1200};
    const std::uint32_t resolution = kResolutions[m_bytes[1] & 3];
    return {.uStructSize = sizeof(_RASTERIZEDOCOPTIONS),
            .dPageWidth = 5,
            .dPageHeight = 3.3,
            .dLeftMargin = 0.3,
            .dTopMargin = 0.2,
            .dRightMargin = 0.1,
            .uUnit = RASTERIZEDOC_UNIT_INCH,
            .uXResolution = resolution,
            .uYResolution = resolution,
            .uSizeMode = m_bytes[1] >> 2 & 7U};
  }

 private:
  std::uint8_t m_bytes[Input::kOptionsSize]{};
};

void DrawPage(FakeHost& host, std::int32_t page, bool wantsThumbnail) {
  const _FILEINFO info = host.Info(page).info;
  const auto [shorter, longer] = std::minmax(info.Width, info.Height);
  const bool isThumbnail = shorter > 1 && (wantsThumbnail || longer > kLargeSide);
  host.Load(page, [&](_LOADDISPATCH& request) {
    request.pfnReadRow = [](auto...) -> std::int32_t { return Z_SUCCESS; };
    request.pBitmap->Width = isThumbnail ? info.Width : std::min(info.Width, kCornerSide);
    request.pBitmap->Height = isThumbnail ? info.Height : std::min(info.Height, kCornerSide);
    if (!isThumbnail) return;
    request.uMaxWidth = std::min(info.Width - 1, kThumbnailSide);
    request.uMaxHeight = std::min(info.Height - 1, kThumbnailSide);
  });
}

/// Two pixels each way.
std::string SmallBmp() {
  constexpr std::size_t kHeaders = 54;
  const std::string rows = "redblu..greyel..";
  return "BM" + U32(kHeaders + rows.size()) + U32(0) + U32(kHeaders) + U32(40) + U32(2) + U32(2) + U16(1) +
         U16(24) + std::string(24, '\0') + rows;
}

}  // namespace

void DrawPages(std::string file, std::string_view optionBytes) {
  GTEST_FLAG_SET(break_on_failure, true);  // what the host expects of every request
  const Options options(optionBytes);
  FakeHost host(std::move(file));
  host.flags = options.Flags();
  host.pageOptions = options.Page();
  host.passwords.pszPassword = u"password";

  const InfoAnswer answer = host.Info();
  if (answer.status != Z_SUCCESS) return;
  const std::int32_t count = answer.info.TotalPages;
  for (const std::int32_t page : std::set{1, count / 2 + 1, count}) {
    DrawPage(host, page, options.WantsThumbnail());
  }
  host.Properties();
}

WorkbookBuilder WithDrawingPart(std::string_view drawing, std::string_view target) {
  return WithDrawing("")
      .Part(kDrawingPart, drawing)
      .Part(kPicturePart, SmallBmp())
      .Relate(kDrawingPart, "rId1", "target", target);
}

}  // namespace XlsxMultiplatform::fuzz
