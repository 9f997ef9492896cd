/*
 * Prints facts about a document to stdout, as plain lines or as JSON. PrintInfo writes each chosen
 * page as soon as its size is known, so its JSON is put together by hand. PrintProperties has the
 * whole list first and gives it to one of two printers, of which the aligned one blanks control
 * characters in the values.
 */
#include "report.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

namespace zfx {
namespace {

/// A text from a stranger's file must neither break its line nor steer the terminal.
std::string WithoutControls(std::string text) {
  constexpr char kLeadOfC1 = '\xC2';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < ' ' || byte == 0x7F) text[i] = ' ';
    if (text[i] == kLeadOfC1 && static_cast<unsigned char>(text[i + 1]) < 0xA0) text.replace(i, 2, " ");
  }
  return text;
}

void PrintAligned(const std::vector<Property>& properties) {
  std::size_t keyWidth = 0;
  for (const Property& property : properties) keyWidth = std::max(keyWidth, property.key.size());
  for (const auto& [key, value] : properties) {
    // One more for the colon: beside "Author", "Title:" is padded to seven.
    std::cout << fmt::format("{:{}} {}\n", key + ':', keyWidth + 1, WithoutControls(value));
  }
}

void PrintJson(const std::vector<Property>& properties) {
  auto object = nlohmann::ordered_json::object();
  // A repeated key keeps its first place but takes the last value.
  for (const auto& [key, value] : properties) object[key] = value;
  std::cout << object << '\n';
}

}  // namespace

// The pages are printed one by one, also as JSON: there may be millions.
void PrintInfo(Document& document, bool asJson) {
  const PageList pages = document.ChosenPages();
  const _FILEINFO info = document.Info(1);
  const std::string_view format = info.Format == ZFX_FORMAT_XLSB ? "xlsb" : "xlsx";
  std::cout << (asJson ? fmt::format(R"({{"format": "{}", "resolution": {}, "pages": [)", format,
                                     info.XResolution)
                       : fmt::format("format: {}\nresolution: {} dpi\npages: {}\n", format, info.XResolution,
                                     info.TotalPages));
  for (std::int32_t i = 0; i < pages.Count(); ++i) {
    const auto [width, height] = document.OutputSize(pages[i]);
    std::cout << (asJson ? fmt::format(R"({}{{"width": {}, "height": {}}})", i > 0 ? ", " : "", width, height)
                         : fmt::format("page {}: {} x {}\n", pages[i], width, height));
  }
  if (asJson) std::cout << "]}\n";
}

void PrintProperties(Document& document, bool asJson) {
  (asJson ? PrintJson : PrintAligned)(document.Properties());
}

}  // namespace zfx
