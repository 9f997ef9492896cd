/*
 * Encrypts small packages with the password "right" and checks where a request looks for a
 * password and how it reports failure. A password can come from the slot, from the options or from
 * a callback, and one obtained from the callback is kept in the slot for later requests. Info
 * reports a general decryption status with the reason beside it, while Load returns the reason
 * itself.
 */
#include <gtest/gtest.h>

#include <deque>

#include "support/fake_host.h"
#include "support/little_endian.h"
#include "support/protected_file.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {
namespace {

/// A protected document whose host answers the password callback from a list.
struct AskedHost : FakeHost {
  explicit AskedHost(const std::string& package = WorkbookBuilder().Sheet("").Build())
      : FakeHost(MakeCompoundFile(EncryptAgile(package, u"right"))) {
    // The callback finds its host through this pointer, so an AskedHost must stay where it was
    // built; a copy would still point at the first one.
    passwords.pUserData = this;
    passwords.pfnPassword = [](const char16_t*, const char16_t** password, void* host) {
      AskedHost& self = *static_cast<AskedHost*>(host);
      // With no answers left the callback sets no password and returns lastResult: Z_SUCCESS
      // without a password, or 0 to decline.
      if (self.answers.empty()) return self.lastResult;
      *password = Z_AllocCallbackString(self.answers.front());
      self.answers.pop_front();
      // The explicit type makes both returns agree, as a lambda without a declared return type
      // requires.
      return std::int32_t{Z_SUCCESS};
    };
  }

  std::deque<const char16_t*> answers;
  std::int32_t lastResult = Z_SUCCESS;
};

TEST(Passwords, OfTheOptionsComeBeforeTheCallbackAndAreNotKept) {
  AskedHost host;
  host.passwords.pszPassword = u"right";
  host.answers = {u"unasked"};
  EXPECT_EQ(host.Load().status, Z_SUCCESS);
  // The answer is still in the list, so the callback was not called.
  EXPECT_EQ(host.answers.size(), 1U);
  EXPECT_EQ(host.slot.pszPassword, nullptr);
}

TEST(Passwords, OfTheCallbackStayInTheSlotAndAreTriedFirst) {
  AskedHost host;
  host.slot.pszPassword = Z_AllocCallbackString(u"stale");
  host.passwords.pszPassword = u"wrong";
  // The slot's password, the one in the options and the first answer all fail. The second answer
  // opens the file and replaces "stale" in the slot, so Load and Info leave the last answer
  // unused.
  host.answers = {u"wrong too", u"right", u"unasked"};
  EXPECT_EQ(host.Properties().status, Z_SUCCESS);
  EXPECT_EQ(std::u16string_view(host.slot.pszPassword), u"right");
  EXPECT_EQ(host.Load().status, Z_SUCCESS);
  EXPECT_EQ(host.Info().status, Z_SUCCESS);
  EXPECT_EQ(host.answers.size(), 1U);
}

TEST(Passwords, AreNotNeededAgainByTheRecordThatHoldsThePackage) {
  AskedHost host;
  host.passwords.pszPassword = u"right";
  ASSERT_EQ(host.Info().status, Z_SUCCESS);
  host.passwords = {};
  // Changed flags force a new parse, which must work from the package already decrypted, since no
  // password is left to open the file.
  host.flags = ZOZ_PAGED;
  EXPECT_EQ(host.Info().status, Z_SUCCESS);
  EXPECT_EQ(host.Load().status, Z_SUCCESS);
}

TEST(Passwords, ThatAreMissingWrongOrDeclinedAreToldApart) {
  struct Case {
    const char16_t* given;
    std::int32_t callbackResult;
    std::int32_t reason;
  };
  const Case cases[] = {{u"", Z_SUCCESS, ZFX_ERROR_NO_PASSWORD},
                        {u"wrong", Z_SUCCESS, ZFX_ERROR_WRONG_PASSWORD},
                        {nullptr, 0, 0}};
  for (const auto& [given, callbackResult, reason] : cases) {
    AskedHost host;
    host.passwords.pszPassword = given;
    // The list of answers is empty, so the callback returns this value at once.
    host.lastResult = callbackResult;
    const InfoAnswer answer = host.Info();
    EXPECT_EQ(answer.status, ZFX_ERROR_DECRYPTION);
    EXPECT_EQ(answer.errorDetail, reason);
    EXPECT_EQ(host.Load().status, reason);
    EXPECT_EQ(host.slot.pData, nullptr);
  }
}

TEST(Passwords, ThatAreMissingAreToldBeforeTheDocumentIsRead) {
  // In a compound file a directory entry has 128 bytes, with its start sector at offset 116. This
  // is the third entry of a directory right behind the 512-byte header: 512 + 256 + 116 = 884.
  constexpr std::size_t kPackageChain = 512 + 2 * 128 + 116;
  std::string document = MakeCompoundFile(EncryptAgile(WorkbookBuilder().Sheet("").Build(), u"right"));
  // Points the stream at a sector far beyond the end of the file. Without a password that goes
  // unnoticed; with the right one the read fails.
  document.replace(kPackageChain, 4, U32(0x7FFFFFF0));
  FakeHost host(document);
  const InfoAnswer answer = host.Info();
  EXPECT_EQ(answer.status, ZFX_ERROR_DECRYPTION);
  EXPECT_EQ(answer.errorDetail, ZFX_ERROR_NO_PASSWORD);
  EXPECT_EQ(host.Load().status, ZFX_ERROR_NO_PASSWORD);
  host.passwords.pszPassword = u"right";
  EXPECT_EQ(host.Load().status, Z_ERROR_FILE_READ);
}

TEST(Passwords, ThatOpenAnotherKindOfDocumentNameIt) {
  // The entries around word/document.xml must not decide the format, although one of them lies
  // under xl/.
  AskedHost host(MakeZip({{"docProps/app.xml", "a"}, {"word/document.xml", "a"}, {"xl/a", "a"}}));
  host.passwords.pszPassword = u"right";
  const InfoAnswer answer = host.Info();
  EXPECT_EQ(answer.status, ZFX_ERROR_OTHER_DOCUMENT);
  EXPECT_EQ(answer.otherFormat, 99);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
