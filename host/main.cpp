// zfx: the command-line host of the workbook filter.
#include <iostream>
#include <new>

#include "command_line.h"
#include "document.h"
#include "error.h"
#include "output.h"
#include "render.h"
#include "report.h"

namespace zfx {
namespace {

// The handler covers the whole body, the document's construction included, so running out of
// memory anywhere in a command is reported with the file's name.
void Run(const Settings& settings) try {
  Document document(settings);
  switch (settings.command) {
    case Command::Info: return PrintInfo(document, settings.json);
    case Command::Render: return RenderPages(document, settings);
    case Command::Properties: return PrintProperties(document, settings.json);
  }
} catch (const std::bad_alloc&) {
  throw RequestError(settings.file, Z_ERROR_NO_MEMORY);
}

int Fail(const std::exception& error, ExitCode code) {
  std::cerr << "zfx: " << error.what() << '\n';
  return static_cast<int>(code);
}

}  // namespace
}  // namespace zfx

// Error derives from std::exception, so its handler stands first to keep its own exit code.
// Flushing inside the try turns output that could not be written into exit code 2, even when
// parsing gave no settings to run.
int main(int argc, char** argv) {
  using namespace zfx;
  try {
    if (const std::optional<Settings> settings = ParseCommandLine(argc, argv)) Run(*settings);
    FlushStdout();
    return static_cast<int>(ExitCode::Done);
  } catch (const Error& error) {
    return Fail(error, error.Code());
  } catch (const std::exception& error) {
    return Fail(error, ExitCode::Input);
  }
}
