// Holds the two readers to one model on real workbooks that were saved in both formats. It runs when
// ZFX_CORPUS names a folder whose INDEX.tsv has a line for each file: its path first, and "twin:ID" among its
// features.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "load/binary/model_facts.h"
#include "support/loaded_workbook.h"

namespace XlsxMultiplatform::testing {
namespace {

// Found by twin and aspect together. The count is an upper bound, and the reason is printed with
// the differences it explains.
struct AcceptedDifference {
  std::string_view twin;
  std::string_view aspect;
  std::size_t count;  ///< of the places, at most
  std::string_view reason;
};

constexpr std::string_view kResized =
    "the files hold different sizes: saving fits them to the screen and the font";
constexpr std::string_view kOtherFont =
    "the files name different fonts: saving took the theme's font of another language";
constexpr std::string_view kMoreAnchors =
    "only the binary file anchors its embedded objects in the drawing part";
constexpr std::string_view kDialogSheet = "of an XML dialog sheet only the drawings are read";

// Each pair of twin and aspect stands here once. A second entry for the same pair would never be
// reached, because the search stops at the first.
constexpr AcceptedDifference kAccepted[] = {
    {"calamine-date", "column", 1, kResized},
    {"calamine-date", "row", 3, kResized},
    {"openxlsx-formula_checks", "text", 17,
     "a shared binary formula keeps its stored value, here that of TODAY()"},
    {"poi-45540_form_header", "column", 13, kResized},
    {"poi-49156", "used range", 1, "in XML the first cell opens the range even when it shows nothing"},
    {"poi-49273", "column", 10, kResized},
    {"poi-49273", "font", 51, kOtherFont},
    {"poi-49273", "row", 3, kResized},
    {"poi-51519", "column", 2, kResized},
    {"poi-51519", "font", 72, kOtherFont},
    {"poi-51519", "row", 20, kResized},
    {"poi-54436", "column", 1, kResized},
    {"poi-55745", "column", 1, kResized},
    {"poi-55745", "font", 9, kOtherFont},
    {"poi-55745", "row", 21, kResized},
    {"poi-55745", "table format", 9, "the themes hold the window colours of two computers"},
    {"poi-atp", "column", 2, kResized},
    {"poi-atp", "row", 7, kResized},
    {"poi-excelwithattachments", "row", 20, kMoreAnchors},
    {"poi-excelwithattachments", "used range", 1, kMoreAnchors},
    {"poi-numberformatapproxtests", "column", 4, kResized},
    {"poi-numberformatapproxtests", "row", 254, kResized},
    {"poi-numberformatapproxtests", "text", 238, "the binary file stores #VALUE! for these formulas"},
    {"poi-withembeded", "column", 5, kMoreAnchors},
    {"poi-withembeded", "row", 11, kMoreAnchors},
    {"poi-withembeded", "used range", 1, kMoreAnchors},
    {"poi-workbookprotection_workbook_windows_protected", "column", 2, kResized},
    {"poi-workbookprotection_workbook_windows_protected", "row", 1, kResized},
    {"sheetjs-blanksheettypes", "column", 2, kDialogSheet},
    {"sheetjs-blanksheettypes", "row", 1, kDialogSheet},
    {"sheetjs-blanksheettypes", "view", 1, kDialogSheet},
    {"sheetjs-phonetic_text", "column", 1, kResized},
    {"sheetjs-phonetic_text", "font", 2, kOtherFont},
    {"sheetjs-phonetic_text", "row", 2, kResized},
};

// Null means that no difference of this aspect is accepted for the twin. Otherwise the pointer
// leads into the constant table and stays valid.
const AcceptedDifference* FindAccepted(std::string_view twin, std::string_view aspect) {
  for (const AcceptedDifference& accepted : kAccepted) {
    if (accepted.twin == twin && accepted.aspect == aspect) return &accepted;
  }
  return nullptr;
}

// Either path stays empty when the index names just one of the two files.
struct Twin {
  std::filesystem::path xml;
  std::filesystem::path binary;
};

/// By their ids. Encrypted workbooks are left out: a load sees them only decrypted.
std::map<std::string, Twin> FindTwins(const std::filesystem::path& folder) {
  constexpr std::string_view kMark = "twin:";
  std::map<std::string, Twin> twins;
  std::ifstream index(folder / "INDEX.tsv");
  for (std::string line; std::getline(index, line);) {
    const std::size_t mark = line.find(kMark);
    // The blank before the word keeps a file whose path begins with it from being left out.
    if (mark == std::string::npos || line.find(" encrypted") != std::string::npos) continue;
    const std::string rest = line.substr(mark + kMark.size());
    const std::filesystem::path path = folder / line.substr(0, line.find('\t'));
    // The first file of a pair creates the entry and the second fills its other half, in whichever
    // order they come. The id ends at the next blank or with the line. Everything that is not
    // .xlsb counts as the XML twin, and a later file of the same kind and id replaces an earlier
    // one.
    Twin& twin = twins[rest.substr(0, rest.find(' '))];
    (path.extension() == ".xlsb" ? twin.binary : twin.xml) = path;
  }
  return twins;
}

Facts LoadFacts(const std::filesystem::path& path) {
  // Binary mode matters on Windows, where text mode would alter line ends and stop at a 0x1A byte
  // inside the package.
  std::ifstream stream(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(stream), {});
  // Hidden sheets are loaded too, so that their cells are compared like the others. The workbook
  // is a temporary, which is fine because the facts are texts of their own.
  return GetFacts(LoadedWorkbook(bytes, {.showHiddenSheets = true}).workbook);
}

/// By aspect.
std::map<std::string, std::vector<std::string>> FindDifferences(Facts xml, Facts binary) {
  // After this loop the binary map has the keys of both files, so the single pass below misses
  // none. Facts that are already there keep their text.
  for (const auto& fact : xml) binary.try_emplace(fact.first, "nothing");
  std::map<std::string, std::vector<std::string>> differences;
  for (const auto& [key, fact] : binary) {
    // A fact found only in the binary file is compared with "nothing". If only the XML file fills
    // A1 of Sheet1 with FF0000, the entry reads "Sheet1!A1 is nothing, in XML FF0000".
    const std::string& expected = xml.try_emplace(key, "nothing").first->second;
    if (fact != expected) {
      differences[key.first].push_back(fmt::format("{} is {}, in XML {}", key.second, fact, expected));
    }
  }
  return differences;
}

// Without a corpus the test is skipped, not failed, so a machine that lacks the files can still
// run the rest.
TEST(Corpus, ReadsTwinsIntoTheSameModel) {
  const char* folder = std::getenv("ZFX_CORPUS");
  if (!folder) GTEST_SKIP() << "ZFX_CORPUS is not set";
  const std::map<std::string, Twin> twins = FindTwins(folder);
  if (twins.empty()) GTEST_SKIP() << "the corpus names no twins";

  std::size_t factCount = 0;
  for (const auto& [id, twin] : twins) {
    const Facts binary = LoadFacts(twin.binary);
    factCount += binary.size();
    for (const auto& [aspect, differences] : FindDifferences(LoadFacts(twin.xml), binary)) {
      const AcceptedDifference* accepted = FindAccepted(id, aspect);
      // Printed for accepted differences as well, with the first place as an example, so that a
      // run shows what the table hides.
      fmt::print("{}: {}: {} times, such as {}: {}\n", id, aspect, differences.size(), differences.front(),
                 accepted ? accepted->reason : "WRONG");
      // Fails for an aspect without an entry or with more places than it allows: 3 rows of
      // "calamine-date" pass, 4 do not. Fewer places pass too, so an entry that is no longer
      // needed goes unnoticed.
      EXPECT_TRUE(accepted && differences.size() <= accepted->count);
    }
  }
  fmt::print("{} facts of {} twins compared\n", factCount, twins.size());
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
