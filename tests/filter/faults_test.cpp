// Each kind of request, with one fault at each place where that fault can strike.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "decode/decode.h"
#include "filter/every_layer_host.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr std::int32_t kStop = -4711;

struct Fault {
  std::string_view name;
  std::int32_t status;

  bool operator==(const Fault&) const = default;
  friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
};

constexpr Fault kAbort{"Abort", kStop};
constexpr Fault kFileError{"FileError", Z_ERROR_FILE_READ};
constexpr Fault kNoMemory{"NoMemory", Z_ERROR_NO_MEMORY};
constexpr Fault kEveryFault[] = {kAbort, kFileError, kNoMemory};

/// Counts the places that the module passes at which a fault could strike, and lets it strike at one.
struct Trap {
  std::optional<Fault> fault;
  int place = 0;  ///< from 1
  int passed = 0;
  bool isInModule = false;

  bool Springs(const Fault& kind) { return isInModule && fault == kind && ++passed == place; }
};

constinit Trap trap;

template <auto kFunction, bool kIsModules, typename... Arguments>
std::int32_t Enter(Arguments... arguments) {
  trap.isInModule = kIsModules;
  const std::int32_t status = kFunction(arguments...);
  trap.isInModule = !kIsModules;
  return status;
}

/// A picture that the host fails to decode is left out by design, so its decoder is spared.
std::int32_t LoadWithSparedDecoder(_LOADDISPATCH* request) {
  request->pfnLoadFromMemory = Enter<zfx::LoadFromMemory, false>;
  return fltLoad(request);
}

struct TrappedHost : EveryLayerHost {
  explicit TrappedHost(Document document)
      : EveryLayerHost(document, {Enter<fltInfo, true>, Enter<LoadWithSparedDecoder, true>,
                                  Enter<fltReadFileMetaDataItems, true>, fltFreeData}) {
    onPoll = [] { return trap.Springs(kAbort) ? kStop : Z_SUCCESS; };
    file.failsAccess = [] { return trap.Springs(kFileError); };
  }
};

struct Outcome {
  std::int32_t status;
  std::string content;

  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const InfoAnswer& answer) {
  return {answer.status == ZFX_ERROR_DECRYPTION ? answer.errorDetail : answer.status,
          fmt::format("{}x{} of {}", answer.info.Width, answer.info.Height, answer.info.TotalPages)};
}

Outcome OutcomeOf(const PageAnswer& answer) {
  return {answer.status, {answer.pixels.begin(), answer.pixels.end()}};
}

Outcome OutcomeOf(const PropertiesAnswer& answer) {
  return {answer.status, ::testing::PrintToString(answer.items)};
}

struct Request {
  std::string_view name;
  bool followsInfo;
  Outcome (*make)(FakeHost& host);

  friend void PrintTo(const Request& request, std::ostream* out) { *out << request.name; }
};

constexpr Request kRequests[] = {
    {"FirstInfo", false, [](FakeHost& host) { return OutcomeOf(host.Info()); }},
    {"InfoWithOtherOptions", true, [](FakeHost& host) { return OutcomeOf(host.Info(1, kOtherOptions)); }},
    {"CachedPage", true, [](FakeHost& host) { return OutcomeOf(host.Load()); }},
    {"UncachedPage", false, [](FakeHost& host) { return OutcomeOf(host.Load()); }},
    {"Properties", false, [](FakeHost& host) { return OutcomeOf(host.Properties()); }},
};

/// Temp files are among them.
std::ptrdiff_t CountDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

void EmptySlot(_FILTERDATASLOT& slot) {
  fltFreeData(slot.pData, 0);
  Z_FreeCallbackString(slot.pszPassword);
  slot = {};
}

/// A new parse needs the lock for itself. A thread may pass a lock that it holds, so another one asks.
void ExpectNoLockHeld(FakeHost& host) {
  const std::jthread other([&] {
    EXPECT_EQ(host.Info().status, Z_SUCCESS);
    EXPECT_EQ(host.Info(1, kOtherOptions).status, Z_SUCCESS);
  });
}

