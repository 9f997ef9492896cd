/*
 * Exercises the platform layer under the drawing code: files, temporary files, matrices and
 * cleanup callbacks. Files go through Z_HFILE handles, which `Read` turns into strings.
 * Redirection is a setting for the whole process, so the test that sets it also takes it back
 * before it ends.
 */
#include <gmock/gmock.h>
#include <zembra/kernel.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using ::testing::ElementsAre;

constexpr std::int32_t kCreate = Z_OPEN_WRITE | Z_OPEN_CREATE | Z_OPEN_TRUNCATE;

// The string is cut to the count that the call returns, so a short read shows as a short string.
// It is for handles that can be read, since the count becomes a length.
std::string Read(Z_HFILE file, std::size_t size) {
  std::string bytes(size, '\0');
  bytes.resize(Z_RedirectedRead(file, bytes.data(), size));
  return bytes;
}

TEST(Files, AreWrittenAndReadUnderAnyName) {
  const std::filesystem::path folder = ::testing::TempDir();
  // The name mixes an accent, a CJK character and an emoji that needs a surrogate pair in UTF-16.
  // The process id keeps parallel runs apart.
  const std::filesystem::path path =
      folder / (u8"é日😀" + std::filesystem::path(std::to_string(getpid())).u8string());
  Z_HFILE file = Z_RedirectedOpen(path.u16string().c_str(), kCreate, Z_PERMISSION_READ);
  EXPECT_EQ(Z_RedirectedWrite(file, "abcdef", 6), 6);
  EXPECT_EQ(Z_RedirectedClose(file), Z_SUCCESS);

  file = Z_RedirectedOpen(path.u16string().c_str(), Z_OPEN_READ, Z_PERMISSION_READ);
  EXPECT_EQ(Z_RedirectedSeek(file, -2, Z_SEEK_END), 4);
  EXPECT_EQ(Z_RedirectedSeek(file, -5, Z_SEEK_CURRENT), -1);
  // The position is 4 here, so the sum would overflow 64 bits.
  EXPECT_EQ(Z_RedirectedSeek(file, INT64_MAX, Z_SEEK_CURRENT), -1);
  // The two refused seeks must not have moved the position from 4; only two of the ten bytes asked
  // for are left.
  EXPECT_EQ(Read(file, 10), "ef");
  EXPECT_EQ(Z_RedirectedWrite(file, "x", 1), -1);
  Z_RedirectedClose(file);

  EXPECT_TRUE(std::filesystem::remove(path));
  EXPECT_EQ(Z_RedirectedOpen(path.u16string().c_str(), Z_OPEN_READ, 0), Z_INVALID_HFILE);
  EXPECT_EQ(Z_RedirectedOpen(folder.u16string().c_str(), Z_OPEN_READ, 0), Z_INVALID_HFILE);
}

TEST(Files, KeepTheHostFunctionsThatTheyWereOpenedWith) {
  bool isClosed = false;
  // No write function is given, which is why the write further down has to fail.
  const Z_FILEIO io = {
      .open = [](const char16_t* name, std::int32_t, std::int32_t,
                 void*) { return name == std::u16string_view(u"memory") ? Z_HFILE{'m'} : Z_INVALID_HFILE; },
      .read =
          [](Z_HFILE file, void* buffer, std::size_t size, void*) {
            // Filling the buffer with the handle's own value proves that the handle from `open`
            // reaches `read`: 'm' gives "mmm".
            std::memset(buffer, static_cast<int>(file), size);
            return static_cast<std::int64_t>(size);
          },
      .seek = [](Z_HFILE, std::int64_t offset, std::int32_t, void*) { return offset; },
      .close = [](Z_HFILE, void* user) -> std::int32_t { return *static_cast<bool*>(user) = true; },
      .user = &isClosed};
  Z_RedirectIO(&io);
  const Z_HFILE file = Z_RedirectedOpen(u"memory", Z_OPEN_READ, 0);
  // This path exists on the host system, so a failure shows that opening does not fall back to
  // real files while redirected.
  EXPECT_EQ(Z_RedirectedOpen(u"/dev/null", Z_OPEN_READ, 0), Z_INVALID_HFILE);
  // Restores the default before the remaining checks; the handle opened above must still use the
  // functions in `io`.
  Z_RedirectIO(nullptr);

  EXPECT_EQ(Z_RedirectedOpen(u"memory", Z_OPEN_READ, 0), Z_INVALID_HFILE);
  EXPECT_EQ(Read(file, 3), "mmm");
  EXPECT_EQ(Z_RedirectedWrite(file, "x", 1), -1);
  Z_RedirectedClose(file);
  EXPECT_TRUE(isClosed);
}

