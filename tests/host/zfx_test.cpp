// The program as a user meets it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/colored_sheets.h"
#include "support/protected_file.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace std::string_literals;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

/// Runs zfx in a folder of its own, whose out/ is the working directory; ../book.xlsx has three sheets.
class Zfx : public ::testing::Test {
 protected:
  Zfx() {
    // mkdtemp replaces the X's in place, so it needs a writable string. The folder differs for
    // each test, which lets them run side by side.
    std::string name = std::filesystem::temp_directory_path() / "zfx-test-XXXXXX";
    m_folder = mkdtemp(name.data());
    create_directory(m_folder / "out");
    Write("book.xlsx", ColoredSheets(200).Build());
  }
  ~Zfx() override { remove_all(m_folder); }

  void Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so a program started next reads the
    // whole file.
    std::ofstream(m_folder / name) << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(m_folder / name).rdbuf();
    return bytes.str();
  }

  /// Writes the three sheets as ../locked.xlsx, whose password is "sésame".
  void WriteLocked() const {
    Write("locked.xlsx", MakeCompoundFile(EncryptAgile(Read("book.xlsx"), u"sésame")));
  }

  /// Both are shell text.
  Outcome Run(const std::string& arguments, const std::string& environment = "") const {
    // The redirections stand before the program, so one given in `arguments` comes later and wins,
    // such as >/dev/full or <../password. The captured streams go beside out/, not into it, where
    // Outputs would list them.
    const int status =
        std::system(fmt::format("cd '{}/out' || exit; </dev/null >../stdout 2>../stderr {} '{}' {}",
                                m_folder.string(), environment, ZFX_PROGRAM, arguments)
                        .c_str());
    return {WEXITSTATUS(status), Read("stdout"), Read("stderr")};
  }

  /// Runs with a terminal as stdin, at which `lines` are typed.
  Outcome RunTyping(const std::string& arguments, std::string_view lines) const {
    // The test holds the controlling side of a pseudo-terminal, and the program opens the other by
    // name. What is written here waits in the terminal until the program reads it, so all lines
    // can be typed before it starts. The descriptor must stay open until Run returns, because
    // closing it hangs up the terminal.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_EQ(unlockpt(terminal), 0);
    EXPECT_EQ(write(terminal, lines.data(), lines.size()), std::ssize(lines));
    Outcome outcome = Run(fmt::format("{} <{}", arguments, ptsname(terminal)));
    close(terminal);
    return outcome;
  }

  // The set sorts the names, so the order in which the directory lists them doesn't matter.
  std::set<std::string> Outputs() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "out")) {
      names.insert(entry.path().filename());
    }
    return names;
  }

 private:
  std::filesystem::path m_folder;
};

/// A PNG image as the PPM file of the same pixels.
std::string AsPpm(const std::string& png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return "no PNG";
  // The pixels keep the format that the PNG reports. P6 takes three bytes a pixel, so the result
  // is a valid PPM for an 8-bit RGB image without alpha.
  std::string pixels(PNG_IMAGE_SIZE(image), '\0');
  png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  return fmt::format("P6\n{} {}\n255\n{}", image.width, image.height, pixels);
}

TEST_F(Zfx, InfoPrintsThePagesThatTheOptionsGive) {
  // The page list is sorted and freed of duplicates: 3,1,1 gives pages 1 and 3. A width of 408
  // halves 816 x 1056 to 408 x 528, while a larger limit doesn't enlarge the page. A height of 1.1
  // inches at 96 dpi is 105.6 pixels, given as 106.
  const std::pair<std::string, std::string> cases[] = {
      {"--pages 3,1,1",
       "format: xlsx\nresolution: 96 dpi\npages: 3\npage 1: 816 x 1056\npage 3: 816 x 1056\n"},
      {"--json --pages 1-2 --page-size 4x2.5 -r 100",
       R"({"format": "xlsx", "resolution": 100, "pages": [{"width": 400, "height": 250}, {"width": 400, "height": 250}]})"
       "\n"},
      {"--pages 1 --max-size 408x9000", "page 1: 408 x 528\n"},
      {"--pages 1 --max-size 9000x9000", "page 1: 816 x 1056\n"},
      {"--pages 2 --size-mode fit", "page 2: 816 x 1056\n"},
      {"--paged", "pages: 6\n"},
      {"--paged --margins 0,3,0,3", "pages: 11\n"},
      {"--paged --page-size 1x1.1 --pages 2", "page 2: 96 x 106\n"},
      {"--paged --page-size 1x1.1 --pages 2 --whole-cells", "page 2: 96 x 100\n"},
      {"--paged --page-size 1x1.1 --pages 2 --sheet-width", "page 2: 60 x 106\n"},
  };
  for (const auto& [options, text] : cases) {
    EXPECT_THAT(Run("info ../book.xlsx " + options).out, HasSubstr(text));
  }
}