/// Each request of each document, with the fault at each place in turn.
class Faults : public ::testing::TestWithParam<std::tuple<Fault, Document, Request>> {
 protected:
  void Sweep() {
    TrappedHost host(m_document);
    const Outcome sound = Try(host, 0);
    EXPECT_EQ(sound.status, Z_SUCCESS);
    const int placeCount = trap.passed;
    for (int place = 1; place <= placeCount; ++place) {
      SCOPED_TRACE(fmt::format("at place {} of {}", place, placeCount));
      const Outcome outcome = Try(host, place);
      // The standard library does without the memory for some things, such as shrinking a string.
      const bool didWithout = m_fault == kNoMemory && outcome == sound;
      EXPECT_TRUE(outcome.status == m_fault.status || didWithout) << "status " << outcome.status;
    }
    ExpectNoLockHeld(host);
  }

 private:
  /// No fault strikes at place 0. The page after the request shows what that left in the slot.
  Outcome Try(FakeHost& host, int place) {
    if (m_request.followsInfo) {
      EXPECT_EQ(host.Info().status, Z_SUCCESS);
    } else {
      EmptySlot(host.slot);
    }
    trap = {m_fault, place};
    Outcome outcome = m_request.make(host);
    trap.fault.reset();
    EXPECT_EQ(host.file.openHandles, 0);
    EXPECT_TRUE(OutcomeOf(host.Load()) == m_page);
    return outcome;
  }

  Fault m_fault = std::get<Fault>(GetParam());
  Document m_document = std::get<Document>(GetParam());
  Request m_request = std::get<Request>(GetParam());
  Outcome m_page = OutcomeOf(EveryLayerHost(m_document).Load());
};

TEST_P(Faults, GiveTheirStatusAndLeaveNothingBehind) {
  const std::ptrdiff_t descriptorCount = CountDescriptors();
  Sweep();
  EXPECT_EQ(CountDescriptors(), descriptorCount);
}

/// Some requests pass no place of a kind, such as a poll or a read of a document that is in memory already.
TEST(FaultPlaces, AreManyInEachDocument) {
  for (const Fault& fault : kEveryFault) {
    for (const Document document : kEveryDocument) {
      TrappedHost host(document);
      trap = {fault};
      for (const Request& request : kRequests) request.make(host);
      EXPECT_GT(trap.passed, 30) << fault.name << " in " << NameOf(document);
      trap.fault.reset();
    }
  }
}

std::string NameOf(const ::testing::TestParamInfo<Faults::ParamType>& test) {
  const auto [fault, document, request] = test.param;
  return fmt::format("{}{}{}", fault.name, NameOf(document), request.name);
}

/// A decrypted package lives in a temp file, which must go even when no memory is left to name it.
TEST(TempFiles, AreDeletedWhenNoMemoryIsLeft) {
  std::array<char16_t, 64> name{};
  ASSERT_EQ(Z_MakeTempFileName(name.data(), name.size(), u"a-name-too-long-to-be-held-inline"), Z_SUCCESS);
  const Z_HFILE file = Z_RedirectedTempFileOpen(name.data(), Z_OPEN_CREATE | Z_OPEN_WRITE, 0);
  ASSERT_NE(file, Z_INVALID_HFILE);
  Z_RedirectedClose(file);

  trap = {kNoMemory, 1};
  trap.isInModule = true;
  EXPECT_EQ(Z_DeleteTempFile(name.data()), Z_SUCCESS);
  trap = {};
  EXPECT_EQ(Z_RedirectedTempFileOpen(name.data(), Z_OPEN_READ, 0), Z_INVALID_HFILE);
}

INSTANTIATE_TEST_SUITE_P(, Faults,
                         ::testing::Combine(::testing::ValuesIn(kEveryFault),
                                            ::testing::ValuesIn(kEveryDocument),
                                            ::testing::ValuesIn(kRequests)),
                         NameOf);

}  // namespace
}  // namespace XlsxMultiplatform::testing

// These replace the allocators of the whole program, the module's and the toolkit's included: that of C++,
// the toolkit's for large blocks, and pugixml's, which are all of its memory apart from C libraries.

namespace {

void* Allocate(std::size_t size) {
  using namespace XlsxMultiplatform::testing;
  return trap.Springs(kNoMemory) ? nullptr : std::malloc(size);
}

const bool kXmlAllocatesHere = (pugi::set_memory_management_functions(Allocate, std::free), true);

}  // namespace

void* Z_LocalAllocRaw(std::size_t size) { return Allocate(size); }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }

void* operator new(std::size_t size) {
  void* const memory = operator new(size, std::nothrow);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