TEST(TempFiles, AreAnonymousAndHaveAPositionForEachHandle) {
  std::array<char16_t, 260> name{};
  // Four characters cannot hold the prefix, the rest of the name and a terminator.
  EXPECT_EQ(Z_MakeTempFileName(name.data(), 4, u"zoz"), Z_ERROR_INVALID_ARGUMENT);
  ASSERT_EQ(Z_MakeTempFileName(name.data(), name.size(), u"zoz"), Z_SUCCESS);
  const Z_HFILE writer = Z_RedirectedTempFileOpen(name.data(), kCreate, 0);
  EXPECT_EQ(Z_RedirectedWrite(writer, "secret", 6), 6);
  Z_RedirectedClose(writer);
  // The name is known only to the temporary file calls; it is not a path that an ordinary open can
  // find.
  EXPECT_EQ(Z_RedirectedOpen(name.data(), Z_OPEN_READ, 0), Z_INVALID_HFILE);

  const Z_HFILE first = Z_RedirectedTempFileOpen(name.data(), Z_OPEN_READ, 0);
  const Z_HFILE second = Z_RedirectedTempFileOpen(name.data(), Z_OPEN_READ, 0);
  EXPECT_EQ(Read(first, 3), "sec");
  // Deleting takes away the name, but the two open handles keep the contents. `second` still reads
  // from the start, and `first` goes on after "sec".
  EXPECT_EQ(Z_DeleteTempFile(name.data()), Z_SUCCESS);
  EXPECT_EQ(Z_RedirectedTempFileOpen(name.data(), Z_OPEN_READ, 0), Z_INVALID_HFILE);
  EXPECT_EQ(Read(second, 9), "secret");
  EXPECT_EQ(Read(first, 9), "ret");
  Z_RedirectedClose(first);
  Z_RedirectedClose(second);
}

TEST(Matrix, TakesItsStepsInTheStatedOrder) {
  Z_MATRIX matrix{};
  EXPECT_TRUE(Z_Matrix_IsIdentity(&matrix));
  Z_Matrix_Scale(&matrix, 2, 0.1);
  // Compared exactly: scaling an identity must not cost the factor any rounding.
  EXPECT_EQ(Z_Matrix_GetM22(&matrix), 0.1);
  Z_Matrix_Translate(&matrix, 10, 0);
  Z_Matrix_TranslatePrepend(&matrix, 1, 0);
  Z_Matrix_RotateAt(&matrix, 90, 10, 0);

  // The prepended step comes first: (1, 10) moves to (2, 10), scales to (4, 1), moves to (14, 1)
  // and turns about (10, 0) to (9, 4).
  Z_POINTD point = {1, 10};
  Z_Matrix_TransformPoint(&matrix, &point);
  EXPECT_THAT((std::array{point.x, point.y}), ElementsAre(9, 4));
  Z_RECTD rect = {1, 10, 3, 20};
  Z_Matrix_TransformRect(&matrix, &rect);
  EXPECT_THAT((std::array{rect.x, rect.y, rect.width, rect.height}), ElementsAre(7, 4, 2, 6));
}

TEST(Cleanup, RunsTheCallbacksOfOneLibraryOnceAndNewestFirst) {
  std::string log;
  std::string letters = "abc";
  const Z_CLEANUPCALLBACK append = [](void* text, void* letter) {
    *static_cast<std::string*>(text) += *static_cast<char*>(letter);
  };
  Z_RegisterCleanupCallback(1, append, &log, &letters[0]);
  Z_RegisterCleanupCallback(2, append, &log, &letters[1]);
  Z_RegisterCleanupCallback(1, append, &log, &letters[2]);
  Z_CLEANUPINTERFACE cleanup{};
  ASSERT_EQ(Z_GetCleanupInterface(&cleanup, sizeof cleanup), Z_SUCCESS);
  // The first call for library 1 runs its callbacks in reverse, "c" then "a"; the second finds
  // none left; library 2 adds "b".
  for (const std::int32_t library : {1, 1, 2}) cleanup.pfnCleanup(library, 0, 0, 0, 1);
  EXPECT_EQ(log, "cab");
}

}  // namespace
