/*
 * Turns the arguments into a Settings. Tables of options name a setter for each value, and
 * AddOption wraps that setter in a callback for CLI11, so parsing itself fills the one Settings
 * object that all commands share. The setters read their text through small readers that throw
 * BadValue, which becomes a validation error that names the option and the expected form.
 * ParseCommandLine turns every parse error into a usage error, apart from the help and version
 * requests.
 */
#include "command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <map>

#include "error.h"

namespace zfx {
namespace {

constexpr std::string_view kFooter =
    "Exit codes: 0 done, 1 the input cannot be read or drawn, 2 the output cannot be written,\n"
    "3 password missing or wrong, 4 timed out, 64 wrong usage.";

/// An option's text is not of the form that the option takes.
struct BadValue {};

// Throws BadValue, which the callback in AddOption catches to build its message.
void Expect(bool condition) {
  if (!condition) throw BadValue();
}

// The whole text must be one number: an empty text, trailing characters as in "96dpi" and an
// overflow are all refused. The check for a finite value is needed because from_chars accepts
// "inf" and "nan" for a double.
template <typename Number>
Number ReadNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  Expect(error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0);
  return value;
}

// As ReadNumber, but zero is refused too.
template <typename Number>
Number ReadPositive(std::string_view text) {
  const auto value = ReadNumber<Number>(text);
  Expect(value > 0);
  return value;
}

// The result has at least one element, because an empty text still counts as one empty field. A
// trailing separator also gives an empty last field, which the number readers refuse: "1," is read
// as "1" and "". For the last field find gives npos, and substr cuts the excess length to what is
// left.
template <typename Read>
auto ReadList(std::string_view text, char separator, Read read) {
  std::vector<decltype(read(text))> values;
  for (std::size_t start = 0; start <= text.size();) {
    const std::string_view field = text.substr(start, text.find(separator, start) - start);
    values.push_back(read(field));
    start += field.size() + 1;
  }
  return values;
}

// Takes exactly two sides, so "8.5x11" gives 8.5 and 11, while "8.5" and "1x2x3" are refused.
template <typename Number>
std::pair<Number, Number> ReadSize(std::string_view text) {
  const std::vector<Number> sides = ReadList(text, 'x', ReadPositive<Number>);
  Expect(sides.size() == 2);
  return {sides[0], sides[1]};
}

// A single page is a range whose two ends are the same element: "4" gives 4 to 4 and "3-5" gives 3
// to 5. A falling range such as "5-3" is refused.
PageRange ReadPageRange(std::string_view text) {
  const std::vector<std::int32_t> ends = ReadList(text, '-', ReadPositive<std::int32_t>);
  Expect(ends.size() <= 2 && ends.front() <= ends.back());
  return {ends.front(), ends.back()};
}

template <typename Value>
Value ReadWord(std::string_view text, const std::map<std::string_view, Value>& words) {
  // The test comes before at(), whose out_of_range would pass by the handler for BadValue.
  Expect(words.contains(text));
  return words.at(text);
}

void SetResolution(Settings& settings, std::string_view text) {
  settings.pageOptions.uXResolution = settings.pageOptions.uYResolution = ReadPositive<std::int32_t>(text);
}

// Ranges stay in the order typed, and overlapping ones are not merged here: "1,3-5" gives 1 to 1
// and 3 to 5.
void SetPages(Settings& settings, std::string_view text) {
  settings.pages = ReadList(text, ',', ReadPageRange);
}

void SetPageSize(Settings& settings, std::string_view text) {
  _RASTERIZEDOCOPTIONS& page = settings.pageOptions;
  const auto [width, height] = ReadSize<double>(text);
  page.dPageWidth = width;
  page.dPageHeight = height;
  // A page size needs some size mode, but a mode that is already set stays, so this setter can run
  // after SetSizeMode without undoing it.
  if (page.uSizeMode == RASTERIZEDOC_SIZEMODE_NONE) page.uSizeMode = RASTERIZEDOC_SIZEMODE_SHRINK;
}

// A mode needs a page to scale onto, so 8.5x11 is filled in when no size was set. SetPageSize may
// still replace that size later. The two setters therefore give the same result in either order.
void SetSizeMode(Settings& settings, std::string_view text) {
  if (settings.pageOptions.uSizeMode == RASTERIZEDOC_SIZEMODE_NONE) SetPageSize(settings, "8.5x11");
  settings.pageOptions.uSizeMode =
      ReadWord<RASTERIZEDOC_SIZEMODE>(text, {{"shrink", RASTERIZEDOC_SIZEMODE_SHRINK},
                                             {"fit", RASTERIZEDOC_SIZEMODE_FIT},
                                             {"width", RASTERIZEDOC_SIZEMODE_FIT_WIDTH},
                                             {"stretch", RASTERIZEDOC_SIZEMODE_STRETCH}});
}

// The sides are whole pixels: "800.5x600" is refused, because reading an integer stops at the
// point.
void SetMaxSize(Settings& settings, std::string_view text) {
  const auto [width, height] = ReadSize<std::int32_t>(text);
  settings.maxSize = {width, height};
}

void SetMargins(Settings& settings, std::string_view text) {
  std::vector<double> margins = ReadList(text, ',', ReadNumber<double>);
  Expect(margins.size() == 1 || margins.size() == 4);
  // One length serves all four sides, so "1" becomes 1, 1, 1, 1. A list of four is left alone and
  // runs left, top, right, bottom.
  margins.resize(4, margins.front());
  settings.pageOptions.dLeftMargin = margins[0];
  settings.pageOptions.dTopMargin = margins[1];
  settings.pageOptions.dRightMargin = margins[2];
  settings.pageOptions.dBottomMargin = margins[3];
  // The flag is set even when the margins are all zero, which ReadNumber allows.
  settings.flags |= ZOZ_MARGINS;
}

// Fractions of a second are accepted, and zero is refused.
void SetTimeout(Settings& settings, std::string_view text) { settings.timeout = ReadPositive<double>(text); }

void SetJobs(Settings& settings, std::string_view text) { settings.jobs = ReadPositive<std::int32_t>(text); }

// Only an empty text is refused. The page pattern and "-" are stored as typed and not interpreted
// here.
void SetOutput(Settings& settings, std::string_view text) {
  Expect(!text.empty());
  settings.output = text;
}

void SetFormat(Settings& settings, std::string_view text) {
  settings.format = ReadWord<ImageFormat>(text, {{"png", ImageFormat::Png}, {"ppm", ImageFormat::Ppm}});
}

// Stores the name alone: the file is not opened during parsing.
void SetPasswordFile(Settings& settings, std::string_view text) { settings.passwordFile = text; }

// One row describes an option that takes a value. The initializer of the last field reads form, so
// form must stay declared before it; rows whose form already lists the accepted words leave that
// field out.
struct ValueOption {
  const char* names;
  const char* form;
  const char* help;
  void (*set)(Settings&, std::string_view);
  const char* expected = form;  ///< what a refused text should have been
};

// Stands apart from the tables because AddCommand gives it to every command, including the one
// without page options.
constexpr ValueOption kPasswordOption = {
    "--password-file", "FILE", "The password is this file's first line; - is stdin", SetPasswordFile};

// Shared by render and info, so that both accept the same choice of pages.
constexpr ValueOption kPageOptions[] = {
    {"-r,--resolution", "DPI", "Dots per inch (96)", SetResolution, "a whole number above 0"},
    {"--pages", "1,3-5", "Only these pages (all)", SetPages, "pages from 1, such as 1,3-5"},
    {"--page-size", "WxH", "In inches (a sheet's own size; 8.5x11 with --paged)", SetPageSize,
     "a size such as 8.5x11"},
    {"--size-mode", "shrink|fit|width|stretch", "How a sheet is scaled onto that page (shrink)", SetSizeMode},
    {"--max-size", "WxH", "In pixels: a larger page is shrunk, keeping its proportions", SetMaxSize,
     "a size such as 800x600"},
    {"--margins", "N|L,T,R,B", "In inches (0)", SetMargins, "one length or four, such as 1,0.5,1,0.5"},
    {"--timeout", "SECONDS", "Give up after this time", SetTimeout, "a number above 0"},
};

// Taken by render alone, the command that writes images.
constexpr ValueOption kOutputOptions[] = {
    {"-o,--output", "PATTERN", "%d or %03d is the page; - writes the pages to stdout (NAME-%d.png)",
     SetOutput, "a file name"},
    {"--format", "png|ppm", "The image format (by the extension)", SetFormat},
    {"-j,--jobs", "N", "Pages drawn at once (all cores)", SetJobs, "a whole number above 0"},
};

struct FlagOption {
  const char* name;
  const char* help;
  std::uint32_t flag;
};

constexpr FlagOption kPageFlags[] = {
    {"--paged", "Cut the sheets into pages, at their print scale", ZOZ_PAGED},
    {"--whole-cells", "Cut between cells, not through them", ZOZ_WHOLE_CELLS},
    {"--sheet-width", "Make each page as wide as its sheet", ZOZ_SHEET_WIDTH},
    {"--down-then-over", "Number a sheet's pages downwards first", ZOZ_DOWN_THEN_OVER},
    {"--grid-lines", "Draw the grid", ZOZ_GRID_LINES},
    {"--hidden-sheets", "Show hidden sheets too", ZOZ_HIDDEN_SHEETS},
};

// The callback keeps references to the option and the settings, so both must outlive the parsing.
// The options come from tables with static lifetime.
void AddOption(CLI::App& command, const ValueOption& option, Settings& settings) {
  const auto set = [&](const std::string& text) {
    try {
      option.set(settings, text);
    } catch (const BadValue&) {
      // CLI::ValidationError is a ParseError, so it reaches the last handler of ParseCommandLine.
      throw CLI::ValidationError(option.names, fmt::format("expected {}, not \"{}\"", option.expected, text));
    }
  };
  command.add_option_function<std::string>(option.names, set, option.help)->type_name(option.form);
}

// The returned command is owned by the app. Its callback runs only when that command is parsed,
// which is how the choice gets into the settings.
CLI::App& AddCommand(CLI::App& app, Command kind, const char* name, const char* help, Settings& settings) {
  CLI::App& command = *app.add_subcommand(name, help);
  command.callback([kind, &settings] { settings.command = kind; });
  command.add_option("FILE", settings.file, "An .xlsx or .xlsb workbook")->required()->type_name("");
  AddOption(command, kPasswordOption, settings);
  return command;
}

void AddPageOptions(CLI::App& command, Settings& settings) {
  for (const ValueOption& option : kPageOptions) AddOption(command, option, settings);
  for (const FlagOption& option : kPageFlags) {
    command.add_flag_callback(
        option.name, [&] { settings.flags |= option.flag; }, option.help);
  }
  // This must follow both loops, since the options have to exist before they can be looked up and
  // tied together.
  for (const char* name : {"--margins", "--sheet-width"}) command.get_option(name)->needs("--paged");
}

void AddCommands(CLI::App& app, Settings& settings) {
  CLI::App& render = AddCommand(app, Command::Render, "render", "Draw the pages into image files", settings);
  for (const ValueOption& option : kOutputOptions) AddOption(render, option, settings);
  AddPageOptions(render, settings);

  CLI::App& info = AddCommand(app, Command::Info, "info", "Print the format and the pages' sizes", settings);
  AddPageOptions(info, settings);

  CLI::App& properties =
      AddCommand(app, Command::Properties, "properties", "Print the document's properties", settings);
  for (CLI::App* command : {&info, &properties}) {
    command->add_flag("--json", settings.json, "Print one JSON object");
  }
}

}  // namespace

std::optional<Settings> ParseCommandLine(int argc, const char* const* argv) {
  // Declared before the app, whose callbacks hold references to it.
  Settings settings;
  CLI::App app("Turns workbooks into raster pages.", "zfx");
  app.footer(std::string(kFooter))->require_subcommand(1);
  app.set_version_flag("--version", "zfx " ZFX_VERSION);
  AddCommands(app, settings);
  try {
    app.parse(argc, argv);
    return settings;
  } catch (const CLI::Success& shown) {
    app.exit(shown);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw Error(ExitCode::Usage, fmt::format("{} (see zfx --help)", error.what()));
  }
}

}  // namespace zfx