TEST_F(Zfx, PropertiesAreAlignedOrJsonAndCannotSteerTheTerminal) {
  Write("about.xlsx", MakeZip({{"core.xml",
                                "<cp:coreProperties><dc:title>\"Tö\"\n\x1B[2J\xC2\x9B!</dc:title>"
                                "<cp:revision>7</cp:revision></cp:coreProperties>"}}));
  // The plain form puts a space in place of the newline, of the escape character and of U+009B,
  // which also starts terminal commands. JSON escapes them instead, so nothing is lost.
  EXPECT_EQ(Run("properties ../about.xlsx").out, "revision_number: 7\ntitle:           \"Tö\"  [2J !\n");
  EXPECT_THAT(Run("properties ../about.xlsx --json").out,
              StartsWith(R"({"revision_number":"7","title":"\"Tö\"\n\u001b)"));
  EXPECT_EQ(Run("properties ../book.xlsx --json").out, "{}\n");
}

TEST_F(Zfx, RenderNamesItsFilesAndWritesTheSamePixelsInBothFormats) {
  // The %d in the input's name must come through as it is, and not be filled in as a page number.
  Write("100%d.xlsx", Read("book.xlsx"));
  const Outcome outcome = Run("render ../100%d.xlsx -r 50 --pages 1,3");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out + outcome.err, "");
  // In a pattern, %% is a percent sign and %03d the page, which gives %003.PPM. The extension
  // picks the format in either case of letters. The next run needs no pattern, since it writes a
  // single page.
  Run("render ../book.xlsx -r 50 --pages 3 -o %%%03d.PPM");
  Run("render ../book.xlsx --pages 3 --max-size 100x100 --format ppm -o small");
  EXPECT_THAT(Outputs(), ElementsAre("%003.PPM", "100%d-1.png", "100%d-3.png", "small"));

  const std::string png = Read("out/100%d-3.png");
  EXPECT_THAT(png, HasSubstr("pHYs\0\0\x07\xB1\0\0\x07\xB1\1"s));  // 1969 pixels a metre
  // Comparing inside EXPECT_TRUE keeps whole images out of the message when they differ.
  EXPECT_TRUE(AsPpm(png) == Read("out/%003.PPM"));
  // The header is 15 bytes long, so 18 take in the first pixel, which is blue.
  EXPECT_EQ(AsPpm(png).substr(0, 18), "P6\n425 550\n255\n\0\0\xFF"s);
  EXPECT_THAT(Read("out/small"), StartsWith("P6\n77 100\n"));
}

TEST_F(Zfx, StdoutGetsThePagesInOrderOnAnyNumberOfThreads) {
  const std::string render = "render ../book.xlsx --paged --page-size 1x2 --format ppm ";
  // Two digits make the sorted names follow the page order, as long as there are fewer than 100
  // pages.
  ASSERT_EQ(Run(render + "-j 1 -o %02d").exitCode, 0);
  ASSERT_GT(Outputs().size(), 20U);
  std::string joined;
  for (const std::string& name : Outputs()) joined += Read("out/" + name);
  EXPECT_TRUE(Run(render + "-j 6 -o -").out == joined);
}

