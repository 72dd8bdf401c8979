/*
 * Hands the command line to the survey and prints its tables, or prints the error and exits with
 * failure.
 */
#include <iostream>

#include "players/survey.h"

int main(int count, char** arguments) {
  try {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    std::cout << qm::players::survey(qm::players::read_survey_options(words));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
