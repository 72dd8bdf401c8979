/*
 * Gives one answer on standard output for each line of standard input, and passes logged errors to
 * standard error after each.
 */
#include <iostream>
#include <utility>

#include "drive/Console.h"

namespace qm {
namespace {

void report_errors(LogCapture& log) {
  // Taking the list leaves it empty, so no error is reported twice.
  for (const auto& line : std::exchange(log.errors, {})) {
    std::cerr << "quillmarsh-drive: " << line << '\n';
  }
}

void serve(const std::vector<std::string>& arguments, LogCapture& log) {
  Harness game(read_options(arguments));
  Console console(game, log);
  report_errors(log);
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << console.answer(line) << std::endl;
    report_errors(log);
  }
}

}  // namespace
}  // namespace qm

int main(int count, char** arguments) {
  // Stands outside the try, so that it still collects the error logged in the handler.
  qm::LogCapture log;
  try {
    qm::serve({arguments + 1, arguments + count}, log);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    qm::log_error("{}", error.what());
    qm::report_errors(log);
    return EXIT_FAILURE;
  }
}