TEST_F(Zfx, AFailureIsOneLineAndAnExitCodeAndLeavesNoFile) {
  Write("text.xlsx", "this is no workbook");
  WriteLocked();
  std::string otherCipher = Read("locked.xlsx");
  // Both names have three letters, so every offset in the file stays right and just the cipher is
  // unknown.
  Write("cipher.xlsx", otherCipher.replace(otherCipher.find("AES"), 3, "RC2"));
  Write("huge.xlsx", WorkbookBuilder()
                         .Sheet(R"(<sheetData><row r="20000"><c r="Z20000"><v>1</v></c></row></sheetData>)")
                         .Build());
  // The exit codes tell the causes apart: 1 is the workbook, 2 the output, 3 the password, 4 the
  // timeout and 64 the command line. Where ../text.xlsx is the password file, its first line
  // serves as a wrong password.
  const struct {
    std::string arguments;
    int exitCode;
    std::string words;
  } cases[] = {
      {"properties ../none.xlsx", 1, "../none.xlsx: no such file (status -10)"},
      {"info ../text.xlsx", 1, "../text.xlsx: not an .xlsx or .xlsb workbook, or a damaged one (status -9)"},
      {"render ../huge.xlsx", 1, "try --paged (status -1)"},
      {"render ../book.xlsx -o none/%d.png", 2, "cannot be written: No such file"},
      {"render ../book.xlsx -r 20 -o - >/dev/full", 2, "stdout: cannot be written"},
      {"info ../book.xlsx >/dev/full", 2, "stdout: cannot be written"},
      {"info ../book.xlsx --password-file none", 3, "none: cannot read the password"},
      {"properties ../locked.xlsx", 3, "a password is needed; give it with --password-file (status -1876)"},
      {"render ../locked.xlsx --password-file ../text.xlsx", 3, "the password is wrong (status -912)"},
      {"info ../cipher.xlsx --password-file ../text.xlsx", 1, "its cipher is not AES (status -9)"},
      {"render ../book.xlsx --timeout 1e-9", 4, "timed out"},
      {"", 64, "required"},
      {"render ../book.xlsx --pages 2-4", 64, "there is no page 4"},
      {"render ../book.xlsx -o one.png", 64, "3 pages need a pattern with %d"},
      {"render ../book.xlsx -o %s.png", 64, "a pattern takes one %d"},
      {"render ../book.xlsx -o %d-%d.png", 64, "a pattern takes one %d"},
      {"render ../book.xlsx -o %d.jpg", 64, "--format"},
      {"info ../book.xlsx --pages 3-2", 64, R"(--pages: expected pages from 1, such as 1,3-5, not "3-2")"},
      {"render ../book.xlsx --format gif", 64, "expected png|ppm"},
      {"info ../book.xlsx --page-size nanx4", 64, "--page-size"},
      {"info ../book.xlsx --margins 1", 64, "requires --paged"},
      {"info ../book.xlsx --paged --margins 5", 64, "no room"},
  };
  for (const auto& [arguments, exitCode, words] : cases) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.exitCode, exitCode) << arguments;
    // The pattern must match the whole of stderr, so a second line fails the test.
    EXPECT_THAT(outcome.err, AllOf(MatchesRegex("zfx: [^\n]*\n"), HasSubstr(words)));
    // The cases share one folder, so a file left by one of them would fail the later ones too.
    EXPECT_THAT(Outputs(), IsEmpty()) << arguments;
  }
}

TEST_F(Zfx, OpensAProtectedWorkbookWithTheFirstLineOfAFile) {
  WriteLocked();
  // The byte order mark, the carriage return and the second line must not become part of the
  // password.
  Write("password", "\uFEFFsésame\r\nsecond line");
  const std::string options = " -r 20 -o - ";
  const std::string pages = Run("render ../book.xlsx" + options).out;
  EXPECT_TRUE(Run("render ../locked.xlsx" + options + "--password-file ../password").out == pages);
  // The dash reads the password from stdin, which this redirection takes back from /dev/null.
  EXPECT_THAT(Run("info ../locked.xlsx --password-file - <../password").out, HasSubstr("pages: 3\n"));
  EXPECT_EQ(Run("properties ../locked.xlsx --password-file ../password --json").out, "{}\n");
}

TEST_F(Zfx, AsksAtATerminalForAPasswordUpToThreeTimes) {
  WriteLocked();
  const Outcome opened = RunTyping("info ../locked.xlsx", "barley\nsésame\n");
  EXPECT_EQ(opened.exitCode, 0);
  // The terminal's input goes unread beyond the second line, which opens the workbook.
  EXPECT_EQ(opened.err, "Password for ../locked.xlsx: Wrong; try again: ");
  // Three wrong lines use up the attempts, so the right fourth one is not tried.
  EXPECT_EQ(RunTyping("info ../locked.xlsx", "barley\noats\nrye\nsésame\n").exitCode, 3);
}

TEST_F(Zfx, LoadsTheCryptoLibraryOnlyForAProtectedWorkbook) {
  WriteLocked();
  Write("password", "sésame");
  const auto loaded = [&](const std::string& file) {
    // With LD_DEBUG=files the dynamic loader of glibc reports on stderr the libraries it loads,
    // also those loaded while the program runs. Both runs get a password file, so the workbook
    // alone makes the difference.
    return Run("info --password-file ../password " + file, "LD_DEBUG=files").err;
  };
  EXPECT_THAT(loaded("../book.xlsx"), Not(HasSubstr("libcrypto")));
  EXPECT_THAT(loaded("../locked.xlsx"), HasSubstr("libcrypto"));
}

TEST_F(Zfx, ASignalEndsARenderWithoutLeavingADraft) {
  const Outcome outcome =
      Run("render ../book.xlsx --paged --page-size 0.02x0.02 -j 2 & "
          "until [ -e book-1.png ] || ! kill -0 $!; do sleep 0.01; done; kill $!; wait $! 2>/dev/null");
  // A shell reports a process ended by a signal as 128 plus its number, here 143. A render that
  // had finished first would give 0.
  EXPECT_EQ(outcome.exitCode, 128 + SIGTERM);
  // Finished pages may stay; a file under any other ending would be a draft.
  EXPECT_THAT(Outputs(), Each(EndsWith(".png")));
}

TEST_F(Zfx, ExplainsItself) {
  EXPECT_THAT(Run("--version").out, MatchesRegex("zfx [0-9.]+\n"));
  const Outcome help = Run("render --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, HasSubstr("--margins N|L,T,R,B"));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
