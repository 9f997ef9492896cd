/*
 * Calls the library's exports with well-formed requests and gathers what comes back. Info, Load
 * and Properties each fill a request, let the test edit it, make the call and return the outcome
 * as an answer. They pass the same slot, so what one call leaves there is seen by the next, until
 * the destructor frees it. Rows and metadata items arrive through callbacks while the call is
 * still running.
 */
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "decode/decode.h"

namespace XlsxMultiplatform::testing {
namespace {

// Pixels become inches through the resolution: 192 at 96 per inch are 2.
double ToInches(double value, std::int32_t /*isHorizontal*/, std::uint32_t resolution, std::uint32_t unit,
                std::uint32_t /*toResolution*/, std::int32_t /*toUnit*/) {
  return unit == RASTERIZEDOC_UNIT_INCH ? value : value / resolution;
}

struct RowTarget {
  FakeHost& host;
  PageAnswer& answer;
};

std::int32_t ReadRow(_FILEINFO* /*info*/, _BITMAPHANDLE* bitmap, std::uint8_t* row, std::uint32_t flags,
                     std::uint32_t rowIndex, std::uint32_t rowCount, void* target) {
  auto& [host, answer] = *static_cast<RowTarget*>(target);
  // One entry is added to rowFlags per call, so its size is the index of the row that is due. Rows
  // have to come singly and in order from 0.
  EXPECT_EQ(rowIndex, answer.rowFlags.size());
  EXPECT_EQ(rowCount, 1U);
  answer.bitmap = *bitmap;
  answer.rowFlags.push_back(flags);
  answer.pixels.insert(answer.pixels.end(), row, row + 3 * bitmap->Width);
  // The row is already recorded here, so a test that stops the load from onRow still finds that
  // row in the answer.
  return host.onRow(rowIndex);
}

struct ItemBlock : _METADATAITEMS {
  std::vector<_METADATAITEM> items;
};

std::int32_t MakeRoom(_METADATAITEMS* items, std::uint32_t count) {
  // The cast holds because Properties passes an ItemBlock. The pointer is set after the resize,
  // which may move the items; the vector keeps owning them.
  auto& block = static_cast<ItemBlock&>(*items);
  block.items.resize(count);
  block.pItems = block.items.data();
  return Z_SUCCESS;
}

}  // namespace

std::uint32_t PageAnswer::ColorAt(int x, int y) const {
  // In a bitmap 200 wide, x = 5 and y = 2 give pixel 405 and byte 1215. Bytes past the end make
  // at() throw, but an x beyond the width reads from a later row.
  const std::size_t at = 3 * (y * bitmap.Width + x);
  return pixels.at(at) | pixels.at(at + 1) << 8 | pixels.at(at + 2) << 16;
}

FakeHost::~FakeHost() {
  // The members are still alive in the destructor's body, so the slot can be freed and the file's
  // handles counted before the file goes.
  EXPECT_EQ(m_exports.freeData(slot.pData, 0), Z_SUCCESS);
  Z_FreeCallbackString(slot.pszPassword);
  EXPECT_EQ(file.openHandles, 0);
}

InfoAnswer FakeHost::Info(std::int32_t page, const Edit<_INFODISPATCH>& edit) {
  InfoAnswer answer;
  _LOADFILEOPTION option{.PageNumber = page};
  const Z_HFILE handle = Z_RedirectedOpen(file.Name(), Z_OPEN_READ, Z_PERMISSION_READ);
  _INFODISPATCH request{.pszFileName = file.Name(),
                        .hFile = handle,
                        .pFileInfo = &answer.info,
                        .pFilterData = &slot,
                        .pLoadFileOption = &option,
                        .uZozFlags = flags,
                        .RasterizeDocOptions = pageOptions,
                        .pfnUnitConvert = ToInches,
                        .pDispatchExtra = &m_extra,
                        .pPasswordOptions = &passwords};
  // The edit comes last, so it can override any field set above.
  if (edit) edit(request);
  answer.status = m_exports.info(&request);
  answer.errorDetail = request.nErrorDetail;
  answer.otherFormat = request.nOtherFormat;
  // Closes the handle opened above, even when the edit put another one in the request.
  Z_RedirectedClose(handle);
  return answer;
}

PageAnswer FakeHost::Load(std::int32_t page, const Edit<_LOADDISPATCH>& edit) {
  PageAnswer answer;
  // Refers to the local answer, which ReadRow fills during the call.
  RowTarget target{*this, answer};
  _BITMAPHANDLE bitmap{.uStructSize = sizeof bitmap, .Width = pageWidth, .Height = pageHeight};
  _LOADFILEOPTION option{.PageNumber = page};
  _LOADDISPATCH request{.pszFileName = file.Name(),
                        .pBitmap = &bitmap,
                        .pfnReadRow = ReadRow,
                        .pReadRowUserData = &target,
                        .pFilterData = &slot,
                        .pLoadFileOption = &option,
                        .pfnLoadFromMemory = zfx::LoadFromMemory,
                        .uZozFlags = flags,
                        .RasterizeDocOptions = pageOptions,
                        .pfnUnitConvert = ToInches,
                        .pDispatchExtra = &m_extra,
                        .pPasswordOptions = &passwords};
  if (edit) edit(request);
  answer.status = m_exports.load(&request);
  return answer;
}

PropertiesAnswer FakeHost::Properties(const Edit<_METADATADISPATCH>& edit) {
  ItemBlock block{};
  _METADATADISPATCH request{.pszFileName = file.Name(),
                            .pItems = &block,
                            .pfnItems = MakeRoom,
                            .pFilterData = &slot,
                            .pPasswordOptions = &passwords};
  if (edit) edit(request);
  PropertiesAnswer answer{m_exports.readMetaData(&request)};
  // Without a call of MakeRoom the block is empty, and so is the list of items.
  for (const _METADATAITEM& item : block.items) {
    answer.items.emplace_back(ToUtf8(item.szKey), ToUtf8(item.szValue));
  }
  return answer;
}

// Static, to serve as a plain callback; the host comes back through pStatusUserData. The
// percentage is ignored and onPoll alone decides whether to go on.
std::int32_t FakeHost::Poll(std::uint32_t /*percent*/, void* host) {
  return static_cast<FakeHost*>(host)->onPoll();
}

}  // namespace XlsxMultiplatform::testing
